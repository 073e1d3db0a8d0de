#pragma once
// The state of one pointer (the mouse, or one touch) that the event system keeps from frame to
// frame and hands to the pointer handlers. The public members are writable by host code and
// scripts, and a handler's writes are seen by the handlers after it.
//
// pointerEnter is the hit object under the pointer (not a handler ancestor), kept current before
// press and release are handled. Pointer ids: mouse left -1, right -2, middle -3; touches their
// finger id.
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/events/BaseEventData.h"
#include "engine/ui/events/RaycastResult.h"

#include <vector>

namespace engine {

class Camera;

class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    explicit PointerEventData(EventSystem* eventSystem);

    Ref<GameObject> pointerEnter;         // the hit object the pointer is over
    Ref<GameObject> rawPointerPress;      // the hit object at press
    Ref<GameObject> pointerDrag;          // the drag handler found at press
    Ref<GameObject> lastPress;            // the press handler before the current one
    RaycastResult pointerCurrentRaycast;  // this frame's first hit
    RaycastResult pointerPressRaycast;    // the first hit at press
    std::vector<Ref<GameObject>> hovered; // objects that heard enter, in order
    bool eligibleForClick = false;
    int pointerId = -1;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    float clickTime = 0; // unscaled real time of the last press
    int clickCount = 0;
    bool useDragThreshold = true;
    bool dragging = false;
    InputButton button = InputButton::Left;

    // The press handler found at press.
    GameObject* pointerPress() const { return pointerPress_.get(); }
    // Remembers the previous press handler in lastPress (when it differs).
    void SetPointerPress(GameObject* go);
    // The event camera of pointerCurrentRaycast's (pointerPressRaycast's) raycaster; null for
    // overlay canvases or without a raycaster.
    const Camera* enterEventCamera() const;
    const Camera* pressEventCamera() const;
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0; }

private:
    Ref<GameObject> pointerPress_;
};

} // namespace engine
