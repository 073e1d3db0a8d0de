#pragma once
// A panel: the top object of a screen, carrying a canvas, a canvas scaler and a "Root" child.
//
// Init attaches it to its layer (under the UI root's layer object, with the UI camera, the layer
// object's engine layer and the layer's sorting layer) and fits it to the screen. ToTop takes a
// sorting order above every other panel of its layer from the layer's allocator (step 50);
// ToBottom gives it back (order 0). Activate and Deactivate open and close it with the tweens of
// _animType over _animTime; a closed panel's object is inactive. A panel can show a blurred
// snapshot of the screen behind itself (useBackBlur) and keep its Root inside the device's safe
// area (fitSafeArea). Registered sub-renderers follow its sorting layer and order.
//
// A layer outside the six is refused with an error line (the layer stays); a panel that holds an
// order when its layer changes moves that order from the old layer's allocator to the new one's.
#include "base/QuickList.h"
#include "bindings/Callbacks.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "ui/PanelAnimType.h"
#include "ui/PanelLayerEnum.h"
#include "ui/PanelSortingOrderAllocator.h"
#include "ui/UIModuleBase.h"

#include <array>

namespace Zor {

class PanelSubRenderer;
class ScreenResizeManager;
class UIRoot;

class PanelBehaviour : public UIModuleBase {
    ZOR_OBJECT(PanelBehaviour, UIModuleBase, "Zor.PanelBehaviour")
public:
    using TweenCallback = Zor::Callbacks::TweenCallback;
    static constexpr int SAFE_AREA_PIXEL_CORRECTION = 15;
    static constexpr float kBackBlurDelay = 0.2f;
    static constexpr float kBackBlurFadeTime = 0.2f;

    // One per layer, indexed by the layer's value; shared by every panel for the engine's run.
    static std::array<PanelSortingOrderAllocator, 6>& s_sortingOrderAllocators();
    // Every allocator empty again (the layer's frame service, when the engine goes).
    static void ResetAllocators();

    void Init();
    void Activate();
    void Deactivate();
    // Kills the running open or close tweens without completing them.
    void StopAnim();
    bool IsActive() const { return _active; }
    void ToTop() override;
    void ToBottom() override;
    // Adds it; an open panel notifies it at once.
    void RegisterPanelSubRenderer(PanelSubRenderer* subRenderer);
    // Removes the first entry equal to it (the last entry takes its place); nothing when absent.
    void UnregisterPanelSubRenderer(PanelSubRenderer* subRenderer);
    // Through the canvas's camera; (0, 0) when the ray misses the canvas plane or there is no canvas.
    engine::Vector2 ScreenPosToUIPos(const engine::Vector2& screenPos);
    engine::Vector3 ScreenPosToWorldPos(const engine::Vector2& screenPos);
    engine::Vector2 WorldPosToScreenPos(const engine::Vector3& worldPos);
    engine::Vector2 GetSizeDelta() const;
    // Cancels a pending back blur.
    void DisableBackBlur();

    // Looked up on first use and cached.
    engine::Canvas* canvas();
    PanelLayerEnum panelLayer() const { return _panelLayer; }
    // Stores the layer and runs the canvas update at once.
    void SetPanelLayer(PanelLayerEnum layer);
    std::string panelLayerName() const { return std::string(PanelLayerName(_panelLayer)); }
    int sortingOrder() const { return _sortingOrder; }
    // Stores the order and applies it, leaving the allocators alone.
    void SetSortingOrder(int order);
    PanelAnimType animType() const { return _animType; }
    void SetAnimType(PanelAnimType type) { _animType = type; }
    bool useBackBlur() const { return _useBackBlur; }
    void SetUseBackBlur(bool on) { _useBackBlur = on; }
    bool fitSafeArea() const { return _fitSafeArea; }
    // Stores the flag and fits at once (turning it off leaves the last fit in place).
    void SetFitSafeArea(bool on);

    // The safe-area fit (only with fitSafeArea) and the resize handler (screen fit, then the
    // safe-area fit); an open panel has them subscribed.
    void FitSafeArea();
    void OnScreenResize();

    // The Root child, or null (logged at error level on every lookup while it is missing).
    engine::RectTransform* Root();
    float blurDirtyTime() const { return _blurDirtyTime; }
    bool blurDirty() const { return _blurDirty; }
    int subRendererCount() const { return _subRenderers.Size(); }

    PanelAnimType _animType = PanelAnimType::ScaleFade;
    float _animTime = 0.3f;
    TweenCallback onActivateAnimComplete;
    TweenCallback onDeactivateAnimComplete;

    // A layer outside the six (from a template) is refused here as by the setter.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The fields a template sets.
    PanelLayerEnum _panelLayer = PanelLayerEnum::UINormal;
    bool _useBackBlur = false;
    bool _fitSafeArea = false;

private:
    PanelSortingOrderAllocator& allocator() {
        return s_sortingOrderAllocators()[static_cast<std::size_t>(_panelLayer)];
    }
    void ScreenFit();
    void CanvasUpdate();
    void ApplySorting();
    void NotifySubRenderers();
    void Subscribe();
    void Unsubscribe();
    void ArmBackBlur();
    void PlayOpenAnim();
    void PlayCloseAnim();
    void ActivateAnimComplete();
    void EndClose();
    engine::Camera* canvasCamera();

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::RectTransform> _root;
    int _sortingOrder = 0;
    float _blurDirtyTime = 0;
    bool _blurDirty = false;
    bool _active = false;
    QuickList<engine::Ref<PanelSubRenderer>> _subRenderers;
    engine::Ref<engine::RawImage> _blurImage;
    engine::Ref<ScreenResizeManager> _resizeSubscription;
    engine::Ref<UIRoot> _safeAreaSubscription;
};

} // namespace Zor
