#pragma once
// A 3D model drawn among the panel's UI: the model becomes a child of the element, on the panel
// object's layer, and its renderers (the model's and its descendants', inactive ones included, in
// hierarchy order) take the panel's sorting layer at the orders panel order + sortingOrderOffset
// + i. With enableClip and an active, enabled rect mask on the element or above, each renderer's
// property block gets "_ClipRect" (the mask's rectangle x min, y min, x max, y max, times the
// panel object's world x scale) and "_UseUIRectClip" = 1; otherwise those two properties are
// taken out of the block and every other property in it stays.
//
// It does not own its model: a model set in place of another leaves the old one where it is.
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/ui/events/EventHandlers.h"
#include "ui/PanelSubRenderer.h"

namespace Zor {

class UIModelRenderer : public PanelSubRenderer, public engine::IDragHandler {
    ZOR_OBJECT(UIModelRenderer, PanelSubRenderer, "Zor.UIModelRenderer")
public:
    static const int s_clipRectNameId;
    static const int s_useUIRectClipNameId;

    float modelScale() const { return _modelScale; }
    void SetModelScale(float scale);
    const engine::Vector3& scaleScale() const { return _scaleScale; }
    void SetScaleScale(const engine::Vector3& scale);
    const engine::Vector3& modelOffset() const { return _modelOffset; }
    void SetModelOffset(const engine::Vector3& offset);
    const engine::Vector3& modelAngles() const { return _modelAngles; }
    void SetModelAngles(const engine::Vector3& angles);
    int sortingOrderOffset() const { return _sortingOrderOffset; }
    // Re-runs the renderer adjustment.
    void SetSortingOrderOffset(int offset);
    bool enableClip() const { return _enableClip; }
    // Re-runs the renderer adjustment.
    void SetEnableClip(bool on);
    bool enableDragRotate() const { return _enableDragRotate; }
    void SetEnableDragRotate(bool on) { _enableDragRotate = on; }
    engine::GameObject* model() const { return _model.get(); }
    void SetModel(engine::GameObject* model);

    const engine::Vector4& clipRect() const { return _clipRect; }
    bool validClipRect() const { return _validClipRect; }

    // Sorting layer and orders, and the clip, on every renderer of the model; nothing without a
    // model or a panel.
    void AdjustModelRenderers();
    void OnPanelSortingOrderChanged() override;
    // The validity comes from the rect masks above the element, not from `validRect`.
    void SetClipRect(const engine::Rect& value, bool validRect) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    float _modelScale = 1.0f;
    engine::Vector3 _scaleScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 _modelOffset{0.0f, 0.0f, -1.0f};
    engine::Vector3 _modelAngles{0.0f, 0.0f, 0.0f};
    int _sortingOrderOffset = 1;
    bool _enableClip = false;
    bool _enableDragRotate = false;

protected:
    // Placement, then the adjustment.
    virtual void OnModelChanged();

    engine::Ref<engine::GameObject> _model;

private:
    engine::Vector3 placedScale() const {
        return engine::Vector3::Scale(_scaleScale, engine::Vector3::one * _modelScale);
    }

    engine::Vector4 _clipRect{0.0f, 0.0f, 0.0f, 0.0f};
    bool _validClipRect = false;
};

} // namespace Zor
