// AppLauncher: creation, the loading panel, the start routine, the quit box and the launch.
#include "launcher/AppLauncher.h"

#include "core/app/AppRoot.h"
#include "core/util/Utility.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/CrashReportSetup.h"
#include "platform/SDKAdapter.h"

namespace Zor {

void AppLauncher::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    engine::Log::SetFilter(engine::LogType::Log);
    // This engine has no late-bound sprite atlases to turn away; the loading panel is set up by
    // whoever plugs it in.
    engine::Screen::SetSleepTimeout(kSleepNever);
}

void AppLauncher::Start() {
    StartCoroutine(CoStart());
}

void AppLauncher::OnDestroy() {
    engine::Screen::SetSleepTimeout(kSleepSystemSetting);
}

void AppLauncher::SetProgress(float progress) {
    if (_loadingPanel)
        _loadingPanel->SetSliderValue(kProgressSlider, progress);
    for (const auto& sink : _statusSinks)
        sink->SetProgress(progress);
}

void AppLauncher::SetMessageText(const std::string& text) {
    if (_loadingPanel)
        _loadingPanel->SetText(kMessageText, text);
    for (const auto& sink : _statusSinks)
        sink->SetMessageText(text);
}

engine::Routine AppLauncher::CoStart() {
    SetProgress(0);
    co_await CoExtractResources();
    if (_quitting || (_afterExtraction && !_afterExtraction()))
        co_return;
    co_await CoUpdateResources();
    if (_quitting)
        co_return;
    co_await CoLaunch();
}

engine::Routine AppLauncher::CoAsk(std::string title, std::string msg, std::string okText,
                                   std::optional<std::string> cancelText, AppMsgBoxOption* answer) {
    if (!_msgBox) {
        engine::Log::Error("AppLauncher:No Message Box!!title = {0}, msg = {1}", title, msg);
        *answer = AppMsgBoxOption::OK;
        co_return;
    }
    std::shared_ptr<LauncherMessageBox> box = _msgBox;
    co_await box->ShowMessage(title, msg, okText, cancelText);
    *answer = box->GetLastOption();
}

engine::Routine AppLauncher::CoEndApplication() {
    _quitting = true;
    Utility::Quit();
    co_await engine::WaitForSeconds{1000};
}

engine::Routine AppLauncher::CoShowQuitMessage(std::string title, std::string msg) {
    AppMsgBoxOption answer = AppMsgBoxOption::OK;
    co_await CoAsk(std::move(title), std::move(msg), "OK", std::nullopt, &answer);
    co_await CoEndApplication();
}

engine::Routine AppLauncher::CoLaunch() {
    SetMessageText(GetLangString(StringDefs::LAUNCHING));
    SetProgress(1);
    // A frame of its own for the text, whichever phase of the frame this runs in: a routine that
    // began in this frame's start step would otherwise resume before the frame is drawn.
    const std::int64_t frame = engine::Time::frameCount();
    co_await engine::WaitUntil{[frame] {
        return engine::Time::frameCount() > frame;
    }};
    engine::GameObject* go = gameObject();
    go->AddComponent<VEMO::SDKAdapter>();
    go->AddComponent<AppRoot>();
    go->AddComponent<CrashReportSetup>();
}

} // namespace Zor
