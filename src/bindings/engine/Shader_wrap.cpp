// Engine.Shader: shaders by name, property ids, and the global property values.
#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/render/Shader.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
Shader* Find(const std::string& name) {
    return Shader::Find(name);
}
int PropertyToID(const std::string& name) {
    return Shader::PropertyToID(name);
}
void SetGlobalFloatId(int id, float v) {
    Shader::SetGlobalFloat(id, v);
}
void SetGlobalFloatName(const std::string& name, float v) {
    Shader::SetGlobalFloat(name, v);
}
void SetGlobalVectorId(int id, const Vector4& v) {
    Shader::SetGlobalVector(id, v);
}
void SetGlobalVectorName(const std::string& name, const Vector4& v) {
    Shader::SetGlobalVector(name, v);
}
void SetGlobalColorId(int id, const Color& v) {
    Shader::SetGlobalColor(id, v);
}
void SetGlobalColorName(const std::string& name, const Color& v) {
    Shader::SetGlobalColor(name, v);
}
void SetGlobalTextureId(int id, Texture* v) {
    Shader::SetGlobalTexture(id, v);
}
void SetGlobalTextureName(const std::string& name, Texture* v) {
    Shader::SetGlobalTexture(name, v);
}
} // namespace

void Engine_ShaderWrap::Register(script::Registrar& r) {
    Class<Shader, Object>(r, "Shader")
        .Method<&Find>("Find")
        .Method<&PropertyToID>("PropertyToID")
        .Overloads<&SetGlobalFloatId, &SetGlobalFloatName>("SetGlobalFloat")
        .Overloads<&SetGlobalVectorId, &SetGlobalVectorName>("SetGlobalVector")
        .Overloads<&SetGlobalColorId, &SetGlobalColorName>("SetGlobalColor")
        .Overloads<&SetGlobalTextureId, &SetGlobalTextureName>("SetGlobalTexture")
        .Eq()
        .ToString();
}

} // namespace Zor
