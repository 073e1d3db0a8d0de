#include "world/SceneLoadEvent.h"

namespace Zor {

std::string_view EnumName(SceneLoadEvent e) {
    switch (e) {
    case SceneLoadEvent::LastSceneUnloaded:
        return "LastSceneUnloaded";
    case SceneLoadEvent::EmptySceneLoaded:
        return "EmptySceneLoaded";
    case SceneLoadEvent::SceneAssetBundleLoaded:
        return "SceneAssetBundleLoaded";
    case SceneLoadEvent::SceneLoaded:
        return "SceneLoaded";
    case SceneLoadEvent::SceneDynamicLevelsLoaded:
        return "SceneDynamicLevelsLoaded";
    case SceneLoadEvent::SceneLoadFailed:
        return "SceneLoadFailed";
    }
    return "Unknown";
}

} // namespace Zor
