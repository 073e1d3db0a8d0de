#pragma once
// A panel with a camera of its own, stacked by camera depth instead of canvas sorting order. It
// shares the layers of PanelBehaviour (the layer objects under the UI root, the screen fit) and
// the sub-renderer notification; it has no animation, back blur or safe-area fit, and no script
// interface: object templates carry it.
//
// Each of the first five layers has a depth allocator counted in tenths from 0, 100, 200, 300,
// 400 (UIBack .. UIOverLay): the first panel topped in UINormal gets depth 10.1, the next 10.2,
// the bottom is 10.0. The panel keeps the allocator value it holds, so freeing finds its entry
// exactly. UIHud (no allocator) and values outside the layers are refused with an error line.
#include "base/QuickList.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "ui/PanelDepthAllocator.h"
#include "ui/PanelLayerEnum.h"
#include "ui/UIModuleBase.h"

#include <array>
#include <string>

namespace Zor {

class PanelSubRenderer;

class PanelBehaviourEx : public UIModuleBase {
    ZOR_OBJECT(PanelBehaviourEx, UIModuleBase, "Zor.PanelBehaviourEx")
public:
    static constexpr int kDepthLayers = 5;

    static std::array<PanelDepthAllocator, kDepthLayers>& s_panelDepthAllocators();
    // Adds 1 to the count of initialised panels of this kind and returns it (1 for the first).
    static int PopTopIndex();
    // The allocators empty and the count 0 again (the layer's frame service, when the engine goes).
    static void ResetStatics();

    float cameraDepth() const { return _cameraDepth; }
    // Stores the depth and applies it.
    void SetCameraDepth(float depth);
    engine::Canvas* canvas() const { return _canvas.get(); }
    PanelLayerEnum panelLayer() const { return _panelLayer; }
    // Only stores (a layer without an allocator is refused, the old one kept).
    void SetPanelLayer(PanelLayerEnum layer);
    std::string panelLayerName() const { return std::string(PanelLayerName(_panelLayer)); }

    void Init();
    void Activate();
    void Deactivate();
    bool IsActive() const { return _active; }
    void ToTop() override;
    void ToBottom() override;
    void RegisterPanelSubRenderer(PanelSubRenderer* subRenderer);
    void UnregisterPanelSubRenderer(PanelSubRenderer* subRenderer);
    // Through the panel's own camera; (0, 0) when the ray misses or there is no canvas.
    engine::Vector2 ScreenPosToUIPos(const engine::Vector2& screenPos) const;
    float GetBottomDepth() const;
    float AllocTopDepth();
    // The entry of depth * 10, rounded to the nearest allocator value.
    void FreeDepth(float depth);

    // Set in the template.
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Canvas> _canvas;
    PanelLayerEnum _panelLayer = PanelLayerEnum::UINormal;

    // A template's layer without an allocator is refused here as by the setter.
    void Awake() override;

private:
    PanelDepthAllocator& allocator() const {
        return s_panelDepthAllocators()[static_cast<std::size_t>(_panelLayer)];
    }
    void ApplyDepth();
    void SetHeldDepth(int value);

    float _cameraDepth = 0;
    int _depthValue = 0; // the allocator value _cameraDepth stands for
    bool _active = false;
    QuickList<engine::Ref<PanelSubRenderer>> _subRenderers;
};

} // namespace Zor
