#include "engine/ui/controls/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/layout/RectTransformUtility.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

// Tags of the listeners a scroll rect adds to its scrollbars (ListenerKey::Of(this, tag)).
const char kHorizontalTag = 0;
const char kVerticalTag = 0;

// The excess `overStretching` beyond the bounds, rubber-banded; no stretch without a view.
float RubberDelta(float overStretching, float viewSize) {
    if (!(viewSize > 0)) {
        return 0;
    }
    const float o = std::abs(overStretching);
    return (1 - 1 / (o * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

} // namespace

RectTransform* ScrollRect::content() const {
    return content_.get();
}

void ScrollRect::SetContent(RectTransform* r) {
    content_ = r;
}

RectTransform* ScrollRect::viewport() const {
    return viewport_.get();
}

void ScrollRect::SetViewport(RectTransform* r) {
    viewport_ = r;
}

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport_.get()) {
        return v;
    }
    return Cast<RectTransform>(transform());
}

Scrollbar* ScrollRect::horizontalScrollbar() const {
    return horizontalScrollbar_.get();
}

Scrollbar* ScrollRect::verticalScrollbar() const {
    return verticalScrollbar_.get();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* s) {
    ListenToScrollbars(false);
    horizontalScrollbar_ = s;
    ListenToScrollbars(isActiveAndEnabled());
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* s) {
    ListenToScrollbars(false);
    verticalScrollbar_ = s;
    ListenToScrollbars(isActiveAndEnabled());
}

