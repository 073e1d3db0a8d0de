#pragma once
// The layout properties of an object: over the active, enabled ILayoutElement components of the
// object, the highest layoutPriority that sets the property (value >= 0) wins; among equal
// priorities the maximum; none sets it: the default. Axis 0 is horizontal, 1 vertical.
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {

class RectTransform;

class LayoutUtility {
public:
    // Default 0.
    static float GetMinSize(const RectTransform* rect, int axis);
    // max(min size, the preferred property); default 0.
    static float GetPreferredSize(const RectTransform* rect, int axis);
    // Default 0.
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetLayoutProperty(const RectTransform* rect, float (ILayoutElement::*property)() const,
                                   float defaultValue);
};

} // namespace engine
