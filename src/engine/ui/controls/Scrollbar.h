#pragma once
// A scroll position (0..1) with a handle of a relative size, set by dragging the handle or
// pressing the track.
//
// The value is clamped to 0..1 and stepped with numberOfSteps > 1; "changed" means != on the
// stored value after that, and only a change raises onValueChanged (so echoes of an equal value
// raise nothing). The handle spans [value * (1 - size), value * (1 - size) + size] along the axis.
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/UIEvent.h"

namespace engine {

class RectTransform;

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
    ZOR_OBJECT(Scrollbar, Selectable, "UI.Scrollbar")
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    class ScrollEvent : public UIEvent<float> {
    public:
        ScrollEvent() = default;
        ScrollEvent(UIEvent<float> e) : UIEvent<float>(std::move(e)) {} // from its serialised form
    };

    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* r);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);
    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    // Clamped to 0..1.
    void SetSize(float v);
    int numberOfSteps() const { return numberOfSteps_; }
    // 0 (and 1): continuous.
    void SetNumberOfSteps(int n);
    ScrollEvent& onValueChanged() { return onValueChanged_; }

    // Left button on the track, outside the handle: one page (size) towards the pointer.
    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    // useDragThreshold = false.
    void OnInitializePotentialDrag(PointerEventData& e) override;

private:
    float StepValue(float v) const;
    void Set(float v, bool sendCallback);
    int axis() const;
    bool reverseValue() const;
    // The handle's anchors from value and size.
    void UpdateVisuals();
    // The handle's parent: the track the pointer is measured on.
    RectTransform* Track() const;
    bool MayDrag(const PointerEventData& e) const;

    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float value_ = 0;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    Vector2 dragOffset_;
    ScrollEvent onValueChanged_;
};

} // namespace engine
