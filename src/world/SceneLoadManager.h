#pragma once
// Switches the world from one scene to another for the scripts, one switch at a time, and
// reports its progress (0 to 1) and stages (SceneLoadEvent) to two script callbacks. A switch
// passes through the scene "empty", loads the target scene from its bundle "scenes/<name>.ab",
// then builds the scene's streaming levels (SceneDynamicLevelInfoList on "scene_root") and waits
// for their first part loads. The multi-frame steps are routines of this component; its object
// must outlive scene loads. The last one made is Instance(). Main thread only.
//
// A failed switch (no bundle, a bundle that failed to load, no such scene in it) logs
// "SceneLoadManager:Load Scene Failed !!! No Such Scene !!! Scene Name = {0}", releases the
// bundle, leaves the world in "empty" (the current scene name is "empty" then, so the next switch
// to any scene really loads it), ends the switch (loading() false) and sends SceneLoaded, then
// SceneLoadFailed. `curLoadLevel` outside -1 .. the authored levels - 1 is stored as given and
// used clamped.
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "resources/AssetBundleLoadTask.h"
#include "world/SceneDynamicLevel.h"
#include "world/SceneDynamicLevelInfoList.h"
#include "world/SceneLoadEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Zor {

class SceneLoadManager : public engine::Behaviour {
    ZOR_OBJECT(SceneLoadManager, engine::Behaviour, "Zor.SceneLoadManager")
public:
    using OnSceneLoadedEventCallback = Zor::Callbacks::SceneLoadManager_OnSceneLoadedEventCallback;
    using OnSceneLoadProgressCallback = Zor::Callbacks::SceneLoadManager_OnSceneLoadProgressCallback;

    static constexpr const char* EMPTY_SCENE_NAME = "empty";
    static constexpr const char* kSceneRootName = "scene_root";
    static constexpr float kLevelsGraceSeconds = 0.2f;

    ~SceneLoadManager() override;

    static SceneLoadManager* Instance();
    // "scenes/<sceneName>.ab".
    static std::string SceneNameToAssetBundleName(const std::string& sceneName);

    // Starts a switch, or refuses it (logged) while one is under way.
    void StartLoadScene(const std::string& sceneName);

    int curLoadLevel() const { return _curLoadLevel; }
    // Stores the level and adds or removes built levels to match.
    void SetCurLoadLevel(int level);

    bool loading() const { return _loading; }
    const std::string& sceneName() const { return _sceneName; }
    float progress() const { return _progress; }
    int builtLevelCount() const { return static_cast<int>(_sceneLevelList.size()); }
    const SceneDynamicLevel& builtLevel(int level) const {
        return *_sceneLevelList.at(static_cast<std::size_t>(level));
    }

    void Awake() override;
    // Releases both callbacks' script functions.
    void OnDestroy() override;

    OnSceneLoadedEventCallback onSceneLoadedEventCallback;
    OnSceneLoadProgressCallback onSceneLoadProgressCallback;

private:
    engine::Routine CoLoadSceneAndLevels(std::string sceneName, int serial);
    engine::Routine CoLoadSceneAssetBundle();
    engine::Routine CoLoadScene();
    engine::Routine CoLoadDynamicLevels();
    void UnloadLastScene();
    void LoadEmptyScene();
    void UnloadSceneLevels();
    void CreateDynamicLevels();
    void AddSingleLevel(int lvl);
    void OnCurLoadLevelChanged();
    // The highest level to build: curLoadLevel within -1 .. the authored levels - 1.
    int EffectiveLoadLevel() const;
    void FailSwitch();
    void SetCullingEnabled(bool enabled);
    void SetProgress(float progress);
    void Send(SceneLoadEvent loadEvent);

    std::shared_ptr<AssetBundleLoadTask> _assetBundleTask;
    bool _loading = false;
    bool _failed = false;
    int _switchSerial = 0;
    std::string _sceneName;
    float _progress = 0.0f;
    std::vector<std::unique_ptr<SceneDynamicLevel>> _sceneLevelList;
    int _curLoadLevel = SceneDynamicLevelInfo::LEVEL_COUNT - 1;
    engine::Ref<SceneDynamicLevelInfoList> _levelInfoList;
};

} // namespace Zor
