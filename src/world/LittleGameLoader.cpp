#include "world/LittleGameLoader.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "resources/AssetLoadManager.h"

namespace Zor {

std::string_view EnumName(LittleGameLoaderState state) {
    switch (state) {
    case LittleGameLoaderState::None:
        return "None";
    case LittleGameLoaderState::Loading:
        return "Loading";
    case LittleGameLoaderState::gaming:
        return "gaming";
    case LittleGameLoaderState::Over:
        return "Over";
    case LittleGameLoaderState::Failed:
        return "Failed";
    }
    return "Unknown";
}

void LittleGameLoader::Awake() {
    Assets();
}

AssetLoadManager& LittleGameLoader::Assets() {
    if (!_assetLoadManager)
        _assetLoadManager = &AssetLoadManager::Instance();
    return *_assetLoadManager;
}

void LittleGameLoader::Start() {
    if (_autoLoad)
        LoadGame();
}

void LittleGameLoader::Update() {
    if (!_assetTask || !Assets().IsLoadTaskDone(_assetTask))
        return;
    const std::shared_ptr<AssetLoadTask> task = std::move(_assetTask);
    auto* original = dynamic_cast<const engine::ObjectTemplate*>(task->asset.get());
    if (!original) {
        engine::Log::Error("LittleGame Load Failed!!assetId = {0}, err = {1}", _gameAssetId,
                           task->errorStr.value_or("not an object template"));
        UnLoadGame();
        _state = LittleGameLoaderState::Failed;
        return;
    }
    engine::GameObject* go = engine::Instantiate(original, transform());
    _littleGameObj = go;
    go->SetActive(true);
    GameStart();
}

void LittleGameLoader::OnDestroy() {
    // The instance goes with this object; the asset reference is given back.
    if (_assetTask || _littleGameObj)
        UnLoadGame();
}

void LittleGameLoader::LoadGame() {
    if (_gameAssetId.empty())
        return;
    UnLoadGame();
    _state = LittleGameLoaderState::Loading;
    _assetTask = Assets().LoadAsset<engine::ObjectTemplate>(_gameAssetId);
}

void LittleGameLoader::GameStart() {
    engine::GameObject* go = _littleGameObj.get();
    if (!go)
        return;
    auto* launcher = go->GetComponent<LittleGame::LittleGameLauncher>();
    if (!launcher) {
        engine::Log::Error("LittleGame Have not <LittleGameLauncher> cmp, please check!!!");
        _state = LittleGameLoaderState::Failed;
        return;
    }
    _state = LittleGameLoaderState::gaming;
    launcher->GameOpen(LittleGame::OnGameOverCallback::Bind<&LittleGameLoader::OnGameOver>(this), _runParams);
}

void LittleGameLoader::UnLoadGame() {
    if (_gameAssetId.empty())
        return;
    Assets().UnloadAsset(_gameAssetId);
    _assetTask = nullptr;
    if (engine::GameObject* go = _littleGameObj.get())
        engine::Object::Destroy(go);
    _littleGameObj.reset();
}

void LittleGameLoader::OnGameOver(const std::string&) {
    UnLoadGame();
    _state = LittleGameLoaderState::Over;
}

} // namespace Zor
