#pragma once
// Per-renderer overrides of material properties, copied into and out of a renderer
// (Renderer::SetPropertyBlock / GetPropertyBlock). A plain value; see PropertyMap for what an
// unset property reads as.
#include "engine/render/PropertyMap.h"
#include "engine/render/Shader.h"

#include <string_view>

namespace engine {

class MaterialPropertyBlock {
public:
    void SetFloat(int id, float v) { map_.SetFloat(id, v); }
    void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
    float GetFloat(int id) const { return map_.GetFloat(id); }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    void SetInt(int id, int v) { map_.SetInt(id, v); }
    void SetInt(std::string_view name, int v) { SetInt(Shader::PropertyToID(name), v); }
    int GetInt(int id) const { return map_.GetInt(id); }
    int GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
    void SetColor(int id, const Color& v) { map_.SetColor(id, v); }
    void SetColor(std::string_view name, const Color& v) { SetColor(Shader::PropertyToID(name), v); }
    Color GetColor(int id) const { return map_.GetColor(id); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    void SetVector(int id, const Vector4& v) { map_.SetVector(id, v); }
    void SetVector(std::string_view name, const Vector4& v) { SetVector(Shader::PropertyToID(name), v); }
    Vector4 GetVector(int id) const { return map_.GetVector(id); }
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    void SetTexture(int id, Texture* v) { map_.SetTexture(id, v); }
    void SetTexture(std::string_view name, Texture* v) { SetTexture(Shader::PropertyToID(name), v); }
    Texture* GetTexture(int id) const { return map_.GetTexture(id); }
    Texture* GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
    bool HasProperty(int id) const { return map_.Has(id); }

    // Forgets one override; the other properties stay.
    void Remove(int id) { map_.Remove(id); }
    void Remove(std::string_view name) { Remove(Shader::PropertyToID(name)); }

    bool isEmpty() const { return map_.empty(); }
    void Clear() { map_.Clear(); }
    const PropertyMap& properties() const { return map_; }

private:
    PropertyMap map_;
};

} // namespace engine
