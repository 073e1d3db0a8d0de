#pragma once
// The shared half of the horizontal and vertical groups: children in a row along the main axis.
//
// Child sizes on axis a: controlled (childControl*): min = GetMinSize, pref = max(min,
// GetPreferredSize), flex = GetFlexibleSize; else min = pref = the child's size on a, flex = 0.
// Force expand on a: flex = max(flex, 1). childScale*: each value times the child's local scale on
// a. Inputs on a, p = the padding on a: along the main axis sums plus spacing * (n - 1) plus p;
// across, the maxima of (value + p); flexible across the maximum, along the sum; pref = max(min,
// pref). Setting on a with rect size S: across, each child size = clamp(S - p, min, flex > 0 ?
// S - p : pref) placed at GetStartOffset(a, size) (uncontrolled: position only, plus (size -
// child size) * alignment(a)); along, surplus = S - total pref: without flexible space the block
// starts at GetStartOffset(a, totalPref - p); with it each child gets flex * surplus / total flex
// extra; when S < total pref the sizes are lerp(min, pref, t), t = clamp01((S - total min) /
// (total pref - total min)) (0 when equal). Children in sibling order (reversed with
// reverseArrangement), pos += size * scale + spacing; vertical groups place from the top edge down,
// horizontal ones from the left.
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ZOR_OBJECT(HorizontalOrVerticalLayoutGroup, LayoutGroup, "UI.HorizontalOrVerticalLayoutGroup")
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float v);
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool on);
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool on);
    bool childControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool on);
    bool childControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool on);
    bool childScaleWidth() const { return childScaleWidth_; }
    void SetChildScaleWidth(bool on);
    bool childScaleHeight() const { return childScaleHeight_; }
    void SetChildScaleHeight(bool on);
    bool reverseArrangement() const { return reverseArrangement_; }
    void SetReverseArrangement(bool on);

protected:
    // The inputs of axis a for a group whose main axis is vertical or not.
    void CalcAlongAxis(int axis, bool isVertical);
    // The children's rectangles on axis a.
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };
    // A child's sizes on the axis (see above), before its scale.
    ChildSizes SizesOf(const RectTransform* child, int axis) const;
    // At `pos` from the left or top edge, `size` wide (with control) or keeping its size, with
    // its scale on the axis taken into account.
    void PlaceChild(RectTransform* child, int axis, float pos, float size, float scale);

    float spacing_ = 0;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    bool childScaleWidth_ = false;
    bool childScaleHeight_ = false;
    bool reverseArrangement_ = false;
};

} // namespace engine
