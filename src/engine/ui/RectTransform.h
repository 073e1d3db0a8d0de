#pragma once
// The placement of a UI element: a rectangle anchored in its parent's rectangle.
//
// Its size is parentSize * (anchorMax - anchorMin) + sizeDelta, where a parent without a rectangle
// counts as 0 x 0; `pivot` is the point of the rectangle (as fractions of its size) that sits at
// the transform's position, so rect() is (-pivot * size, size) in local space. Whenever the size
// changes (its own values, its parent's size, a new parent) the active and enabled behaviours on
// its object hear OnRectTransformDimensionsChange, then its children check theirs.
//
// Added to a scene object it replaces the plain Transform (GameObject::AddComponent).
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform final : public Transform {
    ZOR_OBJECT(RectTransform, Transform, "RectTransform")
public:
    const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& v);
    const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& v);
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& v);
    const Vector2& pivot() const { return pivot_; }
    void SetPivot(const Vector2& v) { pivot_ = v; }

    Vector2 size() const;
    Rect rect() const;

protected:
    void ParentChanged() override { CheckDimensions(); }

private:
    // Tells listeners when the size differs from the one they last heard of, then the children.
    void CheckDimensions();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 notifiedSize_{100.0f, 100.0f};
};

} // namespace engine
