#include "ui/imagefx/UIImageDissolve.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/Shader.h"

#include <algorithm>

namespace Zor {

namespace {
constexpr const char* kTexProperty = "_DissolveTex";
constexpr const char* kIntensityProperty = "_DissolveIntensity";
constexpr const char* kValueProperty = "_DissolveValue";
} // namespace

void UIImageDissolve::DeclareFields(engine::SerializedFields::Declarer<UIImageDissolve>& f) {
    f.Field("_dissolveTex", &UIImageDissolve::_dissolveTex)
        .Field("_dissolveIntensity", &UIImageDissolve::_dissolveIntensity)
        .Field("_dissolveValue", &UIImageDissolve::_dissolveValue);
}

void UIImageDissolve::Awake() {
    m_SelfImage = GetComponent<engine::Image>();
    if (!m_SelfImage) {
        engine::Log::Warning("current transform is not exist Image component!");
        return;
    }
    _dissolveIntensity = std::clamp(_dissolveIntensity, 0.0f, 1.0f);
    _dissolveValue = std::clamp(_dissolveValue, 0.0f, 2.0f);
    _material = engine::ObjectStore::Create<engine::Material>(engine::Shader::Find(kShaderName));
    _material->SetTexture(kTexProperty, _dissolveTex.get());
    _material->SetFloat(kIntensityProperty, _dissolveIntensity);
    _material->SetFloat(kValueProperty, _dissolveValue);
    m_SelfImage->SetMaterial(_material.get());
}

void UIImageDissolve::SetDissolveTex(engine::Texture* texture) {
    _dissolveTex = texture;
    if (_material) {
        _material->SetTexture(kTexProperty, texture);
    }
}

void UIImageDissolve::SetDissolveIntensity(float value) {
    _dissolveIntensity = std::clamp(value, 0.0f, 1.0f);
    if (_material) {
        _material->SetFloat(kIntensityProperty, _dissolveIntensity);
    }
}

void UIImageDissolve::SetDissolveValue(float value) {
    _dissolveValue = std::clamp(value, 0.0f, 2.0f);
    if (_material) {
        _material->SetFloat(kValueProperty, _dissolveValue);
    }
}

void UIImageDissolve::OnDestroy() {
    if (m_SelfImage && _material && m_SelfImage->assignedMaterial() == _material.get()) {
        m_SelfImage->SetMaterial(nullptr);
    }
    if (_material) {
        engine::Object::DestroyImmediate(_material.get());
    }
    _material = nullptr;
    m_SelfImage = nullptr;
}

} // namespace Zor
