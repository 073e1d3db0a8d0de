#include "launcher/WebGLEntry.h"

#include "core/config/AppConfigKey.h"
#include "core/config/AppConst.h"
#include "core/util/Utility.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/web/WebRequest.h"
#include "launcher/AppLauncher.h"
#include "launcher/CheckedDownloadHandler.h"
#include "platform/ReportType.h"
#include "platform/VemoReportOper.h"
#include "resources/AssetLoadManager.h"
#include "world/LittleGameLoader.h"

namespace Zor {

namespace {

void Report(int eventID) {
    VemoReportOper::ReportWxCustomData(eventID);
}

// The unscaled time `seconds` from now: the end of a bounded wait.
float Deadline(float seconds) {
    return engine::Time::unscaledTime() + seconds;
}
bool Before(float deadline) {
    return engine::Time::unscaledTime() < deadline;
}

} // namespace

void WebGLEntry::Start() {
    StartCoroutine(CoStart());
}

engine::Routine WebGLEntry::CoStart() {
    Report(WxCustomEventType::GameEntry);
    co_await CoLoadManifest();
    Report(WxCustomEventType::StartMiniGame);
    co_await CoLoadMiniGame();
    Report(WxCustomEventType::EndMiniGame);
    co_await CoLauncher();
}

engine::Routine WebGLEntry::CoLoadManifest() {
    const AppConst& app = AppConst::Get();
    if (app.DebugMode)
        co_return;
    co_await CoExtractSingleFile(app.AppConfigFileName);
    co_await CoExtractSingleFile(app.AssetBundleManifestName);
    // The configuration read from here on is the one just fetched (or the cached one).
    Utility::ReloadAppConfig();
}

engine::Routine WebGLEntry::CoExtractSingleFile(std::string fileName) {
    const std::string source = Utility::CombinePath(engine::Application::streamingAssetsPath(), fileName);
    const std::string target = Utility::CombinePath(Utility::GetRuntimePersistentDataPath(), fileName);
    auto request = engine::WebRequest::Get(source + "?random=" + std::to_string(Utility::TickCount()));
    // The body goes to "<target>.download" and replaces the target only once it arrived whole.
    request->SetDownloadHandler(std::make_unique<CheckedDownloadHandler>(target, std::nullopt));
    co_await request->SendWebRequest();
    if (request->isNetworkError() || request->isHttpError()) {
        engine::Log::Error("WebGLEntry:Download File Failed!!url = {0}, savePath = {1}\uFF0C err = {2}",
                           source, target, request->error());
        co_return;
    }
    request->Dispose();
}

engine::Routine WebGLEntry::CoLoadMiniGame() {
    if (AppConst::Get().DebugMode || Utility::ReadAppConfig(AppConfigKey::UseMiniGame, "0") == "0" ||
        engine::PlayerPrefs::GetInt(kPlayMiniGameKey, 0) == 1)
        co_return;

    Report(WxCustomEventType::LoadingMiniGame);
    AssetLoadManager& assets = AssetLoadManager::Instance();
    std::shared_ptr<AssetLoadTask> task = assets.LoadAsset<engine::ObjectTemplate>(MINI_GAME_ASSET_ID);
    // The waits here poll frame by frame in loops of their own (no wait objects with captured
    // state: GCC 12 may destroy such a temporary of a co_await twice).
    while (!assets.IsLoadTaskDone(task))
        co_await engine::NextFrame{};
    auto* original = dynamic_cast<const engine::ObjectTemplate*>(task->asset.get());
    if (!original) {
        Report(WxCustomEventType::LoadMiniGameFail);
        if (!task->assetBundleTask)
            engine::Log::Error("Load minigame Failed !!! No Such ab !!!");
        else
            engine::Log::Error("Load minigame Failed !!! {0}: {1}", MINI_GAME_ASSET_ID,
                               task->errorStr.value_or("not an object template"));
        assets.UnloadAsset(MINI_GAME_ASSET_ID);
        co_return;
    }

    engine::Ref<engine::GameObject> instance = engine::Instantiate(original, transform());
    instance->SetActive(true);
    engine::Ref<LittleGameLoader> loader = instance->GetComponentInChildren<LittleGameLoader>(true);
    if (!loader) {
        Report(WxCustomEventType::LoadMiniGameFail);
        engine::Log::Error("MiniGame Have not <LittleGameLoader> cmp, please check!!!");
        co_return;
    }
    loader->SetRunParams(kMiniGameRunParams);
    loader->LoadGame();

    auto state = [loader] {
        return loader ? loader->state() : LittleGameLoaderState::Failed;
    };
    const float loadDeadline = Deadline(kMiniGameLoadSeconds);
    while (state() == LittleGameLoaderState::Loading && Before(loadDeadline))
        co_await engine::NextFrame{};
    const bool inTime = state() != LittleGameLoaderState::Loading;
    if (state() != LittleGameLoaderState::gaming && state() != LittleGameLoaderState::Over) {
        Report(WxCustomEventType::LoadMiniGameFail);
        engine::Log::Error("Load minigame Failed !!! state = {0}{1}", EnumName(state()),
                           inTime ? "" : ", the load took too long");
        if (loader && !inTime)
            loader->UnLoadGame();
        co_return;
    }
    Report(WxCustomEventType::LoadMiniGameSucc);
    ActivateLauncher();

    // The player plays: no time limit.
    while (state() == LittleGameLoaderState::gaming || state() == LittleGameLoaderState::Loading)
        co_await engine::NextFrame{};
    if (state() != LittleGameLoaderState::Over)
        co_return;
    Report(WxCustomEventType::WinMiniGame);
    if (instance)
        instance->SetActive(false);
    engine::PlayerPrefs::SetInt(kPlayMiniGameKey, 1);
    assets.UnloadAsset(MINI_GAME_ASSET_ID);
    co_await engine::NextFrame{};
}

void WebGLEntry::ActivateLauncher() {
    if (launcher)
        launcher->gameObject()->SetActive(true);
}

engine::Routine WebGLEntry::CoLauncher() {
    if (!launcher) {
        engine::Log::Error("WebGLEntry:No Launcher!!");
        co_return;
    }
    ActivateLauncher();
    engine::Ref<AppLauncher> target = launcher;
    const float deadline = Deadline(kWaitLauncherSeconds);
    while (target && !target->IsWaitLauncher() && Before(deadline))
        co_await engine::NextFrame{};
    if (!target)
        co_return;
    if (!target->IsWaitLauncher())
        engine::Log::Error("WebGLEntry:Launcher Not Ready!!waited {0} seconds, launching",
                           kWaitLauncherSeconds);
    co_await target->CoLaunch();
    engine::Log::Info("Load Launcher Scene success !!!");
}

} // namespace Zor