void ScrollRect::ListenToScrollbars(bool on) {
    if (Scrollbar* h = horizontalScrollbar_.get()) {
        h->onValueChanged().RemoveListener(ListenerKey::Of(this, &kHorizontalTag));
        if (on) {
            h->onValueChanged().AddListener(
                this, [this](float v) { SetHorizontalNormalizedPosition(v); }, &kHorizontalTag);
        }
    }
    if (Scrollbar* v = verticalScrollbar_.get()) {
        v->onValueChanged().RemoveListener(ListenerKey::Of(this, &kVerticalTag));
        if (on) {
            v->onValueChanged().AddListener(
                this, [this](float value) { SetVerticalNormalizedPosition(value); }, &kVerticalTag);
        }
    }
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = ViewRect();
    RectTransform* content = content_.get();
    if (!view) {
        return;
    }
    const Rect vr = view->rect();
    viewBounds_ = Bounds(Vector3{vr.center().x, vr.center().y, 0}, Vector3{vr.width, vr.height, 0});
    if (!content) {
        contentBounds_ = Bounds();
        return;
    }
    const Matrix4x4 toView = view->worldToLocalMatrix();
    const std::array<Vector3, 4> corners = content->GetWorldCorners();
    Vector3 min = toView.MultiplyPoint3x4(corners[0]);
    Vector3 max = min;
    for (const Vector3& c : corners) {
        const Vector3 p = toView.MultiplyPoint3x4(c);
        min = Vector3::Min(min, p);
        max = Vector3::Max(max, p);
    }
    Vector3 size = max - min;
    Vector3 centre = (min + max) * 0.5f;
    // A content smaller than the view counts as the view's size, around its pivot.
    const Vector2 pivot = content->pivot();
    for (int a = 0; a < 2; ++a) {
        const float excess = viewBounds_.size()[a] - size[a];
        if (excess > 0) {
            centre[a] -= excess * (pivot[a] - 0.5f);
            size[a] = viewBounds_.size()[a];
        }
    }
    contentBounds_ = Bounds(centre, size);
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    const Vector3 viewMin = viewBounds_.min();
    const Vector3 viewMax = viewBounds_.max();
    const Vector3 contentMin = contentBounds_.min();
    const Vector3 contentMax = contentBounds_.max();
    const bool enabled[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!enabled[a]) {
            continue;
        }
        const float min = contentMin[a] + delta[a];
        const float max = contentMax[a] + delta[a];
        // Horizontally the left edge first, vertically the top edge first.
        const bool minOff = min > viewMin[a];
        const bool maxOff = max < viewMax[a];
        if (minOff && (a == 0 || !maxOff)) {
            offset[a] = viewMin[a] - min;
        } else if (maxOff) {
            offset[a] = viewMax[a] - max;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.get();
    if (!content) {
        return;
    }
    const Vector2 now = content->anchoredPosition();
    if (!horizontal) {
        position.x = now.x;
    }
    if (!vertical) {
        position.y = now.y;
    }
    if (position != now) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

float ScrollRect::NormalizedOn(int axis) const {
    const float contentSize = contentBounds_.size()[axis];
    const float viewSize = viewBounds_.size()[axis];
    const float contentMin = contentBounds_.min()[axis];
    const float viewMin = viewBounds_.min()[axis];
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) {
        return viewMin > contentMin ? 1.0f : 0.0f;
    }
    return (viewMin - contentMin) / (contentSize - viewSize);
}

Vector2 ScrollRect::normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(const Vector2& v) {
    SetNormalizedOn(v.x, 0);
    SetNormalizedOn(v.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() const {
    const_cast<ScrollRect*>(this)->UpdateBounds();
    return NormalizedOn(0);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    SetNormalizedOn(v, 0);
}

float ScrollRect::verticalNormalizedPosition() const {
    const_cast<ScrollRect*>(this)->UpdateBounds();
    return NormalizedOn(1);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    SetNormalizedOn(v, 1);
}

void ScrollRect::SetNormalizedOn(float value, int axis) {
    RectTransform* content = content_.get();
    if (!content || !std::isfinite(value)) {
        return;
    }
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    const float targetMin = viewBounds_.min()[axis] - value * hidden;
    const float move = targetMin - contentBounds_.min()[axis];
    if (std::abs(move) > 0.01f) {
        Vector2 position = content->anchoredPosition();
        position[axis] += move;
        content->SetAnchoredPosition(position);
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

void ScrollRect::StopMovement() {
    velocity_ = Vector2::zero;
}

bool ScrollRect::MayDrag(const PointerEventData& e) const {
    return isActiveAndEnabled() && content_ && e.button == PointerEventData::InputButton::Left;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left) {
        velocity_ = Vector2::zero;
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!MayDrag(e)) {
        return;
    }
    UpdateBounds();
    pointerStartLocalCursor_ = Vector2::zero;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.position, e.pressEventCamera(),
                                                             pointerStartLocalCursor_);
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !MayDrag(e)) {
        return;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.position,
                                                                  e.pressEventCamera(), local)) {
        return;
    }
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int a = 0; a < 2; ++a) {
            if (offset[a] != 0) {
                position[a] -= RubberDelta(offset[a], viewBounds_.size()[a]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left) {
        dragging_ = false;
    }
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content_) {
        return;
    }
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    const float larger = std::abs(delta.x) > std::abs(delta.y) ? delta.x : delta.y;
    if (vertical && !horizontal) {
        delta = {0, larger};
    } else if (horizontal && !vertical) {
        delta = {larger, 0};
    }
    Vector2 position = content_->anchoredPosition() - delta * scrollSensitivity;
    if (movementType == MovementType::Clamped) {
        position += CalculateOffset(position - content_->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
    UpdateBounds();
    scrolling_ = true;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.get();
    if (!content) {
        return;
    }
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::zero);
    // A frame of no time moves nothing and measures no speed (no division by it).
    if (dt > 0 && !dragging_ && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
        Vector2 position = content->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                float speed = velocity_[a];
                const float smoothTime = scrolling_ ? elasticity * 3 : elasticity;
                position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed, smoothTime,
                                                std::numeric_limits<float>::infinity(), dt);
                velocity_[a] = std::abs(speed) < 1 ? 0.0f : speed;
            } else if (inertia) {
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[a]) < 1) {
                    velocity_[a] = 0;
                }
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            position += CalculateOffset(position - content->anchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        const Vector2 measured = (content->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, measured, dt * 10);
    }
    if (!std::isfinite(velocity_.x) || !std::isfinite(velocity_.y)) {
        velocity_ = Vector2::zero;
    }
    if (viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        content->anchoredPosition() != prevPosition_) {
        UpdateScrollbars(offset);
        onValueChanged_.Invoke(normalizedPosition());
        UpdatePrevData();
    }
    UpdateScrollbarVisibility();
    scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
    if (RectTransform* content = content_.get()) {
        prevPosition_ = content->anchoredPosition();
    }
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

void ScrollRect::UpdateScrollbars(const Vector2& offset) {
    Scrollbar* bars[2] = {horizontalScrollbar_.get(), verticalScrollbar_.get()};
    for (int a = 0; a < 2; ++a) {
        Scrollbar* bar = bars[a];
        if (!bar) {
            continue;
        }
        const float contentSize = contentBounds_.size()[a];
        bar->SetSize(contentSize > 0
                         ? Mathf::Clamp01((viewBounds_.size()[a] - std::abs(offset[a])) / contentSize)
                         : 1.0f);
        bar->SetValue(NormalizedOn(a)); // an equal value raises nothing, so no echo comes back
    }
}

void ScrollRect::UpdateScrollbarVisibility() {
    const ScrollbarVisibility modes[2] = {horizontalScrollbarVisibility, verticalScrollbarVisibility};
    Scrollbar* bars[2] = {horizontalScrollbar_.get(), verticalScrollbar_.get()};
    for (int a = 0; a < 2; ++a) {
        Scrollbar* bar = bars[a];
        if (!bar || modes[a] == ScrollbarVisibility::Permanent) {
            continue;
        }
        const bool needed = contentBounds_.size()[a] > viewBounds_.size()[a] + 0.01f;
        if (bar->gameObject()->activeSelf() != needed) {
            bar->gameObject()->SetActive(needed);
        }
    }
}

void ScrollRect::Rebuild(CanvasUpdate stage) {
    if (stage == CanvasUpdate::PostLayout) {
        UpdateBounds();
        UpdateScrollbars(Vector2::zero);
        UpdatePrevData();
    }
}

Transform* ScrollRect::elementTransform() const {
    return transform();
}

void ScrollRect::CalculateLayoutInputHorizontal() {}
void ScrollRect::CalculateLayoutInputVertical() {}

float ScrollRect::minWidth() const {
    return -1;
}

float ScrollRect::preferredWidth() const {
    return -1;
}

float ScrollRect::flexibleWidth() const {
    return -1;
}

float ScrollRect::minHeight() const {
    return -1;
}

float ScrollRect::preferredHeight() const {
    return -1;
}

float ScrollRect::flexibleHeight() const {
    return -1;
}

int ScrollRect::layoutPriority() const {
    return -1;
}

void ScrollRect::SetLayoutHorizontal() {
    UpdateBounds();
}

void ScrollRect::SetLayoutVertical() {
    UpdateBounds();
}

void ScrollRect::OnEnable() {
    ListenToScrollbars(true);
    CanvasUpdateRegistry::RegisterForLayoutRebuild(this);
}

void ScrollRect::OnDisable() {
    ListenToScrollbars(false);
    CanvasUpdateRegistry::Unregister(this);
    velocity_ = Vector2::zero;
    dragging_ = false;
}

void ScrollRect::OnRectTransformDimensionsChange() {
    CanvasUpdateRegistry::RegisterForLayoutRebuild(this);
}

} // namespace engine
