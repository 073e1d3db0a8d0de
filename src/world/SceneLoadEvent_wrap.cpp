// Zor.SceneLoadEvent for the scripts: the six stages (read-only) and IntToEnum.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "world/SceneLoadEvent.h"

namespace Zor {

void Zor_SceneLoadEventWrap::Register(script::Registrar& r) {
    Wrap::Enum<SceneLoadEvent>(r, "SceneLoadEvent")
        .Member("LastSceneUnloaded", SceneLoadEvent::LastSceneUnloaded)
        .Member("EmptySceneLoaded", SceneLoadEvent::EmptySceneLoaded)
        .Member("SceneAssetBundleLoaded", SceneLoadEvent::SceneAssetBundleLoaded)
        .Member("SceneLoaded", SceneLoadEvent::SceneLoaded)
        .Member("SceneDynamicLevelsLoaded", SceneLoadEvent::SceneDynamicLevelsLoaded)
        .Member("SceneLoadFailed", SceneLoadEvent::SceneLoadFailed);
}

} // namespace Zor
