// Zor.AppRoot for the scripts: the seven callback properties (their constructors are added to
// the class table by the registration tree). The shared read buffer stays with the host: a
// script that replaced it would break every later script read.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "core/app/AppRoot.h"

namespace Zor {

void Zor_AppRootWrap::Register(script::Registrar& r) {
    Wrap::Class<AppRoot, engine::Behaviour>(r, "AppRoot")
        .Eq()
        .ToString()
        .Var<&AppRoot::onInitCallback>("onInitCallback")
        .Var<&AppRoot::onStartCallback>("onStartCallback")
        .Var<&AppRoot::onUpdateCallback>("onUpdateCallback")
        .Var<&AppRoot::onLateUpdateCallback>("onLateUpdateCallback")
        .Var<&AppRoot::onFixedUpdateCallback>("onFixedUpdateCallback")
        .Var<&AppRoot::onDestroyCallback>("onDestroyCallback")
        .Var<&AppRoot::onApplicationFocusCallback>("onApplicationFocusCallback");
}

} // namespace Zor
