#pragma once
// The placement of a UI element: a rectangle anchored in its parent's rectangle.
//
// Its size is parentSize * (anchorMax - anchorMin) + sizeDelta, where a parent without a rectangle
// counts as 0 x 0; `pivot` is the point of the rectangle (as fractions of its size) that sits at
// the transform's position, so rect() is (-pivot * size, size) in local space. Whenever the size
// changes (its own values, its parent's size, a new parent) the active and enabled behaviours on
// its object hear OnRectTransformDimensionsChange, then its children check theirs.
//
// Positions (P = the parent's rect() in the parent's space, Rect(0, 0, 0, 0) without a parent
// RectTransform; products per component):
// - the anchor reference R = P.position + P.size * (anchorMin + (anchorMax - anchorMin) * pivot);
// - localPosition.xy = R + anchoredPosition, localPosition.z = anchoredPosition3D.z;
// - offsetMin = anchoredPosition - sizeDelta * pivot, offsetMax = anchoredPosition + sizeDelta *
//   (1 - pivot); SetOffsetMin keeps offsetMax and SetOffsetMax keeps offsetMin.
// anchoredPosition is the stored value: the transform keeps the reference its local position was
// last derived from (R0, anchoredPosition = localPosition.xy - R0). Whenever R changes (own anchors
// or pivot, the parent's size or pivot, a new parent) the local position moves by R - R0, so
// anchored elements follow their parent; writing the local or world position directly changes
// anchoredPosition. SetParent(p, false) keeps anchoredPosition, anchors, sizeDelta and pivot;
// SetParent(p, true) keeps the world placement and derives anchoredPosition again. SetPivot keeps
// anchoredPosition (the rectangle moves around the pivot).
//
// Added to a scene object it replaces the plain Transform (GameObject::AddComponent).
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>
#include <vector>

namespace engine {

class RectTransform final : public Transform {
    ZOR_OBJECT(RectTransform, Transform, "RectTransform")
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& v);
    const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& v);
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& v);
    const Vector2& pivot() const { return pivot_; }
    void SetPivot(const Vector2& v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& v);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& v);
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& v);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& v);

    Vector2 size() const;
    Rect rect() const;
    // sizeDelta[axis] = size - parentSize[axis] * (anchorMax[axis] - anchorMin[axis]);
    // anchoredPosition unchanged.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Both anchors of the edge's axis at that edge (0 for Left and Bottom, 1 for Right and Top),
    // sizeDelta[axis] = size, and anchoredPosition[axis] = inset + size * pivot[axis] from a left or
    // bottom edge, -inset - size * (1 - pivot[axis]) from a right or top edge.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Corners of rect() in local space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetLocalCorners() const;
    // The same through localToWorldMatrix().
    std::array<Vector3, 4> GetWorldCorners() const;
    // Derives the local position from anchoredPosition now (and the children's).
    void ForceUpdateRectTransforms();

protected:
    void ParentChanged(bool worldPositionStays) override;

private:
    // The parent's rect() in the parent's space; Rect(0, 0, 0, 0) without a parent RectTransform.
    Rect ParentRect() const;
    // R, from the parent's rect, the anchors and the pivot.
    Vector2 AnchorReference() const;
    // After the anchors, sizeDelta or pivot were set: the local position from R and
    // `anchoredPosition`, then the sizes below.
    void Place(const Vector2& anchoredPosition, bool pivotMoved);
    void MoveTo(const Vector2& localXY);
    // This rect's size or pivot may have changed: its children follow, every rect whose size
    // changed is told (after the whole subtree is placed, so listeners see it settled).
    void RectChanged(bool pivotMoved);
    // Collects the rects below (self included) whose size changed; `visitChildren` re-derives the
    // children even when this size stayed; `force` re-derives the whole subtree.
    void Settle(bool visitChildren, bool force, std::vector<Ref<RectTransform>>& resized);
    // The parent's rect changed: moves by R - R0, then settles.
    void FollowParent(bool force, std::vector<Ref<RectTransform>>& resized);
    static void NotifyResized(const std::vector<Ref<RectTransform>>& resized);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 notifiedSize_{100.0f, 100.0f};
    Vector2 appliedReference_; // R0
};

} // namespace engine
