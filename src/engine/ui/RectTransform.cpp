#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

#include <vector>

namespace engine {

void RectTransform::SetAnchorMin(const Vector2& v) {
    anchorMin_ = v;
    CheckDimensions();
}

void RectTransform::SetAnchorMax(const Vector2& v) {
    anchorMax_ = v;
    CheckDimensions();
}

void RectTransform::SetSizeDelta(const Vector2& v) {
    sizeDelta_ = v;
    CheckDimensions();
}

void RectTransform::SetPivot(const Vector2& v) {
    pivot_ = v;
}

void RectTransform::ParentChanged(bool /*worldPositionStays*/) {
    CheckDimensions();
}

Vector2 RectTransform::size() const {
    const auto* parentRect = Cast<RectTransform>(parent());
    Vector2 parentSize = parentRect ? parentRect->size() : Vector2::zero;
    return {parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::CheckDimensions() {
    Vector2 now = size();
    if (now == notifiedSize_) {
        return;
    }
    notifiedSize_ = now;
    Ref<RectTransform> self(this);
    if (GameObject* go = gameObject()) {
        std::vector<Ref<Behaviour>> listeners;
        for (const auto& c : go->components()) {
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
    if (!self) {
        return;
    }
    std::vector<Ref<RectTransform>> kids;
    for (Transform* child : children()) {
        if (auto* r = Cast<RectTransform>(child)) {
            kids.emplace_back(r);
        }
    }
    for (const auto& kid : kids) {
        if (RectTransform* r = kid.get()) {
            r->CheckDimensions();
        }
    }
}

} // namespace engine
