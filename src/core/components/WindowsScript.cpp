#include "core/components/WindowsScript.h"

#include "core/util/Utility.h"

namespace Zor {

bool& WindowsScript::m_IsWantsToQuit() {
    static bool wants = false;
    return wants;
}

bool WindowsScript::IsWantsToQuit() {
    return m_IsWantsToQuit();
}

void WindowsScript::SetIsWantsToQuit(bool value) {
    m_IsWantsToQuit() = value;
}

bool WindowsScript::WantsToQuit() {
    if (!m_IsWantsToQuit() && onReqQuitCallback)
        onReqQuitCallback();
    return m_IsWantsToQuit();
}

void WindowsScript::OnDestroy() {
    Utility::DestoryDelegate(onReqQuitCallback.Erased());
}

} // namespace Zor
