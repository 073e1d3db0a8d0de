#pragma once
// The stages of a scene switch that SceneLoadManager reports to the scripts.
#include "bindings/Callbacks.h"

#include <string_view>

namespace Zor {

enum class SceneLoadEvent : int {
    LastSceneUnloaded = 0,        // the previous scene's levels and bundle are released
    EmptySceneLoaded = 1,         // the world is in the scene "empty"
    SceneAssetBundleLoaded = 2,   // never sent
    SceneLoaded = 3,              // the target scene is in place (also sent when the switch failed)
    SceneDynamicLevelsLoaded = 4, // the streaming levels have settled
    SceneLoadFailed = 5,          // the switch failed (no bundle, a failed bundle, no such scene)
};

std::string_view EnumName(SceneLoadEvent e);

} // namespace Zor
