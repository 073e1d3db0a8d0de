#include "engine/ui/controls/Slider.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/RectTransformUtility.h"

#include <cmath>

namespace engine {

RectTransform* Slider::fillRect() const {
    return fillRect_.get();
}

void Slider::SetFillRect(RectTransform* r) {
    fillRect_ = r;
    UpdateVisuals();
}

RectTransform* Slider::handleRect() const {
    return handleRect_.get();
}

void Slider::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    return Mathf::Approximately(minValue_, maxValue_) ? 0.0f
                                                      : Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, v));
}

float Slider::ClampValue(float v) const {
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    float clamped = std::isnan(v) ? low : Mathf::Clamp(v, low, high);
    if (wholeNumbers_) {
        clamped = std::nearbyint(clamped); // halves to even
    }
    return clamped;
}

void Slider::Set(float v, bool sendCallback) {
    const float next = ClampValue(v);
    if (next == value_) {
        return;
    }
    value_ = next;
    UpdateVisuals();
    if (sendCallback) {
        onValueChanged_.Invoke(value_);
    }
}

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reverseValue() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect_.get()) {
        Vector2 min = Vector2::zero;
        Vector2 max = Vector2::one;
        if (reverseValue()) {
            min[a] = 1 - n;
        } else {
            max[a] = n;
        }
        fill->SetAnchorMin(min);
        fill->SetAnchorMax(max);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 min = Vector2::zero;
        Vector2 max = Vector2::one;
        min[a] = max[a] = reverseValue() ? 1 - n : n;
        handle->SetAnchorMin(min);
        handle->SetAnchorMax(max);
    }
}

RectTransform* Slider::ClickRect() const {
    if (RectTransform* handle = handleRect_.get()) {
        return Cast<RectTransform>(handle->parent());
    }
    if (RectTransform* fill = fillRect_.get()) {
        return Cast<RectTransform>(fill->parent());
    }
    return Cast<RectTransform>(transform());
}

bool Slider::MayDrag(const PointerEventData& e) const {
    return isActiveAndEnabled() && IsInteractable() && e.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& e, const Camera* camera) {
    RectTransform* area = ClickRect();
    if (!area) {
        return;
    }
    const int a = axis();
    const Rect r = area->rect();
    const float length = r.size()[a];
    if (!(length > 0)) {
        return; // a zero-sized track has no value at any point
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, camera, local)) {
        return;
    }
    const float along = (local - r.position() - offset_)[a];
    const float t = Mathf::Clamp01(along / length);
    SetNormalizedValue(reverseValue() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!MayDrag(e)) {
        return;
    }
    Selectable::OnPointerDown(e);
    offset_ = Vector2::zero;
    RectTransform* handle = handleRect_.get();
    Vector2 local;
    if (handle &&
        RectTransformUtility::RectangleContainsScreenPoint(handle, e.position, e.enterEventCamera()) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.position, e.pressEventCamera(),
                                                                 local)) {
        offset_ = local - handle->rect().center(); // grabbing the handle off its centre does not jump
    } else {
        UpdateDrag(e, e.pressEventCamera());
    }
}

void Slider::OnDrag(PointerEventData& e) {
    if (MayDrag(e)) {
        UpdateDrag(e, e.pressEventCamera());
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

void Slider::OnMove(AxisEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(e);
        return;
    }
    const bool horizontalMove = e.moveDir == MoveDirection::Left || e.moveDir == MoveDirection::Right;
    if (e.moveDir == MoveDirection::None || horizontalMove != (axis() == 0)) {
        Selectable::OnMove(e);
        return;
    }
    const float step = wholeNumbers_ ? 1.0f : (maxValue_ - minValue_) * 0.1f;
    const bool towardsMax = e.moveDir == MoveDirection::Right || e.moveDir == MoveDirection::Up;
    SetValue(value_ + (towardsMax != reverseValue() ? step : -step));
    e.Use();
}

} // namespace engine
