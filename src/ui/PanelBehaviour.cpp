#include "ui/PanelBehaviour.h"

#include "core/components/ScreenResizeManager.h"
#include "core/util/Utility.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "engine/ui/layout/RectTransformUtility.h"
#include "engine/ui/tween/TweenManager.h"
#include "resources/AsyncImage.h"
#include "ui/PanelSubRenderer.h"
#include "ui/UIRoot.h"

#include <algorithm>

namespace Zor {

using engine::TweenManager;

std::array<PanelSortingOrderAllocator, 6>& PanelBehaviour::s_sortingOrderAllocators() {
    static std::array<PanelSortingOrderAllocator, 6> allocators;
    return allocators;
}

void PanelBehaviour::ResetAllocators() {
    s_sortingOrderAllocators().fill(PanelSortingOrderAllocator());
}

engine::Canvas* PanelBehaviour::canvas() {
    if (!_canvas) {
        _canvas = GetComponent<engine::Canvas>();
    }
    return _canvas.get();
}

engine::RectTransform* PanelBehaviour::Root() {
    if (!_root) {
        for (int i = 0; i < transform()->childCount(); ++i) {
            if (engine::Transform* child = transform()->GetChild(i); child->name() == "Root") {
                _root = engine::Cast<engine::RectTransform>(child);
                break;
            }
        }
        if (!_root) {
            engine::Log::Error("PanelBehaviour:Can Not Find Root Node!!!!!");
        }
    }
    return _root.get();
}

// ---- attach and sorting

void PanelBehaviour::Awake() {
    if (!IsPanelLayer(_panelLayer)) {
        engine::Log::Error("PanelBehaviour:Invalid Panel Layer {0}, keeps {1}", static_cast<int>(_panelLayer),
                           PanelLayerName(PanelLayerEnum::UINormal));
        _panelLayer = PanelLayerEnum::UINormal;
    }
}

void PanelBehaviour::Init() {
    ScreenFit();
    CanvasUpdate();
    FitSafeArea();
}

void PanelBehaviour::ScreenFit() {
    if (auto* scaler = GetComponent<engine::CanvasScaler>()) {
        scaler->matchWidthOrHeight = static_cast<float>(Utility::GetScreenMatchRatio());
    }
}

void PanelBehaviour::CanvasUpdate() {
    UIRoot* root = UIRoot::Instance();
    engine::Canvas* own = canvas();
    if (!own || !root) {
        return;
    }
    own->SetWorldCamera(root->GetCamera());
    // Without its layer object the panel stays where it is; it still takes the layer's sorting.
    if (engine::Transform* layerRoot = root->GetLayerRoot(_panelLayer)) {
        transform()->SetParent(layerRoot, false);
        Utility::SetLayer(gameObject(), layerRoot->gameObject()->layer(), true);
    }
    ApplySorting();
}

void PanelBehaviour::ApplySorting() {
    if (engine::Canvas* own = canvas()) {
        own->SetSortingLayerName(PanelLayerName(_panelLayer));
        own->sortingOrder = _sortingOrder;
    }
    NotifySubRenderers();
}

void PanelBehaviour::NotifySubRenderers() {
    for (int i = 0; i < _subRenderers.Size(); ++i) {
        if (PanelSubRenderer* sub = _subRenderers.GetAt(i).get()) {
            sub->OnPanelSortingOrderChanged();
        }
    }
}

void PanelBehaviour::ToTop() {
    if (_sortingOrder > 0) {
        allocator().Free(_sortingOrder);
    }
    _sortingOrder = allocator().AllocTop();
    ApplySorting();
}

void PanelBehaviour::ToBottom() {
    if (_sortingOrder > 0) {
        allocator().Free(_sortingOrder);
    }
    _sortingOrder = 0;
    ApplySorting();
}

void PanelBehaviour::SetPanelLayer(PanelLayerEnum layer) {
    if (!IsPanelLayer(layer)) {
        engine::Log::Error("PanelBehaviour:Invalid Panel Layer {0}, keeps {1}", static_cast<int>(layer),
                           PanelLayerName(_panelLayer));
        return;
    }
    if (_sortingOrder > 0 && layer != _panelLayer) {
        allocator().Free(_sortingOrder);
        s_sortingOrderAllocators()[static_cast<std::size_t>(layer)].Hold(_sortingOrder);
    }
    _panelLayer = layer;
    CanvasUpdate();
}

void PanelBehaviour::SetSortingOrder(int order) {
    _sortingOrder = order;
    ApplySorting();
}

void PanelBehaviour::RegisterPanelSubRenderer(PanelSubRenderer* subRenderer) {
    _subRenderers.Add(engine::Ref<PanelSubRenderer>(subRenderer));
    if (_active && subRenderer) {
        subRenderer->OnPanelSortingOrderChanged();
    }
}

void PanelBehaviour::UnregisterPanelSubRenderer(PanelSubRenderer* subRenderer) {
    for (int i = 0; i < _subRenderers.Size(); ++i) {
        if (_subRenderers.GetAt(i).get() == subRenderer) {
            _subRenderers.RemoveAt(i);
            return;
        }
    }
}

// ---- open and close

void PanelBehaviour::Activate() {
    if (!_active) {
        _active = true;
        gameObject()->SetActive(true);
        NotifySubRenderers();
        if (_useBackBlur) {
            ArmBackBlur();
        }
        Subscribe();
    }
    PlayOpenAnim();
}

void PanelBehaviour::Deactivate() {
    if (_active) {
        if (_useBackBlur) {
            DisableBackBlur();
        }
        _active = false;
        Unsubscribe();
    }
    PlayCloseAnim();
}

void PanelBehaviour::StopAnim() {
    engine::RectTransform* root = Root();
    if (!root) {
        return;
    }
    TweenManager::Kill(root, false);
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        TweenManager::Kill(group, false);
    }
}

