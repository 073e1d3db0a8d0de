#include "world/SceneLoadManager.h"

#include "core/util/Utility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/world/SceneManager.h"
#include "resources/AssetBundleLoadManager.h"
#include "world/CullingManager.h"

#include <algorithm>

namespace Zor {

namespace {

engine::Ref<SceneLoadManager>& TheInstance() {
    static engine::Ref<SceneLoadManager> instance;
    return instance;
}

// Ends the switch it belongs to however its routine ends (done, failed, stopped, thrown), unless
// a newer switch has started meanwhile.
class SwitchEnd {
public:
    SwitchEnd(SceneLoadManager* manager, bool& loading, const int& current, int serial)
        : manager_(manager), loading_(loading), current_(current), serial_(serial) {}
    ~SwitchEnd() {
        if (manager_ && current_ == serial_) {
            loading_ = false;
        }
    }
    SwitchEnd(const SwitchEnd&) = delete;
    SwitchEnd& operator=(const SwitchEnd&) = delete;

private:
    engine::Ref<SceneLoadManager> manager_;
    bool& loading_;
    const int& current_;
    int serial_;
};

} // namespace

SceneLoadManager::~SceneLoadManager() {
    UnloadSceneLevels();
}

SceneLoadManager* SceneLoadManager::Instance() {
    return TheInstance().get();
}

std::string SceneLoadManager::SceneNameToAssetBundleName(const std::string& sceneName) {
    return "scenes/" + sceneName + ".ab";
}

void SceneLoadManager::Awake() {
    TheInstance() = this;
}

void SceneLoadManager::OnDestroy() {
    UnloadSceneLevels();
    if (_assetBundleTask) {
        AssetBundleLoadManager::Instance().UnloadAssetBundle(_assetBundleTask);
        _assetBundleTask = nullptr;
    }
    Utility::DestoryDelegate(onSceneLoadedEventCallback.Erased());
    Utility::DestoryDelegate(onSceneLoadProgressCallback.Erased());
}

void SceneLoadManager::StartLoadScene(const std::string& sceneName) {
    if (_loading) {
        engine::Log::Error("SceneLoadManager:Another Scene Is In Loading!!! New Is {0}!!In Loading Is{1}",
                           sceneName, _sceneName);
        return;
    }
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        engine::Log::Error("SceneLoadManager:StartLoadScene needs an active object!!Scene Name = {0}",
                           sceneName);
        return;
    }
    _loading = true;
    _failed = false;
    StartCoroutine(CoLoadSceneAndLevels(sceneName, ++_switchSerial));
}

void SceneLoadManager::SetCurLoadLevel(int level) {
    _curLoadLevel = level;
    OnCurLoadLevelChanged();
}

engine::Routine SceneLoadManager::CoLoadSceneAndLevels(std::string sceneName, int serial) {
    SwitchEnd end(this, _loading, _switchSerial, serial);
    SetCullingEnabled(false);
    if (sceneName == _sceneName) {
        UnloadSceneLevels();
        Send(SceneLoadEvent::LastSceneUnloaded);
        Send(SceneLoadEvent::EmptySceneLoaded);
        Send(SceneLoadEvent::SceneLoaded);
        CreateDynamicLevels();
        co_await CoLoadDynamicLevels();
        co_return;
    }
    SetProgress(0.0f);
    co_await engine::NextFrame{};
    UnloadLastScene();
    _sceneName = sceneName;
    LoadEmptyScene();
    if (sceneName == EMPTY_SCENE_NAME) {
        Send(SceneLoadEvent::SceneLoaded);
        CreateDynamicLevels();
        co_await CoLoadDynamicLevels();
        co_return;
    }
    co_await CoLoadSceneAssetBundle();
    if (!_failed) {
        co_await CoLoadScene();
    }
    if (_failed) {
        FailSwitch();
        co_return;
    }
    CreateDynamicLevels();
    co_await CoLoadDynamicLevels();
}

