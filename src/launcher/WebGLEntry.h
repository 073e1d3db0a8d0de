#pragma once
// The first scene's start in the browser player that runs inside a messaging platform's mini-game
// environment, in place of the launcher's own start sequence:
//   1. GameEntry; the configuration and the asset-bundle manifest fetched into persistent storage;
//   2. StartMiniGame; once per device, when "UseMiniGame" is not "0", the pre-game mini game
//      "Main@minigame/main" (a template holding a LittleGameLoader) played to its end while the
//      launcher's object is activated;
//   3. EndMiniGame; the launcher's object activated, and once it says it may launch, its launch.
//
// The launcher's object starts inactive and its AppLauncher disabled, so that activating it runs
// only its creation step and this entry's launch is the only one.
//
// Every failure of the mini game (no template, a failed load, no loader in the template, a loader
// that fails or does not leave Loading within kMiniGameLoadSeconds) is LoadMiniGameFail and the
// start goes on to the launch; the device preference stays unset, so the next start tries again.
// A launcher that does not say it may launch within kWaitLauncherSeconds is launched anyway. A
// fetch that fails keeps the copy already in persistent storage.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>

namespace Zor {

class AppLauncher;

class WebGLEntry : public engine::Behaviour {
    ZOR_OBJECT(WebGLEntry, engine::Behaviour, "Zor.WebGLEntry")
public:
    static constexpr const char* MINI_GAME_ASSET_ID = "Main@minigame/main";
    static constexpr const char* kPlayMiniGameKey = "Play Mini Game";
    static constexpr const char* kMiniGameRunParams = "1|1|1";
    static constexpr float kMiniGameLoadSeconds = 60.0f;
    static constexpr float kWaitLauncherSeconds = 10.0f;

    engine::Ref<AppLauncher> launcher;

    void Start() override;

    engine::Routine CoStart();
    engine::Routine CoLoadManifest();
    engine::Routine CoLoadMiniGame();
    engine::Routine CoLauncher();
    // One packaged file fetched into the persistent root under its own name; on a failure the
    // error line is logged and the file there is left as it was.
    static engine::Routine CoExtractSingleFile(std::string fileName);

private:
    void ActivateLauncher();
};

} // namespace Zor
