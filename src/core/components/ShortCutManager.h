#pragma once
// Keyboard shortcuts of the desktop build and the hidden tools gesture.
//
// Every frame: the six modifier keys are tracked (set on their key-down, cleared on their key-up),
// then each shortcut whose Shift, Ctrl and Alt equal the held modifiers (left or right) and whose
// key went down this frame is called, in registration order. Focus changes clear the modifiers.
//
// The tools gesture (one touch in each screen corner, exactly four touches) opens the scripts'
// "MasterToolPanel" once each time the gesture forms, in a development build or with the debug
// setting only.
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/KeyCode.h"

#include <string>
#include <vector>

namespace Zor {

using KeyDownCallback = Callbacks::KeyDownCallback;

struct ShortCut {
    std::string name;
    engine::KeyCode keyCode = engine::KeyCode::None;
    bool shiftDown = false;
    bool ctrlDown = false;
    bool altDown = false;
    KeyDownCallback callback;
};

class ShortCutManager : public engine::Behaviour {
    ZOR_OBJECT(ShortCutManager, engine::Behaviour, "Zor.ShortCutManager")
public:
    // A shortcut with exactly that key and modifiers is renamed and given the new callback (its
    // place stays, a warning is logged, the old callback's function is released); otherwise a
    // new one is appended.
    void RegisterShortCut(const std::string& name, engine::KeyCode keyCode, bool shiftDown, bool ctrlDown,
                          bool altDown, KeyDownCallback callback);
    // Removes the first shortcut with exactly that key and modifiers and releases its function.
    void UnregisterShortCut(engine::KeyCode keyCode, bool shiftDown, bool ctrlDown, bool altDown);
    // The first shortcut with exactly that key and modifiers, or null.
    const ShortCut* FindShortCut(engine::KeyCode keyCode, bool shiftDown, bool ctrlDown, bool altDown) const;

    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnDestroy() override;

    const std::vector<ShortCut>& shortCuts() const { return _shortCutList; }

    // The corner bits of the touches (1 lower left, 2 upper left, 4 upper right, 8 lower right).
    static int CornerBits();

private:
    template <typename List>
    static auto Find(List& list, engine::KeyCode keyCode, bool shiftDown, bool ctrlDown, bool altDown);
    void TrackModifiers();
    void FireShortCuts();
    void CheckToolsGesture();

    bool _leftShiftDown = false;
    bool _rightShiftDown = false;
    bool _leftCtrlDown = false;
    bool _rightCtrlDown = false;
    bool _leftAltDown = false;
    bool _rightAltDown = false;
    bool _gestureHeld = false;
    std::vector<ShortCut> _shortCutList;
};

} // namespace Zor
