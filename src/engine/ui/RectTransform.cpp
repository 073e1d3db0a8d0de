#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

Rect RectTransform::ParentRect() const {
    const auto* parentRect = Cast<RectTransform>(parent());
    return parentRect ? parentRect->rect() : Rect::zero;
}

Vector2 RectTransform::AnchorReference() const {
    const Rect p = ParentRect();
    return {p.x + p.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
            p.y + p.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

void RectTransform::MoveTo(const Vector2& localXY) {
    const Vector3& p = localPosition();
    if (p.x != localXY.x || p.y != localXY.y) {
        SetLocalPosition({localXY.x, localXY.y, p.z});
    }
}

void RectTransform::Place(const Vector2& anchoredPosition, bool pivotMoved) {
    appliedReference_ = AnchorReference();
    MoveTo(appliedReference_ + anchoredPosition);
    RectChanged(pivotMoved);
}

void RectTransform::SetAnchorMin(const Vector2& v) {
    const Vector2 kept = anchoredPosition();
    anchorMin_ = v;
    Place(kept, false);
}

void RectTransform::SetAnchorMax(const Vector2& v) {
    const Vector2 kept = anchoredPosition();
    anchorMax_ = v;
    Place(kept, false);
}

void RectTransform::SetSizeDelta(const Vector2& v) {
    const Vector2 kept = anchoredPosition();
    sizeDelta_ = v;
    Place(kept, false);
}

void RectTransform::SetPivot(const Vector2& v) {
    const Vector2 kept = anchoredPosition();
    pivot_ = v;
    Place(kept, true);
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3& p = localPosition();
    return Vector2{p.x, p.y} - appliedReference_;
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
    MoveTo(appliedReference_ + v);
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    const Vector3 p{appliedReference_.x + v.x, appliedReference_.y + v.y, v.z};
    if (p.x != localPosition().x || p.y != localPosition().y || p.z != localPosition().z) {
        SetLocalPosition(p);
    }
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

void RectTransform::SetOffsetMin(const Vector2& v) {
    const Vector2 max = offsetMax();
    sizeDelta_ = max - v;
    Place(v + Vector2::Scale(sizeDelta_, pivot_), false);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    const Vector2 min = offsetMin();
    sizeDelta_ = v - min;
    Place(min + Vector2::Scale(sizeDelta_, pivot_), false);
}

Vector2 RectTransform::size() const {
    const Vector2 parentSize = ParentRect().size();
    return {parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = static_cast<int>(axis);
    const Vector2 kept = anchoredPosition();
    sizeDelta_[a] = size - ParentRect().size()[a] * (anchorMax_[a] - anchorMin_[a]);
    Place(kept, false);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int a = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    const bool end = edge == Edge::Right || edge == Edge::Top;
    Vector2 position = anchoredPosition();
    anchorMin_[a] = anchorMax_[a] = end ? 1.0f : 0.0f;
    sizeDelta_[a] = size;
    position[a] = end ? -inset - size * (1.0f - pivot_[a]) : inset + size * pivot_[a];
    Place(position, false);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f},
            Vector3{r.xMax(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4 m = localToWorldMatrix();
    for (Vector3& c : corners) {
        c = m.MultiplyPoint3x4(c);
    }
    return corners;
}

void RectTransform::ForceUpdateRectTransforms() {
    std::vector<Ref<RectTransform>> resized;
    FollowParent(true, resized);
    NotifyResized(resized);
}

void RectTransform::ParentChanged(bool worldPositionStays) {
    const Vector2 reference = AnchorReference();
    if (!worldPositionStays) {
        // The anchored position is kept: the local position moves with the new reference.
        const Vector3& p = localPosition();
        MoveTo(Vector2{p.x, p.y} + reference - appliedReference_);
    }
    appliedReference_ = reference;
    // Its children follow when its size changed; a transform whose place it took had no rect, so
    // they are re-derived in any case.
    RectChanged(true);
}

void RectTransform::RectChanged(bool pivotMoved) {
    std::vector<Ref<RectTransform>> resized;
    Settle(pivotMoved, false, resized);
    NotifyResized(resized);
}

void RectTransform::Settle(bool visitChildren, bool force, std::vector<Ref<RectTransform>>& resized) {
    const Vector2 now = size();
    if (now != notifiedSize_) {
        notifiedSize_ = now;
        resized.emplace_back(this);
        visitChildren = true;
    }
    if (!visitChildren && !force) {
        return; // the children's parent rect is the same
    }
    for (Transform* child : children()) {
        if (auto* r = Cast<RectTransform>(child)) {
            r->FollowParent(force, resized);
        }
    }
}

void RectTransform::FollowParent(bool force, std::vector<Ref<RectTransform>>& resized) {
    const Vector2 reference = AnchorReference();
    if (reference != appliedReference_) {
        const Vector3& p = localPosition();
        MoveTo(Vector2{p.x, p.y} + reference - appliedReference_);
        appliedReference_ = reference;
    }
    Settle(false, force, resized);
}

void RectTransform::NotifyResized(const std::vector<Ref<RectTransform>>& resized) {
    std::vector<Ref<Behaviour>> listeners;
    for (const auto& rect : resized) {
        RectTransform* r = rect.get();
        if (!r || !r->gameObject()) {
            continue;
        }
        listeners.clear();
        for (const auto& c : r->gameObject()->components()) {
            if (auto* b = Cast<Behaviour>(c.get())) {
                listeners.emplace_back(b);
            }
        }
        for (const auto& ref : listeners) {
            Behaviour* b = ref.get();
            if (b && b->isActiveAndEnabled()) {
                b->Guarded("OnRectTransformDimensionsChange", [b] { b->OnRectTransformDimensionsChange(); });
            }
        }
    }
}

} // namespace engine