void PanelBehaviour::PlayOpenAnim() {
    engine::RectTransform* root = Root();
    if (!root) {
        return;
    }
    StopAnim();
    engine::Ref<PanelBehaviour> self(this);
    auto complete = [self] {
        if (self) {
            self->ActivateAnimComplete();
        }
    };
    auto* group = GetComponent<engine::CanvasGroup>();
    const bool scale = _animType == PanelAnimType::Scale || _animType == PanelAnimType::ScaleFade;
    const bool fade = (_animType == PanelAnimType::Fade || _animType == PanelAnimType::ScaleFade) && group;
    if (scale) {
        root->SetLocalScale(engine::Vector3(0, 0, 0));
        engine::Tweener tween = TweenManager::ScaleTo(root, 1.0f, _animTime).SetEase(engine::Ease::OutBack);
        if (!fade) {
            tween.OnComplete(complete);
        }
    }
    if (fade) {
        group->alpha = 0;
        TweenManager::FadeTo(group, 1.0f, _animTime).OnComplete(complete);
    }
    if (!scale && !fade) {
        ActivateAnimComplete();
    }
}

void PanelBehaviour::PlayCloseAnim() {
    engine::RectTransform* root = Root();
    if (!root) {
        EndClose();
        return;
    }
    StopAnim();
    engine::Ref<PanelBehaviour> self(this);
    auto end = [self] {
        if (self) {
            self->EndClose();
        }
    };
    auto* group = GetComponent<engine::CanvasGroup>();
    switch (_animType) {
    case PanelAnimType::Scale:
        TweenManager::ScaleTo(root, 0.0f, _animTime).SetEase(engine::Ease::InBack).OnComplete(end);
        break;
    case PanelAnimType::Fade:
        if (!group) {
            EndClose();
            break;
        }
        TweenManager::FadeTo(group, 0.0f, _animTime).OnComplete(end);
        break;
    case PanelAnimType::ScaleFade:
        TweenManager::ScaleTo(root, 0.0f, _animTime).SetEase(engine::Ease::InBack).OnComplete(end);
        if (group) {
            TweenManager::FadeTo(group, 0.0f, _animTime);
        }
        break;
    default:
        EndClose();
        break;
    }
}

void PanelBehaviour::ActivateAnimComplete() {
    if (TweenCallback callback = onActivateAnimComplete) {
        callback();
    }
}

void PanelBehaviour::EndClose() {
    gameObject()->SetActive(false);
    if (TweenCallback callback = onDeactivateAnimComplete) {
        callback();
    }
    ToBottom();
}

// ---- screen fit, safe area and resizes

void PanelBehaviour::SetFitSafeArea(bool on) {
    _fitSafeArea = on;
    FitSafeArea();
}

void PanelBehaviour::FitSafeArea() {
    if (!_fitSafeArea) {
        return;
    }
    engine::RectTransform* root = Root();
    if (!root) {
        return;
    }
    root->SetAnchorMin(engine::Vector2(0, 0));
    root->SetAnchorMax(engine::Vector2(1, 1));
    const engine::SafeArea safe = Utility::GetSafeArea();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    float h = std::max(safe.x, width - (safe.x + safe.width));
    if (h > SAFE_AREA_PIXEL_CORRECTION) {
        h -= SAFE_AREA_PIXEL_CORRECTION;
    }
    const float f = 1.0f / Utility::GetUIFontScale();
    const engine::ScreenOrientation orientation = engine::Screen::orientation();
    if (orientation == engine::ScreenOrientation::Portrait ||
        orientation == engine::ScreenOrientation::PortraitUpsideDown) {
        const float v = std::max(safe.y, height - (safe.y + safe.height));
        root->SetOffsetMin(engine::Vector2(h * f, v * f));
        root->SetOffsetMax(engine::Vector2(-h * f, -v * f));
    } else {
        root->SetOffsetMin(engine::Vector2(h * f, 0));
        root->SetOffsetMax(engine::Vector2(-h * f, 0));
    }
}

void PanelBehaviour::OnScreenResize() {
    ScreenFit();
    FitSafeArea();
}

