#pragma once
// A scroll view: moves its content inside its viewport by dragging and the wheel, with elasticity
// and inertia, and keeps scrollbars in step.
//
// Normalised position on axis a (view = the viewport rect in viewport space; content = the
// content's world corners in viewport space, expanded around the content pivot to the view size
// on an axis where it is smaller): when content size <= view size, 0 when the content's min is at
// or above the view's min, else 1; otherwise (view.min - content.min) / (content.size -
// view.size). So V = 1 is the top and H = 0 the left. Setting it on axis a moves the content's
// anchored position so that content.min = view.min - v * (content.size - view.size), when that
// moves it by more than 0.01; the velocity on a becomes 0.
// Dragging (left button only): content position = start + (local cursor - local cursor at begin)
// in the viewport's space through the press camera; Elastic rubber-bands an excess o beyond the
// bounds to (1 - 1 / (|o| * 0.55 / view + 1)) * view * sign(o).
// LateUpdate (unscaled time): not dragging and off bounds with Elastic: SmoothDamp back with
// smooth time elasticity (x 3 right after a wheel scroll); inertia: velocity *=
// decelerationRate^dt, zeroed below 1 pixel per second, position += velocity * dt; Clamped:
// clamped to the bounds; while dragging with inertia, velocity = lerp(velocity, (position - last)
// / dt, dt * 10). Any change of bounds or position updates the scrollbars (size = clamp01((view -
// |overflow|) / content), value = the normalised position) and raises
// onValueChanged(normalizedPosition).
// Wheel: content position -= scrollDelta * scrollSensitivity on the enabled axes (a list that
// scrolls on one axis only takes the larger of x and y), then clamped for Clamped.
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ICanvasElement.h"
#include "engine/ui/controls/UIEvent.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/layout/ILayoutController.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IEndDragHandler,
                   public IDragHandler,
                   public IScrollHandler,
                   public ICanvasElement,
                   public ILayoutElement,
                   public ILayoutGroup {
    ZOR_OBJECT(ScrollRect, Behaviour, "UI.ScrollRect")
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };
    class ScrollRectEvent : public UIEvent<Vector2> {
    public:
        ScrollRectEvent() = default;
        ScrollRectEvent(UIEvent<Vector2> e) : UIEvent<Vector2>(std::move(e)) {} // from its serialised form
    };

    RectTransform* content() const;
    void SetContent(RectTransform* r);
    // Null: its own rect.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* r);
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    Scrollbar* horizontalScrollbar() const;
    void SetHorizontalScrollbar(Scrollbar* s);
    Scrollbar* verticalScrollbar() const;
    void SetVerticalScrollbar(Scrollbar* s);
    ScrollbarVisibility horizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility verticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    float horizontalScrollbarSpacing = 0;
    float verticalScrollbarSpacing = 0;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(const Vector2& v) { velocity_ = v; }
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& v);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    // Velocity 0.
    void StopMovement();
    ScrollRectEvent& onValueChanged() { return onValueChanged_; }

    // Velocity 0.
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    void LateUpdate() override;
    // PostLayout: bounds and scrollbars.
    void Rebuild(CanvasUpdate stage) override;
    Transform* elementTransform() const override;
    Object* elementObject() override { return this; }

    // Layout element: nothing set (-1), priority -1; controller: takes the new bounds. With
    // AutoHide and AutoHideAndExpandViewport a scrollbar is active only while the content
    // overflows its axis (LateUpdate); the viewport keeps its size.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float minWidth() const override;
    float preferredWidth() const override;
    float flexibleWidth() const override;
    float minHeight() const override;
    float preferredHeight() const override;
    float flexibleHeight() const override;
    int layoutPriority() const override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

private:
    // The viewport, else its own rect.
    RectTransform* ViewRect() const;
    void UpdateBounds();
    // How far the content (moved by delta) must go back to lie within the bounds.
    Vector2 CalculateOffset(const Vector2& delta) const;
    // Moves the content on the enabled axes.
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(float value, int axis);
    bool MayDrag(const PointerEventData& e) const;
    void UpdatePrevData();
    void UpdateScrollbars(const Vector2& offset);
    // Follows the scrollbars' values (listeners keyed by this scroll rect), or stops.
    void ListenToScrollbars(bool on);
    // AutoHide modes: a scrollbar is active only while the content overflows on its axis.
    void UpdateScrollbarVisibility();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Bounds viewBounds_;
    Bounds contentBounds_;
    Bounds prevViewBounds_;
    Bounds prevContentBounds_;
    Vector2 prevPosition_;
    ScrollRectEvent onValueChanged_;
};

} // namespace engine
