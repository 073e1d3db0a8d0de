#pragma once
// A value between minValue and maxValue, set by pressing or dragging along its rect.
//
// The value is clamped to [min, max] and rounded with wholeNumbers; "changed" means != on the
// stored value after that, and only a change raises onValueChanged. Visuals: the fill rect's
// anchorMax (or anchorMin for the reversed directions) and the handle's anchors along the axis
// follow normalizedValue.
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/UIEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    ZOR_OBJECT(Slider, Selectable, "UI.Slider")
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    class SliderEvent : public UIEvent<float> {
    public:
        SliderEvent() = default;
        SliderEvent(UIEvent<float> e) : UIEvent<float>(std::move(e)) {} // from its serialised form
    };

    RectTransform* fillRect() const;
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* r);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);
    float minValue() const { return minValue_; }
    // Clamps the value again.
    void SetMinValue(float v);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0..1 over [min, max] (0 when min == max).
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    SliderEvent& onValueChanged() { return onValueChanged_; }

    // Left button, interactable: the value at the pointer.
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    // useDragThreshold = false.
    void OnInitializePotentialDrag(PointerEventData& e) override;
    // Along its axis: +-10% of the range (+-1 with wholeNumbers); across: the navigation.
    void OnMove(AxisEventData& e) override;

private:
    float ClampValue(float v) const;
    void Set(float v, bool sendCallback);
    int axis() const;
    bool reverseValue() const;
    // The fill's and the handle's anchors from normalizedValue.
    void UpdateVisuals();
    // The parent of the handle (else of the fill): the track the pointer is measured on.
    RectTransform* ClickRect() const;
    bool MayDrag(const PointerEventData& e) const;
    void UpdateDrag(const PointerEventData& e, const Camera* camera);

    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Vector2 offset_; // where the handle was grabbed, from its centre
    SliderEvent onValueChanged_;
};

} // namespace engine
