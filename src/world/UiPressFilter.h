#pragma once
// World input (pan, orbit, zoom, pick) leaves alone a press that begins over the UI. The event
// system answers "is that pointer over a UI element this frame" (its EarlyUpdate pass runs before
// any Update); without an event system nothing is over the UI.
//
// A touch is judged in its Began frame and remembered by finger id for as long as it lasts, so a
// finger that starts on a button and slides onto the map still belongs to the button.
// Main thread only.
#include <vector>

namespace Zor {

class UiPressFilter {
public:
    // The current event system's answer for the pointer (-1: the mouse, else a finger id).
    static bool PointerOverUi(int pointerId);

    // Looks at this frame's touches; call once per frame before BeganOverUi.
    void Update();
    // Whether the touch of that finger began over the UI.
    bool BeganOverUi(int fingerId) const;

private:
    std::vector<int> _overUi; // finger ids of live touches that began over the UI
};

} // namespace Zor
