#pragma once
// Scenes by name, in single mode: loading a scene destroys every scene object that is not kept
// across scene loads (Object::DontDestroyOnLoad) and builds the scene's objects; the scene then
// is the active one (Engine::activeSceneName).
//
// A scene is the built-in "empty" (no objects), or else a scene asset of that name (bundle kind
// "scene", docs/bundles.md) in one of the loaded bundles, in the order the bundles were loaded.
// An unknown name is an error line, never a crash: LoadScene answers false and changes nothing,
// LoadSceneAsync gives an operation that is done and failed. Main thread only.
#include "engine/world/SceneLoadOperation.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SceneManager {
public:
    static constexpr std::string_view kEmptySceneName = "empty";

    static std::string activeSceneName();
    // Whether a scene of that name can be loaded now.
    static bool Exists(std::string_view name);

    // Takes effect at once: the old objects are gone and the new ones built before it returns.
    static bool LoadScene(const std::string& name);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);

    // Frame side: advances the pending operations (EarlyUpdate, engine module "world").
    static void Advance();
    // Drops the pending operations (engine shut-down).
    static void Reset();
};

} // namespace engine
