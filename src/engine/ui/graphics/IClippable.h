#pragma once
// Something a RectMask clips: it registers with the nearest mask above it and hears the clip
// rectangle (in the space of its canvas) whenever it changes.
#include "engine/math/Rect.h"

namespace engine {

class RectTransform;

class IClippable {
public:
    virtual ~IClippable() = default;
    virtual RectTransform* clippableRect() const = 0;
    // Registers again with the nearest RectMask (after a parent or hierarchy change).
    virtual void RecalculateClipping() = 0;
    // Whether it lies wholly outside the clip rectangle (then it is neither drawn nor hit).
    virtual void Cull(const Rect& clipRect, bool validRect) = 0;
    // The clip rectangle, valid, whenever it changes; Rect::zero and false when the mask goes.
    virtual void SetClipRect(const Rect& clipRect, bool validRect) = 0;
};

} // namespace engine
