// Zor.SceneLoadManager for the scripts, with its two nested callback constructors. The streaming
// classes are not visible to scripts.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "world/SceneLoadManager.h"

namespace Zor {

namespace {
SceneLoadManager* TheInstance() {
    return SceneLoadManager::Instance();
}
} // namespace

void Zor_SceneLoadManagerWrap::Register(script::Registrar& r) {
    using SLM = SceneLoadManager;
    Wrap::Class<SLM, engine::Behaviour>(r, "SceneLoadManager")
        .Method<&TheInstance>("Instance")
        .Method<&SLM::StartLoadScene>("StartLoadScene")
        .Eq()
        .ToString()
        .Var<&SLM::onSceneLoadedEventCallback>("onSceneLoadedEventCallback")
        .Var<&SLM::onSceneLoadProgressCallback>("onSceneLoadProgressCallback")
        .Property<&SLM::curLoadLevel, &SLM::SetCurLoadLevel>("curLoadLevel")
        .CallbackConstructor<Callbacks::SceneLoadManager_OnSceneLoadProgressCallback_Tag>(
            "OnSceneLoadProgressCallback")
        .CallbackConstructor<Callbacks::SceneLoadManager_OnSceneLoadedEventCallback_Tag>(
            "OnSceneLoadedEventCallback");
}

} // namespace Zor
