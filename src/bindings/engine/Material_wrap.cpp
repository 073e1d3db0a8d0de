// Engine.Material: new materials (of a shader, or copies), their shader, colour, main texture,
// queue and properties by name or by property id.
#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
Material* OfShader(Shader* shader) {
    return ObjectStore::Create<Material>(shader);
}
Material* CopyOf(Material* source) {
    return source ? ObjectStore::Create<Material>(*source) : nullptr;
}
void SetShader(Material& m, Shader* shader) {
    m.SetShader(shader);
}
Color ColorOf(Material& m) {
    return m.color();
}
void SetMainColor(Material& m, const Color& c) {
    m.SetColor(c);
}
Texture* MainTexture(Material& m) {
    return m.mainTexture();
}
void SetMainTexture(Material& m, Texture* t) {
    m.SetMainTexture(t);
}
int RenderQueue(Material& m) {
    return m.renderQueue();
}
void SetRenderQueue(Material& m, int queue) {
    m.SetRenderQueue(queue);
}

// Each property call takes the property id (a number) or its name.
void SetFloatId(Material& m, int id, float v) {
    m.SetFloat(id, v);
}
void SetFloatName(Material& m, const std::string& name, float v) {
    m.SetFloat(name, v);
}
float GetFloatId(Material& m, int id) {
    return m.GetFloat(id);
}
float GetFloatName(Material& m, const std::string& name) {
    return m.GetFloat(name);
}
void SetIntId(Material& m, int id, int v) {
    m.SetInt(id, v);
}
void SetIntName(Material& m, const std::string& name, int v) {
    m.SetInt(name, v);
}
int GetIntId(Material& m, int id) {
    return m.GetInt(id);
}
int GetIntName(Material& m, const std::string& name) {
    return m.GetInt(name);
}
void SetColorId(Material& m, int id, const Color& v) {
    m.SetColor(id, v);
}
void SetColorName(Material& m, const std::string& name, const Color& v) {
    m.SetColor(name, v);
}
Color GetColorId(Material& m, int id) {
    return m.GetColor(id);
}
Color GetColorName(Material& m, const std::string& name) {
    return m.GetColor(name);
}
void SetVectorId(Material& m, int id, const Vector4& v) {
    m.SetVector(id, v);
}
void SetVectorName(Material& m, const std::string& name, const Vector4& v) {
    m.SetVector(name, v);
}
Vector4 GetVectorId(Material& m, int id) {
    return m.GetVector(id);
}
Vector4 GetVectorName(Material& m, const std::string& name) {
    return m.GetVector(name);
}
void SetTextureId(Material& m, int id, Texture* v) {
    m.SetTexture(id, v);
}
void SetTextureName(Material& m, const std::string& name, Texture* v) {
    m.SetTexture(name, v);
}
Texture* GetTextureId(Material& m, int id) {
    return m.GetTexture(id);
}
Texture* GetTextureName(Material& m, const std::string& name) {
    return m.GetTexture(name);
}
bool HasPropertyId(Material& m, int id) {
    return m.HasProperty(id);
}
bool HasPropertyName(Material& m, const std::string& name) {
    return m.HasProperty(name);
}
void CopyProperties(Material& m, Material* other) {
    if (other) {
        m.CopyPropertiesFromMaterial(*other);
    }
}
} // namespace

void Engine_MaterialWrap::Register(script::Registrar& r) {
    Class<Material, Object>(r, "Material")
        .Overloads<&OfShader, &CopyOf>("New")
        .Overloads<&SetFloatId, &SetFloatName>("SetFloat")
        .Overloads<&GetFloatId, &GetFloatName>("GetFloat")
        .Overloads<&SetIntId, &SetIntName>("SetInt")
        .Overloads<&GetIntId, &GetIntName>("GetInt")
        .Overloads<&SetColorId, &SetColorName>("SetColor")
        .Overloads<&GetColorId, &GetColorName>("GetColor")
        .Overloads<&SetVectorId, &SetVectorName>("SetVector")
        .Overloads<&GetVectorId, &GetVectorName>("GetVector")
        .Overloads<&SetTextureId, &SetTextureName>("SetTexture")
        .Overloads<&GetTextureId, &GetTextureName>("GetTexture")
        .Overloads<&HasPropertyId, &HasPropertyName>("HasProperty")
        .Method<&CopyProperties>("CopyPropertiesFromMaterial")
        .Eq()
        .ToString()
        .Property<&Material::shader, &SetShader>("shader")
        .Property<&ColorOf, &SetMainColor>("color")
        .Property<&MainTexture, &SetMainTexture>("mainTexture")
        .Property<&RenderQueue, &SetRenderQueue>("renderQueue");
}

} // namespace Zor