namespace {

ScreenResizeManager::OnScreenResizeDelegate ResizeHandler(PanelBehaviour* self) {
    return ScreenResizeManager::OnScreenResizeDelegate::Bind<&PanelBehaviour::OnScreenResize>(self);
}

UIRoot::OnSafeAreaChangeCallback SafeAreaHandler(PanelBehaviour* self) {
    return UIRoot::OnSafeAreaChangeCallback::Bind<&PanelBehaviour::FitSafeArea>(self);
}

} // namespace

void PanelBehaviour::Subscribe() {
    if (ScreenResizeManager* manager = ScreenResizeManager::Instance(); manager && !_resizeSubscription) {
        manager->resizeDelegate = manager->resizeDelegate + ResizeHandler(this);
        _resizeSubscription = manager;
    }
    if (UIRoot* root = UIRoot::Instance(); root && !_safeAreaSubscription) {
        root->AddSafeAreaHandler(SafeAreaHandler(this));
        _safeAreaSubscription = root;
    }
}

void PanelBehaviour::Unsubscribe() {
    if (ScreenResizeManager* manager = _resizeSubscription.get()) {
        manager->resizeDelegate = manager->resizeDelegate - ResizeHandler(this);
    }
    _resizeSubscription = nullptr;
    if (UIRoot* root = _safeAreaSubscription.get()) {
        root->RemoveSafeAreaHandler(SafeAreaHandler(this));
    }
    _safeAreaSubscription = nullptr;
}

// ---- back blur

void PanelBehaviour::ArmBackBlur() {
    for (auto* async : gameObject()->GetComponents<AsyncImage>()) {
        engine::Object::DestroyImmediate(async);
    }
    for (auto* image : gameObject()->GetComponents<engine::Image>()) {
        engine::Object::DestroyImmediate(image);
    }
    engine::RawImage* raw = GetComponent<engine::RawImage>();
    if (!raw) {
        raw = gameObject()->AddComponent<engine::RawImage>();
    }
    _blurImage = raw;
    UIRoot* root = UIRoot::Instance();
    if (!raw->texture() && root) {
        raw->SetTexture(root->GetBlurRenderTexture());
    }
    _blurDirtyTime = kBackBlurDelay;
    raw->SetColor(engine::Color(1, 1, 1, 0));
    raw->SetEnabled(false);
}

void PanelBehaviour::DisableBackBlur() {
    _blurDirtyTime = -1;
    _blurDirty = false;
}

void PanelBehaviour::Update() {
    if (_blurDirty) {
        if (engine::RawImage* raw = _blurImage.get()) {
            raw->SetEnabled(true);
            TweenManager::FadeTo(raw, 1.0f, kBackBlurFadeTime);
        }
        _blurDirty = false;
    }
    if (_blurDirtyTime > 0) {
        _blurDirtyTime -= engine::Time::deltaTime();
        if (_blurDirtyTime <= 0) {
            _blurDirty = true;
            if (UIRoot* root = UIRoot::Instance()) {
                root->ScreenshotToBlurTexture();
            }
        }
    }
}

// ---- coordinates

engine::Camera* PanelBehaviour::canvasCamera() {
    engine::Canvas* own = canvas();
    return own ? own->eventCamera() : nullptr;
}

engine::Vector2 PanelBehaviour::ScreenPosToUIPos(const engine::Vector2& screenPos) {
    engine::Canvas* own = canvas();
    engine::Vector2 local;
    if (!own ||
        !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            engine::Cast<engine::RectTransform>(own->transform()), screenPos, canvasCamera(), local)) {
        return engine::Vector2(0, 0);
    }
    return local;
}

engine::Vector3 PanelBehaviour::ScreenPosToWorldPos(const engine::Vector2& screenPos) {
    engine::Canvas* own = canvas();
    engine::Vector3 world;
    if (!own ||
        !engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
            engine::Cast<engine::RectTransform>(own->transform()), screenPos, canvasCamera(), world)) {
        return engine::Vector3(0, 0, 0);
    }
    return world;
}

engine::Vector2 PanelBehaviour::WorldPosToScreenPos(const engine::Vector3& worldPos) {
    return engine::RectTransformUtility::WorldToScreenPoint(canvasCamera(), worldPos);
}

engine::Vector2 PanelBehaviour::GetSizeDelta() const {
    auto* rect = engine::Cast<engine::RectTransform>(transform());
    return rect ? rect->sizeDelta() : engine::Vector2(0, 0);
}

// ---- destruction

void PanelBehaviour::OnDestroy() {
    ToBottom();
    if (_root) {
        StopAnim();
    }
    Unsubscribe();
    Utility::DestoryDelegate(onActivateAnimComplete.Erased());
    Utility::DestoryDelegate(onDeactivateAnimComplete.Erased());
    onActivateAnimComplete = nullptr;
    onDeactivateAnimComplete = nullptr;
}

} // namespace Zor
