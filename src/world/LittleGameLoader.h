#pragma once
// Loads a mini game (an object template shipped as an asset, its root carrying
// LittleGame::LittleGameLauncher) by asset id, instances it under its own object, opens it with
// its run parameters and unloads it when the game is over.
//
//   None -> Loading (LoadGame) -> gaming (launcher found and opened) -> Over (game over, instance
//   destroyed, asset released); LoadGame from any state starts again from Loading.
//
// A load that ends without an asset, and a game whose root has no launcher, end in Failed, from
// which LoadGame can start again (the instance of a game without a launcher stays in place), so a
// caller that waits while the state is Loading always gets an answer.
#include "core/components/LittleGameLauncher.h"
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"

#include <memory>
#include <string>
#include <string_view>

namespace Zor {

class AssetLoadManager;
class AssetLoadTask;

enum class LittleGameLoaderState : int { None = 0, Loading = 1, gaming = 2, Over = 3, Failed = 4 };
std::string_view EnumName(LittleGameLoaderState state);

class LittleGameLoader : public engine::Behaviour {
    ZOR_OBJECT(LittleGameLoader, engine::Behaviour, "Zor.LittleGameLoader")
public:
    const std::string& gameAssetId() const { return _gameAssetId; }
    void SetGameAssetId(std::string id) { _gameAssetId = std::move(id); }
    bool autoLoad() const { return _autoLoad; }
    void SetAutoLoad(bool autoLoad) { _autoLoad = autoLoad; }
    const std::string& runParams() const { return _runParams; }
    void SetRunParams(std::string params) { _runParams = std::move(params); }
    LittleGameLoaderState state() const { return _state; }
    // The game's instance, or null.
    engine::GameObject* littleGameObj() const { return _littleGameObj.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void LoadGame();
    void GameStart();
    void UnLoadGame();

    static void DeclareFields(engine::SerializedFields::Declarer<LittleGameLoader>& f) {
        f.Field("_gameAssetId", &LittleGameLoader::_gameAssetId)
            .Field("_autoLoad", &LittleGameLoader::_autoLoad)
            .Field("_runParams", &LittleGameLoader::_runParams);
    }

private:
    void OnGameOver(const std::string& result);
    // The asset loader, taken at creation (or at the first use by a loader not created yet).
    AssetLoadManager& Assets();

    std::string _gameAssetId;
    bool _autoLoad = false;
    std::string _runParams;
    LittleGameLoaderState _state = LittleGameLoaderState::None;
    engine::Ref<engine::GameObject> _littleGameObj;
    std::shared_ptr<AssetLoadTask> _assetTask;
    AssetLoadManager* _assetLoadManager = nullptr;
};

} // namespace Zor
