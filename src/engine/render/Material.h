#pragma once
// A material: a shader and typed property values by property id (see PropertyMap for what an
// unset property reads as). Copying a material copies its shader, values, render queue and name;
// the copy is independent of the original.
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/render/PropertyMap.h"
#include "engine/render/Shader.h"

#include <string_view>

namespace engine {

class Texture;

class Material final : public Object {
    ZOR_OBJECT(Material, Object, "Material")
public:
    explicit Material(Shader* shader);
    Material(const Material& source);
    Material& operator=(const Material&) = delete;

    Shader* shader() const { return shader_.get(); }
    void SetShader(Shader* shader) { shader_ = shader; }

    void SetFloat(int id, float v) { properties_.SetFloat(id, v); }
    void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
    float GetFloat(int id) const { return properties_.GetFloat(id); }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    void SetInt(int id, int v) { properties_.SetInt(id, v); }
    void SetInt(std::string_view name, int v) { SetInt(Shader::PropertyToID(name), v); }
    int GetInt(int id) const { return properties_.GetInt(id); }
    int GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
    void SetColor(int id, const Color& v) { properties_.SetColor(id, v); }
    void SetColor(std::string_view name, const Color& v) { SetColor(Shader::PropertyToID(name), v); }
    Color GetColor(int id) const { return properties_.GetColor(id); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    void SetVector(int id, const Vector4& v) { properties_.SetVector(id, v); }
    void SetVector(std::string_view name, const Vector4& v) { SetVector(Shader::PropertyToID(name), v); }
    Vector4 GetVector(int id) const { return properties_.GetVector(id); }
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    void SetTexture(int id, Texture* v) { properties_.SetTexture(id, v); }
    void SetTexture(std::string_view name, Texture* v) { SetTexture(Shader::PropertyToID(name), v); }
    Texture* GetTexture(int id) const { return properties_.GetTexture(id); }
    Texture* GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
    bool HasProperty(int id) const { return properties_.Has(id); }
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

    // "_MainTex" and "_Color".
    Texture* mainTexture() const;
    void SetMainTexture(Texture* texture);
    Color color() const;
    void SetColor(const Color& color);
    // The main texture's tiling (x, y of "_MainTex_ST"; (1, 1) while unset) and offset (z, w).
    Vector2 mainTextureScale() const;
    void SetMainTextureScale(const Vector2& scale);
    Vector2 mainTextureOffset() const;
    void SetMainTextureOffset(const Vector2& offset);

    // -1 (the default) means the shader's queue, which is what renderQueue() then gives.
    int renderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    const PropertyMap& properties() const { return properties_; }
    // Takes every value of `other` (the engine's CopyPropertiesFromMaterial).
    void CopyPropertiesFromMaterial(const Material& other) { properties_ = other.properties_; }

private:
    Ref<Shader> shader_;
    PropertyMap properties_;
    int renderQueue_ = -1;
};

} // namespace engine
