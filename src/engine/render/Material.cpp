#include "engine/render/Material.h"

namespace engine {

namespace {
int MainTexId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}
int ColorId() {
    static const int id = Shader::PropertyToID("_Color");
    return id;
}
int MainTexStId() {
    static const int id = Shader::PropertyToID("_MainTex_ST");
    return id;
}
} // namespace

Material::Material(Shader* shader) : shader_(shader) {
    if (shader) {
        SetName(shader->name());
    }
}

Material::Material(const Material& source)
    : Object(), shader_(source.shader_), properties_(source.properties_), renderQueue_(source.renderQueue_) {
    SetName(source.name());
}

Texture* Material::mainTexture() const {
    return GetTexture(MainTexId());
}
void Material::SetMainTexture(Texture* texture) {
    SetTexture(MainTexId(), texture);
}
Color Material::color() const {
    return GetColor(ColorId());
}
void Material::SetColor(const Color& color) {
    SetColor(ColorId(), color);
}

Vector2 Material::mainTextureScale() const {
    if (!HasProperty(MainTexStId())) {
        return Vector2::one;
    }
    const Vector4 st = GetVector(MainTexStId());
    return {st.x, st.y};
}
void Material::SetMainTextureScale(const Vector2& scale) {
    const Vector2 offset = mainTextureOffset();
    SetVector(MainTexStId(), {scale.x, scale.y, offset.x, offset.y});
}
Vector2 Material::mainTextureOffset() const {
    const Vector4 st = GetVector(MainTexStId());
    return {st.z, st.w};
}
void Material::SetMainTextureOffset(const Vector2& offset) {
    const Vector2 scale = mainTextureScale();
    SetVector(MainTexStId(), {scale.x, scale.y, offset.x, offset.y});
}

int Material::renderQueue() const {
    if (renderQueue_ >= 0) {
        return renderQueue_;
    }
    Shader* s = shader();
    return s ? s->renderQueue() : Shader::kGeometryQueue;
}

} // namespace engine
