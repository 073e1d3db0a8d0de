#include "core/components/ShortCutManager.h"

#include "core/config/AppConst.h"
#include "core/script/LuaScriptManager.h"
#include "core/util/Utility.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"

#include <algorithm>

namespace Zor {

using engine::Input;
using engine::KeyCode;

template <typename List>
auto ShortCutManager::Find(List& list, KeyCode keyCode, bool shiftDown, bool ctrlDown, bool altDown) {
    return std::find_if(list.begin(), list.end(), [&](const ShortCut& s) {
        return s.keyCode == keyCode && s.shiftDown == shiftDown && s.ctrlDown == ctrlDown &&
               s.altDown == altDown;
    });
}

void ShortCutManager::RegisterShortCut(const std::string& name, KeyCode keyCode, bool shiftDown,
                                       bool ctrlDown, bool altDown, KeyDownCallback callback) {
    auto it = Find(_shortCutList, keyCode, shiftDown, ctrlDown, altDown);
    if (it == _shortCutList.end()) {
        _shortCutList.push_back(ShortCut{name, keyCode, shiftDown, ctrlDown, altDown, std::move(callback)});
        return;
    }
    engine::Log::Warning("ShortCutManager:ShortCut Exists!!Origin name = {0}, KeyCode = {1}", it->name,
                         keyCode);
    it->name = name;
    if (!(it->callback == callback))
        Utility::DestoryDelegate(it->callback.Erased());
    it->callback = std::move(callback);
}

void ShortCutManager::UnregisterShortCut(KeyCode keyCode, bool shiftDown, bool ctrlDown, bool altDown) {
    auto it = Find(_shortCutList, keyCode, shiftDown, ctrlDown, altDown);
    if (it == _shortCutList.end())
        return;
    Utility::DestoryDelegate(it->callback.Erased());
    _shortCutList.erase(it);
}

const ShortCut* ShortCutManager::FindShortCut(KeyCode keyCode, bool shiftDown, bool ctrlDown,
                                              bool altDown) const {
    auto it = Find(_shortCutList, keyCode, shiftDown, ctrlDown, altDown);
    return it == _shortCutList.end() ? nullptr : &*it;
}

void ShortCutManager::Update() {
    TrackModifiers();
    FireShortCuts();
    CheckToolsGesture();
}

void ShortCutManager::TrackModifiers() {
    struct Modifier {
        KeyCode key;
        bool& held;
    } modifiers[] = {{KeyCode::LeftShift, _leftShiftDown},  {KeyCode::RightShift, _rightShiftDown},
                     {KeyCode::LeftControl, _leftCtrlDown}, {KeyCode::RightControl, _rightCtrlDown},
                     {KeyCode::LeftAlt, _leftAltDown},      {KeyCode::RightAlt, _rightAltDown}};
    for (auto& m : modifiers) {
        if (Input::GetKeyDown(m.key))
            m.held = true;
        if (Input::GetKeyUp(m.key))
            m.held = false;
    }
}

void ShortCutManager::FireShortCuts() {
    const bool shift = _leftShiftDown || _rightShiftDown;
    const bool ctrl = _leftCtrlDown || _rightCtrlDown;
    const bool alt = _leftAltDown || _rightAltDown;
    // A callback may register or remove shortcuts: walk a copy.
    std::vector<KeyDownCallback> due;
    for (const ShortCut& s : _shortCutList)
        if (s.shiftDown == shift && s.ctrlDown == ctrl && s.altDown == alt && Input::GetKeyDown(s.keyCode))
            due.push_back(s.callback);
    for (const KeyDownCallback& callback : due)
        if (callback)
            callback();
}

int ShortCutManager::CornerBits() {
    if (Input::touchCount() != 4)
        return 0;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    int bits = 0;
    for (const engine::Touch& t : Input::touches()) {
        const float x = t.position.x, y = t.position.y;
        if (x < 0.125f * w && y < 0.125f * h)
            bits |= 1;
        else if (x < 0.125f * w && y > 0.875f * h)
            bits |= 2;
        else if (x > 0.875f * w && y > 0.875f * h)
            bits |= 4;
        else if (x > 0.875f * w && y < 0.125f * h)
            bits |= 8;
    }
    return bits;
}

void ShortCutManager::CheckToolsGesture() {
    const bool formed = CornerBits() == 15;
    const bool wasHeld = _gestureHeld;
    _gestureHeld = formed;
    if (!formed || wasHeld)
        return;
    if (!engine::Application::isDevelopmentBuild() && !AppConst::Get().DebugMode)
        return;
    LuaScriptManager::Instance().DoString("OpenPanel(\"MasterToolPanel\")", "LuaScriptManager");
}

void ShortCutManager::OnApplicationFocus(bool) {
    _leftShiftDown = _rightShiftDown = false;
    _leftCtrlDown = _rightCtrlDown = false;
    _leftAltDown = _rightAltDown = false;
}

void ShortCutManager::OnDestroy() {
    for (ShortCut& s : _shortCutList)
        Utility::DestoryDelegate(s.callback.Erased());
}

} // namespace Zor
