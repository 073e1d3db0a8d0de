#include "ui/UIRoot.h"

#include "core/util/Utility.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/Transform.h"
#include "engine/render/Shader.h"
#include "fx/post/BlurEffect.h"
#include "fx/post/PostProcessing.h"

namespace Zor {

engine::Ref<UIRoot>& UIRoot::ms_Instance() {
    static engine::Ref<UIRoot> instance;
    return instance;
}

UIRoot* UIRoot::Instance() {
    return ms_Instance().get();
}

void UIRoot::Awake() {
    if (!ms_Instance()) {
        ms_Instance() = this;
    }
    if (_uiCamera) {
        _uiCamera->farClipPlane = 65535;
        _postProcessing = _uiCamera->GetComponent<PostProcessing>();
    }
    _lastSafeArea = Utility::GetSafeArea();
}

void UIRoot::Update() {
    const engine::SafeArea now = Utility::GetSafeArea();
    if (now == _lastSafeArea) {
        return;
    }
    _lastSafeArea = now;
    // Copies: a handler may subscribe or unsubscribe while they run.
    if (OnSafeAreaChangeCallback handlers = _safeAreaHandlers) {
        handlers();
    }
    if (OnSafeAreaChangeCallback callback = onSafeAreaChangeCallback) {
        callback();
    }
}

void UIRoot::OnDestroy() {
    Utility::DestoryDelegate(onSafeAreaChangeCallback.Erased());
    onSafeAreaChangeCallback = nullptr;
    _safeAreaHandlers = nullptr;
}

engine::Transform* UIRoot::GetLayerRoot(PanelLayerEnum layer) const {
    if (!IsPanelLayer(layer)) {
        return nullptr;
    }
    const std::string_view name = PanelLayerName(layer);
    for (int i = 0; i < transform()->childCount(); ++i) {
        if (engine::Transform* child = transform()->GetChild(i); child->name() == name) {
            return child;
        }
    }
    return nullptr;
}

void UIRoot::SetEnabled(bool enabled) {
    if (_uiCamera) {
        _uiCamera->SetEnabled(enabled);
    }
}

bool UIRoot::IsEnabled() const {
    return _uiCamera && _uiCamera->enabled();
}

engine::RenderTexture* UIRoot::GetBlurRenderTexture() const {
    BlurEffect* blur = _uiCamera ? _uiCamera->GetComponent<BlurEffect>() : nullptr;
    return blur ? blur->renderTex() : nullptr;
}

void UIRoot::ScreenshotToBlurTexture() {
    PostProcessing* post = _postProcessing.get();
    if (!post) {
        return;
    }
    const bool before = post->useBlur();
    post->SetUseBlur(true);
    BlurEffect* blur = _uiCamera ? _uiCamera->GetComponent<BlurEffect>() : nullptr;
    // A blur that will not run this frame would keep the request pending and take a late
    // snapshot whenever it runs next.
    if (!blur || !blur->isActiveAndEnabled()) {
        post->SetUseBlur(before);
        return;
    }
    blur->RequestSnapshot(before);
}

engine::Material* UIRoot::grayMaterial() {
    if (!_grayMaterial) {
        _grayMaterial = engine::ObjectStore::Create<engine::Material>(engine::Shader::Find(kGrayShaderName));
    }
    return _grayMaterial.get();
}

void UIRoot::AddSafeAreaHandler(const OnSafeAreaChangeCallback& handler) {
    _safeAreaHandlers = _safeAreaHandlers + handler;
}

void UIRoot::RemoveSafeAreaHandler(const OnSafeAreaChangeCallback& handler) {
    _safeAreaHandlers = _safeAreaHandlers - handler;
}

} // namespace Zor
