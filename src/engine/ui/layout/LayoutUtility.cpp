#include "engine/ui/layout/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

namespace engine {

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float preferred = GetLayoutProperty(
        rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0.0f);
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return GetLayoutProperty(
        rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0.0f);
}

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, float (ILayoutElement::*property)() const,
                                       float defaultValue) {
    if (!rect || !rect->gameObject()) {
        return defaultValue;
    }
    float value = defaultValue;
    int best = std::numeric_limits<int>::min();
    for (const auto& c : rect->gameObject()->components()) {
        auto* b = Cast<Behaviour>(c.get());
        auto* element = dynamic_cast<ILayoutElement*>(c.get());
        if (!element || !b || !b->isActiveAndEnabled()) {
            continue;
        }
        const int priority = element->layoutPriority();
        if (priority < best) {
            continue;
        }
        const float v = (element->*property)();
        if (v < 0.0f) {
            continue; // not set by this one
        }
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

} // namespace engine
