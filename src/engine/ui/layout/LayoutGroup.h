#pragma once
// The base of the layout groups: lays out the children of its object, and reports the totals it
// needs as its own layout element.
//
// Children laid out (rectChildren()): the direct children that are active in the hierarchy, have
// a RectTransform, and whose active, enabled ILayoutIgnorer components (if any) do not ignore
// layout, in sibling order. Alignment factors for axis a: x (anchor % 3) * 0.5, y (anchor / 3) *
// 0.5 (0 = left or top).
// SetDirty (LayoutRebuilder::MarkLayoutForRebuild of its own rect) runs on enable, disable,
// OnRectTransformDimensionsChange, OnTransformChildrenChanged and every setter whose value changes.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/layout/ILayoutController.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/RectOffset.h"

#include <vector>

namespace engine {

class RectTransform;

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
    ZOR_OBJECT(LayoutGroup, Behaviour, "UI.LayoutGroup")
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& p);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a);

    RectTransform* rectTransform() const;
    // Computed on every call (see above).
    std::vector<RectTransform*> rectChildren() const;
    void SetDirty();

    // Layout element: the totals the last CalculateLayoutInput* stored; priority 0.
    float minWidth() const override { return totalMinSize_.x; }
    float preferredWidth() const override { return totalPreferredSize_.x; }
    float flexibleWidth() const override { return totalFlexibleSize_.x; }
    float minHeight() const override { return totalMinSize_.y; }
    float preferredHeight() const override { return totalPreferredSize_.y; }
    float flexibleHeight() const override { return totalFlexibleSize_.y; }
    int layoutPriority() const override { return 0; }

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override;

protected:
    // child->SetInsetAndSizeFromParentEdge(axis == 0 ? Left : Top, pos, size); without a size the
    // child keeps its size on that axis.
    void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    // padding start + (S - (requiredSpaceWithoutPadding + padding on the axis)) * alignment(axis),
    // S = its rect's size on the axis.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Stores the totals of one axis (what the layout element members answer).
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    Vector2 totalMinSize_;
    Vector2 totalPreferredSize_;
    Vector2 totalFlexibleSize_;
};

} // namespace engine
