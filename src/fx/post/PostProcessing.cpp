#include "fx/post/PostProcessing.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/Shader.h"
#include "fx/post/BloomEffect.h"
#include "fx/post/BlurEffect.h"
#include "fx/post/RadialBlurEffect.h"

namespace Zor {

namespace {

template <typename T> T* FindOrAdd(engine::Ref<T>& cache, engine::GameObject* go) {
    if (!cache) {
        T* found = go->GetComponent<T>();
        cache = found ? found : go->AddComponent<T>();
    }
    return cache.get();
}

} // namespace

void PostProcessing::SetUseBlur(bool on) {
    _useBlur = on;
    UpdateEffect();
}

void PostProcessing::SetUseBloom(bool on) {
    _useBloom = on;
    UpdateEffect();
}

void PostProcessing::SetUseRadialBlur(bool on) {
    _useRadialBlur = on;
    UpdateEffect();
}

void PostProcessing::UpdateEffect() {
    if (!engine::Application::isPlaying() || !enabled()) {
        return;
    }
    bloom()->SetEnabled(_useBloom);
    blur()->SetEnabled(_useBlur);
    radialBlur()->SetEnabled(_useRadialBlur);
}

void PostProcessing::StopAllEffect() {
    if (!engine::Application::isPlaying()) {
        return;
    }
    bloom()->SetEnabled(false);
    blur()->SetEnabled(false);
    radialBlur()->SetEnabled(false);
}

engine::Material* PostProcessing::commonMat() {
    if (!_commonMat) {
        _commonMat = engine::ObjectStore::Create<engine::Material>(engine::Shader::Find(kShaderName));
    }
    return _commonMat.get();
}

BloomEffect* PostProcessing::bloom() {
    return FindOrAdd(_bloom, gameObject());
}

BlurEffect* PostProcessing::blur() {
    return FindOrAdd(_blur, gameObject());
}

RadialBlurEffect* PostProcessing::radialBlur() {
    return FindOrAdd(_radialBlur, gameObject());
}

void PostProcessing::OnEnable() {
    UpdateEffect();
}

void PostProcessing::OnDisable() {
    StopAllEffect();
}

} // namespace Zor
