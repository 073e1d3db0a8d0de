#include "ui/PanelBehaviourEx.h"

#include "core/util/Utility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/LayerMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "engine/ui/layout/RectTransformUtility.h"
#include "ui/PanelSubRenderer.h"
#include "ui/UIRoot.h"

#include <cmath>

namespace Zor {

namespace {

int g_topIndex = 0;

bool HasDepthAllocator(PanelLayerEnum layer) {
    return static_cast<int>(layer) >= 0 && static_cast<int>(layer) < PanelBehaviourEx::kDepthLayers;
}

std::array<PanelDepthAllocator, PanelBehaviourEx::kDepthLayers> MakeAllocators() {
    return {PanelDepthAllocator(0), PanelDepthAllocator(100), PanelDepthAllocator(200),
            PanelDepthAllocator(300), PanelDepthAllocator(400)};
}

} // namespace

std::array<PanelDepthAllocator, PanelBehaviourEx::kDepthLayers>& PanelBehaviourEx::s_panelDepthAllocators() {
    static std::array<PanelDepthAllocator, kDepthLayers> allocators = MakeAllocators();
    return allocators;
}

int PanelBehaviourEx::PopTopIndex() {
    return ++g_topIndex;
}

void PanelBehaviourEx::ResetStatics() {
    s_panelDepthAllocators() = MakeAllocators();
    g_topIndex = 0;
}

void PanelBehaviourEx::Awake() {
    if (!HasDepthAllocator(_panelLayer)) {
        engine::Log::Error("PanelBehaviourEx:Invalid Panel Layer {0}, keeps {1}",
                           static_cast<int>(_panelLayer), PanelLayerName(PanelLayerEnum::UINormal));
        _panelLayer = PanelLayerEnum::UINormal;
    }
    _depthValue = allocator().GetStartDepth();
}

void PanelBehaviourEx::SetPanelLayer(PanelLayerEnum layer) {
    if (!HasDepthAllocator(layer)) {
        engine::Log::Error("PanelBehaviourEx:Invalid Panel Layer {0}, keeps {1}", static_cast<int>(layer),
                           PanelLayerName(_panelLayer));
        return;
    }
    _panelLayer = layer;
}

void PanelBehaviourEx::SetCameraDepth(float depth) {
    _cameraDepth = depth;
    _depthValue = static_cast<int>(std::lround(depth * 10.0f));
    ApplyDepth();
}

void PanelBehaviourEx::SetHeldDepth(int value) {
    _depthValue = value;
    _cameraDepth = static_cast<float>(value) * 0.1f;
}

void PanelBehaviourEx::Init() {
    if (_canvas) {
        if (auto* scaler = _canvas->GetComponent<engine::CanvasScaler>()) {
            scaler->matchWidthOrHeight = static_cast<float>(Utility::GetScreenMatchRatio());
        }
    }
    UIRoot* root = UIRoot::Instance();
    if (engine::Transform* layerRoot = root ? root->GetLayerRoot(_panelLayer) : nullptr) {
        transform()->SetParent(layerRoot, false);
    }
    transform()->SetLocalPosition(engine::Vector3(0, 10.0f * static_cast<float>(PopTopIndex()), 0));
    if (_camera) {
        _camera->orthographic = true;
        _camera->orthographicSize = 5;
        const int layer = engine::LayerMask::NameToLayer(PanelLayerName(_panelLayer));
        _camera->cullingMask = layer >= 0 && layer < engine::LayerMask::kLayerCount ? 1u << layer : 0u;
    }
    SetHeldDepth(allocator().GetStartDepth());
}

void PanelBehaviourEx::ApplyDepth() {
    if (_camera) {
        _camera->depth = _cameraDepth;
    }
    for (int i = 0; i < _subRenderers.Size(); ++i) {
        if (PanelSubRenderer* sub = _subRenderers.GetAt(i).get()) {
            sub->OnPanelSortingOrderChanged();
        }
    }
}

float PanelBehaviourEx::GetBottomDepth() const {
    return static_cast<float>(allocator().GetStartDepth()) * 0.1f;
}

float PanelBehaviourEx::AllocTopDepth() {
    return static_cast<float>(allocator().AllocTopDepth()) * 0.1f;
}

void PanelBehaviourEx::FreeDepth(float depth) {
    allocator().FreeDepth(static_cast<int>(std::lround(depth * 10.0f)));
}

void PanelBehaviourEx::ToTop() {
    allocator().FreeDepth(_depthValue);
    SetHeldDepth(allocator().AllocTopDepth());
    ApplyDepth();
}

void PanelBehaviourEx::ToBottom() {
    allocator().FreeDepth(_depthValue);
    SetHeldDepth(allocator().GetStartDepth());
    ApplyDepth();
}

void PanelBehaviourEx::Activate() {
    if (_active) {
        return;
    }
    _active = true;
    gameObject()->SetActive(true);
    ApplyDepth();
}

void PanelBehaviourEx::Deactivate() {
    if (!_active) {
        return;
    }
    gameObject()->SetActive(false);
    _active = false;
    ToBottom();
}

void PanelBehaviourEx::RegisterPanelSubRenderer(PanelSubRenderer* subRenderer) {
    _subRenderers.Add(engine::Ref<PanelSubRenderer>(subRenderer));
    if (_active && subRenderer) {
        subRenderer->OnPanelSortingOrderChanged();
    }
}

void PanelBehaviourEx::UnregisterPanelSubRenderer(PanelSubRenderer* subRenderer) {
    for (int i = 0; i < _subRenderers.Size(); ++i) {
        if (_subRenderers.GetAt(i).get() == subRenderer) {
            _subRenderers.RemoveAt(i);
            return;
        }
    }
}

engine::Vector2 PanelBehaviourEx::ScreenPosToUIPos(const engine::Vector2& screenPos) const {
    engine::Vector2 local;
    if (!_canvas ||
        !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            engine::Cast<engine::RectTransform>(_canvas->transform()), screenPos, _camera.get(), local)) {
        return engine::Vector2(0, 0);
    }
    return local;
}

} // namespace Zor
