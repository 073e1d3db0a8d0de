#pragma once
// Keyboard, mouse and touch input as the frame sees it. Events fed in (by the player's window
// or by tests) take effect at the start of the next frame: a key pressed then reads as down for
// exactly that frame, as held until released, and as up for the frame of its release. An event
// the frame could not show after the ones before it waits, with all after it, for the next frame:
// a mouse move after a button or wheel event, a button's change after its release (or a second
// press), a finger's move after its touch began and its events after its touch ended; a press and
// a release (a touch's begin and end) in one frame read as down and up in it. An event waits one
// frame at most.
// Screen positions are in pixels with the origin at the bottom left.
#include "engine/core/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
std::string_view EnumName(TouchPhase phase);

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    // "Mouse X" and "Mouse Y": the pointer's movement this frame in pixels times 0.1;
    // "Mouse ScrollWheel": the wheel's movement this frame times 0.1. Other names read 0.
    static float GetAxis(std::string_view axis);

    // The UTF-8 text typed this frame, in order; "\b" for each backspace. Return also arrives as
    // a key press (KeyCode::Return) and as "\n" here: a Return or KeypadEnter key going down adds
    // "\n", a Backspace key going down "\b", in the order of the frame's events.
    static const std::string& inputString();

    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // Feeding events.
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void MoveMouse(const Vector2& position);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    static void Scroll(const Vector2& delta);
    static void BeginTouch(int fingerId, const Vector2& position);
    static void MoveTouch(int fingerId, const Vector2& position);
    static void EndTouch(int fingerId);
    static void CancelTouch(int fingerId);
    static void SetTouchSupported(bool supported);
    // Typed text (UTF-8, "\b" for a backspace); it reads as inputString() in the next frame.
    static void TypeText(std::string utf8);

    // Frame loop side: applies the events fed since the last frame.
    static void BeginFrame(float deltaTime);
    static void Reset();
};

} // namespace engine
