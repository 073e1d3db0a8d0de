#include "engine/ui/controls/Scrollbar.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/RectTransformUtility.h"

#include <cmath>

namespace engine {

RectTransform* Scrollbar::handleRect() const {
    return handleRect_.get();
}

void Scrollbar::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Scrollbar::SetValue(float v) {
    Set(v, true);
}

void Scrollbar::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Scrollbar::SetSize(float v) {
    size_ = std::isnan(v) ? 0.0f : Mathf::Clamp01(v);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int n) {
    numberOfSteps_ = std::max(0, n);
    Set(value_, true);
    UpdateVisuals();
}

float Scrollbar::StepValue(float v) const {
    float clamped = std::isnan(v) ? 0.0f : Mathf::Clamp01(v);
    if (numberOfSteps_ > 1) {
        const float steps = static_cast<float>(numberOfSteps_ - 1);
        clamped = std::round(clamped * steps) / steps;
    }
    return clamped;
}

void Scrollbar::Set(float v, bool sendCallback) {
    const float next = StepValue(v);
    if (next == value_) {
        return;
    }
    value_ = next;
    UpdateVisuals();
    if (sendCallback) {
        onValueChanged_.Invoke(value_);
    }
}

int Scrollbar::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::reverseValue() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.get();
    if (!handle) {
        return;
    }
    const int a = axis();
    const float movement = value_ * (1 - size_);
    Vector2 min = Vector2::zero;
    Vector2 max = Vector2::one;
    if (reverseValue()) {
        min[a] = 1 - movement - size_;
        max[a] = 1 - movement;
    } else {
        min[a] = movement;
        max[a] = movement + size_;
    }
    handle->SetAnchorMin(min);
    handle->SetAnchorMax(max);
}

RectTransform* Scrollbar::Track() const {
    RectTransform* handle = handleRect_.get();
    return handle ? Cast<RectTransform>(handle->parent()) : nullptr;
}

bool Scrollbar::MayDrag(const PointerEventData& e) const {
    return isActiveAndEnabled() && IsInteractable() && e.button == PointerEventData::InputButton::Left;
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    if (!MayDrag(e)) {
        return;
    }
    Selectable::OnPointerDown(e);
    RectTransform* handle = handleRect_.get();
    if (!handle ||
        RectTransformUtility::RectangleContainsScreenPoint(handle, e.position, e.enterEventCamera())) {
        return;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.position, e.pressEventCamera(),
                                                                  local)) {
        return;
    }
    // One page towards the pointer.
    const float below = (local - handle->rect().center())[axis()] < 0 ? size_ : -size_;
    SetValue(value_ + (reverseValue() ? below : -below));
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    if (!MayDrag(e) || !Track()) {
        return;
    }
    dragOffset_ = Vector2::zero;
    RectTransform* handle = handleRect_.get();
    Vector2 local;
    if (RectTransformUtility::RectangleContainsScreenPoint(handle, e.pressPosition, e.pressEventCamera()) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.pressPosition,
                                                                 e.pressEventCamera(), local)) {
        dragOffset_ = local - handle->rect().center();
    }
}

void Scrollbar::OnDrag(PointerEventData& e) {
    RectTransform* track = Track();
    if (!MayDrag(e) || !track) {
        return;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, e.position, e.pressEventCamera(),
                                                                  local)) {
        return;
    }
    const int a = axis();
    const Rect r = track->rect();
    const float handleLength = r.size()[a] * size_;
    const float remaining = r.size()[a] - handleLength;
    if (!(remaining > 0)) {
        return; // a handle as long as its track cannot move
    }
    const float corner = (local - dragOffset_ - r.position())[a] - handleLength * 0.5f;
    const float t = Mathf::Clamp01(corner / remaining);
    SetValue(reverseValue() ? 1 - t : t);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

} // namespace engine