engine::Routine SceneLoadManager::CoLoadSceneAssetBundle() {
    AssetBundleLoadManager& bundles = AssetBundleLoadManager::Instance();
    _assetBundleTask = bundles.LoadAssetBundle(SceneNameToAssetBundleName(_sceneName));
    if (!_assetBundleTask) {
        _failed = true;
        co_return;
    }
    const std::shared_ptr<AssetBundleLoadTask> task = _assetBundleTask;
    while (!bundles.IsLoadTaskDone(task)) {
        SetProgress(engine::Mathf::Lerp(_progress, 0.2f, engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
    if (!task->assetBundle) {
        _failed = true; // the bundle task ended with an error
        co_return;
    }
    SetProgress(0.2f);
}

engine::Routine SceneLoadManager::CoLoadScene() {
    const std::shared_ptr<engine::SceneLoadOperation> op = engine::SceneManager::LoadSceneAsync(_sceneName);
    while (!op->isDone()) {
        SetProgress(0.2f + 0.25f * op->progress());
        co_await engine::NextFrame{};
    }
    if (op->failed()) {
        _failed = true;
        co_return;
    }
    SetProgress(0.45f);
    Send(SceneLoadEvent::SceneLoaded);
}

engine::Routine SceneLoadManager::CoLoadDynamicLevels() {
    if (!_levelInfoList) {
        SetProgress(1.0f);
        co_await engine::NextFrame{};
        Send(SceneLoadEvent::SceneDynamicLevelsLoaded);
        co_return;
    }
    co_await engine::NextFrame{};
    SetCullingEnabled(true);
    float grace = kLevelsGraceSeconds;
    while (SceneDynamicNode::loadingCount <= 0 && grace > 0.0f) {
        SetProgress(engine::Mathf::Lerp(_progress, 1.0f, engine::Time::deltaTime()));
        grace -= engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    while (SceneDynamicNode::loadingCount > 0) {
        SetProgress(engine::Mathf::Lerp(_progress, 1.0f, engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
    SetProgress(1.0f);
    co_await engine::NextFrame{};
    Send(SceneLoadEvent::SceneDynamicLevelsLoaded);
}

void SceneLoadManager::FailSwitch() {
    engine::Log::Error("SceneLoadManager:Load Scene Failed !!! No Such Scene !!! Scene Name = {0}",
                       _sceneName);
    if (_assetBundleTask) {
        AssetBundleLoadManager::Instance().UnloadAssetBundle(_assetBundleTask);
        _assetBundleTask = nullptr;
    }
    _sceneName = EMPTY_SCENE_NAME;
    _loading = false;
    Send(SceneLoadEvent::SceneLoaded);
    Send(SceneLoadEvent::SceneLoadFailed);
}

void SceneLoadManager::UnloadLastScene() {
    UnloadSceneLevels();
    if (_assetBundleTask) {
        AssetBundleLoadManager::Instance().UnloadAssetBundle(_assetBundleTask);
        _assetBundleTask = nullptr;
    }
    Send(SceneLoadEvent::LastSceneUnloaded);
}

void SceneLoadManager::LoadEmptyScene() {
    engine::SceneManager::LoadScene(EMPTY_SCENE_NAME);
    SetProgress(0.1f);
    Send(SceneLoadEvent::EmptySceneLoaded);
}

void SceneLoadManager::UnloadSceneLevels() {
    for (auto& level : _sceneLevelList) {
        level->Clear();
    }
    _sceneLevelList.clear();
    _levelInfoList = nullptr;
}

void SceneLoadManager::CreateDynamicLevels() {
    if (engine::GameObject* root = engine::GameObject::Find(kSceneRootName)) {
        _levelInfoList = root->GetComponent<SceneDynamicLevelInfoList>();
    }
    if (!_levelInfoList) {
        return;
    }
    for (int lvl = 0, top = EffectiveLoadLevel(); lvl <= top; ++lvl) {
        AddSingleLevel(lvl);
    }
}

void SceneLoadManager::AddSingleLevel(int lvl) {
    auto level = std::make_unique<SceneDynamicLevel>();
    for (const SceneDynamicNodeInfo& info : _levelInfoList->GetSceneLevelInfo(lvl).nodeInfoList) {
        auto node = std::make_unique<SceneDynamicNode>(info, lvl);
        node->StartCulling();
        level->AddNode(std::move(node));
    }
    _sceneLevelList.push_back(std::move(level));
}

int SceneLoadManager::EffectiveLoadLevel() const {
    const SceneDynamicLevelInfoList* list = _levelInfoList.get();
    const int authored = list ? list->levelCount() : 0;
    return std::clamp(_curLoadLevel, -1, authored - 1);
}

void SceneLoadManager::OnCurLoadLevelChanged() {
    if (!_levelInfoList) {
        return;
    }
    const int top = EffectiveLoadLevel();
    while (builtLevelCount() <= top) {
        AddSingleLevel(builtLevelCount());
    }
    while (builtLevelCount() > top + 1) {
        _sceneLevelList.back()->Clear();
        _sceneLevelList.pop_back();
    }
}

void SceneLoadManager::SetCullingEnabled(bool enabled) {
    if (CullingManager* culling = CullingManager::Instance()) {
        culling->SetEnabled(enabled);
    }
}

void SceneLoadManager::SetProgress(float progress) {
    _progress = progress;
    if (onSceneLoadProgressCallback) {
        onSceneLoadProgressCallback(progress);
    }
}

void SceneLoadManager::Send(SceneLoadEvent loadEvent) {
    if (onSceneLoadedEventCallback) {
        onSceneLoadedEventCallback(loadEvent);
    }
}

} // namespace Zor
