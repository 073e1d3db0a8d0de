#pragma once
// The single component at the top of the UI: it owns the UI camera, finds the six layer parent
// objects (its direct children named like the layers), polls the safe area once per frame, offers
// the shared gray material and requests the blurred snapshot that panels show behind themselves.
//
// The first root created is the one in use (Instance) while it lives; a destroyed root reads as
// absent. On a change of the safe area (exact comparison) the new rectangle is stored, then the
// open panels' refit handlers run, then the scripts' onSafeAreaChangeCallback. The two are kept
// apart, so a script that assigns the callback replaces only its own part.
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "fx/post/PostProcessing.h"
#include "ui/PanelLayerEnum.h"

namespace Zor {

class UIRoot : public engine::Behaviour {
    ZOR_OBJECT(UIRoot, engine::Behaviour, "Zor.UIRoot")
public:
    using OnSafeAreaChangeCallback = Zor::Callbacks::UIRoot_OnSafeAreaChangeCallback;
    static constexpr const char* kGrayShaderName = "Zor/UI/UIGray";

    // The root in use, or null.
    static UIRoot* Instance();

    // The direct child named like the layer; null when there is none (and for MaxUILayerNum).
    engine::Transform* GetLayerRoot(PanelLayerEnum layer) const;
    engine::Camera* GetCamera() const { return _uiCamera.get(); }
    // Switches the UI camera component.
    void SetEnabled(bool enabled);
    bool IsEnabled() const;
    // The blur effect's snapshot texture; null when the UI camera's object has no blur effect.
    engine::RenderTexture* GetBlurRenderTexture() const;
    // Requests one blurred snapshot of the screen: the blur switch on until the snapshot is taken,
    // then back to its state before. Nothing without post-processing or a running blur effect.
    void ScreenshotToBlurTexture();
    // A material of "Zor/UI/UIGray", made on first request and kept.
    engine::Material* grayMaterial();

    PostProcessing* postProcessing() const { return _postProcessing.get(); }
    const engine::SafeArea& lastSafeArea() const { return _lastSafeArea; }

    // The refit handlers of open panels (host code), apart from the scripts' callback.
    void AddSafeAreaHandler(const OnSafeAreaChangeCallback& handler);
    void RemoveSafeAreaHandler(const OnSafeAreaChangeCallback& handler);

    OnSafeAreaChangeCallback onSafeAreaChangeCallback;
    engine::Ref<engine::Camera> _uiCamera; // set in the template

    void Awake() override;
    void Update() override;
    // Releases the script function of onSafeAreaChangeCallback.
    void OnDestroy() override;

private:
    static engine::Ref<UIRoot>& ms_Instance();

    engine::Ref<engine::Material> _grayMaterial;
    engine::Ref<PostProcessing> _postProcessing;
    engine::SafeArea _lastSafeArea;
    OnSafeAreaChangeCallback _safeAreaHandlers;
};

} // namespace Zor
