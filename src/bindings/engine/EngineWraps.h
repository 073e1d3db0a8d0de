#pragma once
// The engine classes the scripts see, in module Engine (our engine's own module name). Each
// registers its members in its Register function; the registration tree calls them in order.
#include "script/Registrar.h"

namespace Zor {

struct Engine_ObjectWrap {
    static void Register(script::Registrar& r);
};
struct Engine_GameObjectWrap {
    static void Register(script::Registrar& r);
};
struct Engine_ComponentWrap {
    static void Register(script::Registrar& r);
};
struct Engine_BehaviourWrap {
    static void Register(script::Registrar& r);
};
struct Engine_TransformWrap {
    static void Register(script::Registrar& r);
};
struct Engine_TimeWrap {
    static void Register(script::Registrar& r);
};
struct Engine_ApplicationWrap {
    static void Register(script::Registrar& r);
};
struct Engine_ScreenWrap {
    static void Register(script::Registrar& r);
};
struct Engine_KeyCodeWrap {
    static void Register(script::Registrar& r);
};
struct Engine_InputWrap {
    static void Register(script::Registrar& r);
};
struct Engine_LogWrap {
    static void Register(script::Registrar& r);
};
struct Engine_PlayerPrefsWrap {
    static void Register(script::Registrar& r);
};
// In the nested module Networking.
struct Engine_WebRequestWrap {
    static void Register(script::Registrar& r);
};

} // namespace Zor
