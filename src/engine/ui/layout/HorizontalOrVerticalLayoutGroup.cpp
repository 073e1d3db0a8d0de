#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>

namespace engine {

namespace {

template <typename T> void SetAndMark(T& field, const T& value, LayoutGroup& group) {
    if (field != value) {
        field = value;
        group.SetDirty();
    }
}

} // namespace

void HorizontalOrVerticalLayoutGroup::SetSpacing(float v) {
    SetAndMark(spacing_, v, *this);
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool on) {
    SetAndMark(childForceExpandWidth_, on, *this);
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool on) {
    SetAndMark(childForceExpandHeight_, on, *this);
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool on) {
    SetAndMark(childControlWidth_, on, *this);
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool on) {
    SetAndMark(childControlHeight_, on, *this);
}
void HorizontalOrVerticalLayoutGroup::SetChildScaleWidth(bool on) {
    SetAndMark(childScaleWidth_, on, *this);
}
void HorizontalOrVerticalLayoutGroup::SetChildScaleHeight(bool on) {
    SetAndMark(childScaleHeight_, on, *this);
}
void HorizontalOrVerticalLayoutGroup::SetReverseArrangement(bool on) {
    SetAndMark(reverseArrangement_, on, *this);
}

HorizontalOrVerticalLayoutGroup::ChildSizes
HorizontalOrVerticalLayoutGroup::SizesOf(const RectTransform* child, int axis) const {
    ChildSizes sizes;
    if (axis == 0 ? childControlWidth_ : childControlHeight_) {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = std::max(sizes.min, LayoutUtility::GetPreferredSize(child, axis));
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        sizes.min = sizes.preferred = child->size()[axis];
    }
    if (axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_) {
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::PlaceChild(RectTransform* child, int axis, float pos, float size,
                                                 float scale) {
    const bool controlled = axis == 0 ? childControlWidth_ : childControlHeight_;
    const float width = controlled ? size : child->size()[axis];
    SetChildAlongAxis(child, axis, pos, width);
    if (scale != 1.0f) {
        // The scaled rectangle starts at pos: its pivot sits scale times further in.
        Vector2 anchored = child->anchoredPosition();
        anchored[axis] = axis == 0 ? pos + width * child->pivot()[axis] * scale
                                   : -pos - width * (1.0f - child->pivot()[axis]) * scale;
        child->SetAnchoredPosition(anchored);
    }
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float pad = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    const bool across = isVertical != (axis == 1);
    float totalMin = pad;
    float totalPreferred = pad;
    float totalFlexible = 0;
    const auto children = rectChildren();
    for (RectTransform* child : children) {
        ChildSizes sizes = SizesOf(child, axis);
        if (useScale) {
            const float scale = child->localScale()[axis];
            sizes.min *= scale;
            sizes.preferred *= scale;
            sizes.flexible *= scale;
        }
        if (across) {
            totalMin = std::max(sizes.min + pad, totalMin);
            totalPreferred = std::max(sizes.preferred + pad, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + spacing_;
            totalPreferred += sizes.preferred + spacing_;
            totalFlexible += sizes.flexible;
        }
    }
    if (!across && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* self = rectTransform();
    if (!self) {
        return;
    }
    const float size = self->size()[axis];
    const bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool controlled = axis == 0 ? childControlWidth_ : childControlHeight_;
    const float pad = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const bool across = isVertical != (axis == 1);
    auto children = rectChildren();
    if (across) {
        const float inner = size - pad;
        for (RectTransform* child : children) {
            const ChildSizes sizes = SizesOf(child, axis);
            const float scale = useScale ? child->localScale()[axis] : 1.0f;
            const float required =
                Mathf::Clamp(inner, sizes.min, sizes.flexible > 0 ? inner : sizes.preferred);
            const float start = GetStartOffset(axis, required * scale);
            if (controlled) {
                PlaceChild(child, axis, start, required, scale);
            } else {
                const float inCell = (required - child->size()[axis]) * alignment;
                PlaceChild(child, axis, start + inCell, required, scale);
            }
        }
        return;
    }
    const float totalMin = axis == 0 ? minWidth() : minHeight();
    const float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
    const float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexibleShare = 0;
    const float surplus = size - totalPreferred;
    if (surplus > 0) {
        if (totalFlexible == 0) {
            pos = GetStartOffset(axis, totalPreferred - pad);
        } else if (totalFlexible > 0) {
            flexibleShare = surplus / totalFlexible;
        }
    }
    const float minToPreferred =
        totalMin != totalPreferred ? Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin)) : 0.0f;
    if (reverseArrangement_) {
        std::reverse(children.begin(), children.end());
    }
    for (RectTransform* child : children) {
        const ChildSizes sizes = SizesOf(child, axis);
        const float scale = useScale ? child->localScale()[axis] : 1.0f;
        const float childSize =
            Mathf::Lerp(sizes.min, sizes.preferred, minToPreferred) + sizes.flexible * flexibleShare;
        if (controlled) {
            PlaceChild(child, axis, pos, childSize, scale);
        } else {
            const float inCell = (childSize - child->size()[axis]) * alignment;
            PlaceChild(child, axis, pos + inCell, childSize, scale);
        }
        pos += childSize * scale + spacing_;
    }
}

} // namespace engine
