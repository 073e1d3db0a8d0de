// Zor.BrowserMessager for the scripts, with its Zor.BrowserMessager.OnUrlChangeCallback.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "platform/BrowserMessager.h"

namespace Zor {

void Zor_BrowserMessagerWrap::Register(script::Registrar& r) {
    Wrap::Class<BrowserMessager, engine::Behaviour>(r, "BrowserMessager")
        .Method<&BrowserMessager::OpenWebUrl>("OpenWebUrl")
        .Method<&BrowserMessager::GoBack>("GoBack")
        .Method<&BrowserMessager::GoForward>("GoForward")
        .Method<&BrowserMessager::Refresh>("Refresh")
        .Eq()
        .ToString()
        .Property<&BrowserMessager::openUrl, &BrowserMessager::SetOpenUrl>("openUrl")
        .Var<&BrowserMessager::onUrlChangeCallback>("onUrlChangeCallback")
        .CallbackConstructor<Callbacks::BrowserMessager_OnUrlChangeCallback_Tag>("OnUrlChangeCallback");
}

} // namespace Zor
