#include "engine/world/SceneManager.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/SceneAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <vector>

namespace engine {

namespace {

std::vector<std::shared_ptr<SceneLoadOperation>>& Pending() {
    static std::vector<std::shared_ptr<SceneLoadOperation>> pending;
    return pending;
}

// The scene asset of that name among the loaded bundles; null for "empty" and unknown names.
SceneAsset* FindSceneAsset(std::string_view name) {
    for (AssetBundle* bundle : AssetBundle::GetAllLoadedAssetBundles()) {
        if (bundle->KindOf(name) == "scene") {
            if (auto* scene = bundle->LoadAsset<SceneAsset>(name)) {
                return scene;
            }
        }
    }
    return nullptr;
}

void LogUnknown(std::string_view name) {
    Log::Error("SceneManager: no scene named '{0}' is built in or in a loaded bundle", name);
}

// Replaces the loaded scenes by the named one; false when there is no such scene.
bool Activate(const std::string& name) {
    Engine* engine = Engine::Current();
    SceneAsset* scene = name == SceneManager::kEmptySceneName ? nullptr : FindSceneAsset(name);
    if (!engine || (!scene && name != SceneManager::kEmptySceneName)) {
        LogUnknown(name);
        return false;
    }
    engine->LoadScene(name);
    if (scene) {
        scene->Load();
    }
    return true;
}

} // namespace

std::string SceneManager::activeSceneName() {
    Engine* engine = Engine::Current();
    return engine ? engine->activeSceneName() : std::string();
}

bool SceneManager::Exists(std::string_view name) {
    return name == kEmptySceneName || FindSceneAsset(name) != nullptr;
}

bool SceneManager::LoadScene(const std::string& name) {
    return Activate(name);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>(name);
    if (!Exists(name)) {
        LogUnknown(name);
        op->done_ = op->failed_ = true;
        op->progress_ = 1.0f;
        return op;
    }
    Pending().push_back(op);
    return op;
}

void SceneManager::Advance() {
    auto due = Pending(); // activation builds objects, which may start further loads
    for (const auto& op : due) {
        if (++op->steps_ == 1) {
            op->progress_ = 0.5f;
            continue;
        }
        std::erase(Pending(), op);
        op->failed_ = !Activate(op->sceneName_);
        op->progress_ = 1.0f;
        op->done_ = true;
    }
}

void SceneManager::Reset() {
    Pending().clear();
}

} // namespace engine
