#include "Player.h"

#include "ConsoleBoxPanel.h"
#include "ConsoleStatus.h"
#include "HostServices.h"
#include "InputScript.h"
#include "Screenshot.h"

#include "core/app/AppRoot.h"
#include "core/config/AppConst.h"
#include "core/script/LuaScriptManager.h"
#include "core/util/Utility.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "launcher/AppLauncher.h"
#include "launcher/AppMsgBox.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

namespace zorplayer {

namespace fs = std::filesystem;

namespace {

std::atomic<engine::Engine*> g_engine{nullptr};
std::atomic<bool> g_stopped{false};

std::optional<engine::LogType> ParseLogLevel(const std::string& level) {
    struct Level {
        const char* name;
        engine::LogType type;
    } levels[] = {{"log", engine::LogType::Log},
                  {"warning", engine::LogType::Warning},
                  {"error", engine::LogType::Error},
                  {"exception", engine::LogType::Exception}};
    for (const auto& l : levels)
        if (level == l.name)
            return l.type;
    return std::nullopt;
}

// The platform named on the command line, with whether it is the editor.
std::optional<std::pair<engine::RuntimePlatform, bool>> ParsePlatform(const std::string& name) {
    using P = engine::RuntimePlatform;
    struct Named {
        const char* name;
        P platform;
        bool editor;
    } platforms[] = {{"linux", P::LinuxPlayer, false},
                     {"android", P::Android, false},
                     {"ios", P::IPhonePlayer, false},
                     {"windows", P::WindowsPlayer, false},
                     {"editor", P::WindowsEditor, true}};
    for (const auto& p : platforms)
        if (name == p.name)
            return std::pair{p.platform, p.editor};
    return std::nullopt;
}

// Settings given as key=value: whether each one reads so (a message on `err` otherwise).
bool CheckSettings(const std::vector<std::string>& settings, std::ostream& err) {
    for (const std::string& s : settings) {
        auto eq = s.find('=');
        if (eq == std::string::npos || eq == 0) {
            err << "zor-player: a setting must read key=value, not '" << s << "'\n";
            return false;
        }
    }
    return true;
}

// Writes the settings into config.ini; false, with a message, for one that did not reach the file.
bool ApplySettings(const std::vector<std::string>& settings, std::ostream& err) {
    for (const std::string& s : settings) {
        auto eq = s.find('=');
        if (!Zor::Utility::WriteAppConfig(s.substr(0, eq), s.substr(eq + 1))) {
            err << "zor-player: the setting '" << s << "' was not saved to config.ini (see the log)\n";
            return false;
        }
    }
    return true;
}

// Remembers the first exception logged by the application root's first frame (the require of
// "main").
class StartFailureWatch {
public:
    StartFailureWatch() {
        id_ = engine::Log::AddListener(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Exception && message.starts_with("AppRoot.Start") &&
                    failure_.empty())
                    failure_ = message;
            });
    }
    ~StartFailureWatch() { engine::Log::RemoveListener(id_); }
    const std::string& failure() const { return failure_; }

private:
    int id_;
    std::string failure_;
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The replayed input and the screenshot, hooked into the engine's frames.
class FrameDriver {
public:
    FrameDriver(std::optional<InputScript> input, fs::path screenshot, long long screenshotFrame)
        : input_(std::move(input)), screenshot_(std::move(screenshot)), screenshotFrame_(screenshotFrame) {}

    // Feeds what is due before the first frame and hooks the end of every frame.
    void Attach(engine::Engine& engine) {
        Feed();
        engine.AddPhaseHook(engine::FramePhase::EndOfFrame, [this] {
            if (!screenshot_.empty() && screenshotFrame_ > 0 &&
                engine::Time::frameCount() == screenshotFrame_) {
                Shoot();
            }
            Feed(); // between this frame and the next
        });
    }
    // After the last frame: the screenshot of the last frame when no frame was named. Returns
    // false, with the reason on `err`, when a screenshot was asked for and not written.
    bool Finish(std::ostream& err) {
        if (!screenshot_.empty() && !shot_ && error_.empty()) {
            if (screenshotFrame_ > 0) {
                error_ = "frame " + std::to_string(screenshotFrame_) + " was never drawn (the game ran " +
                         std::to_string(engine::Time::frameCount()) + ")";
            } else {
                Shoot();
            }
        }
        if (!error_.empty()) {
            err << "zor-player: no screenshot written: " << error_ << "\n";
            return false;
        }
        return true;
    }

private:
    void Feed() {
        if (input_) {
            input_->FeedUntil(engine::Time::unscaledTime());
        }
    }
    void Shoot() { shot_ = WriteScreenshot(screenshot_, error_); }

    std::optional<InputScript> input_;
    fs::path screenshot_;
    long long screenshotFrame_;
    bool shot_ = false;
    std::string error_;
};

} // namespace

void Stop() {
    g_stopped = true;
    if (engine::Engine* e = g_engine.load())
        e->RequestStop();
}

int Run(const PlayerOptions& options, std::ostream& out, bool outIsTerminal, std::ostream& err) {
    const auto started = std::chrono::steady_clock::now();
    auto level = ParseLogLevel(options.logLevel);
    if (!level) {
        err << "zor-player: unknown log level '" << options.logLevel
            << "' (log, warning, error, exception)\n";
        return kExitUsage;
    }
    auto platform = ParsePlatform(options.platform);
    if (!platform) {
        err << "zor-player: unknown platform '" << options.platform
            << "' (linux, android, ios, windows, editor)\n";
        return kExitUsage;
    }
    if (!CheckSettings(options.settings, err))
        return kExitUsage;
    std::error_code ec;
    // Paths given on the command line are relative to where the player was started.
    const fs::path screenshot =
        options.screenshotFile.empty() ? fs::path() : fs::absolute(options.screenshotFile, ec);
    std::optional<InputScript> input;
    if (!options.inputFile.empty()) {
        std::string error;
        input = InputScript::Load(fs::absolute(options.inputFile, ec).string(), error);
        if (!input) {
            err << "zor-player: " << error << "\n";
            return kExitInputFailed;
        }
    }
    fs::path game = fs::absolute(options.gameFolder, ec);
    if (ec || !fs::is_directory(game)) {
        err << "zor-player: no game folder at '" << options.gameFolder << "'\n";
        return kExitStartupFailed;
    }

    // The desktop persistent root is "PersistentData" under the current directory; scripts' own
    // relative paths (io, lsqlite3) resolve there too.
    fs::current_path(game, ec);
    if (ec) {
        err << "zor-player: cannot enter the game folder '" << game.string() << "': " << ec.message() << "\n";
        return kExitStartupFailed;
    }
    engine::Platform::Reset(game.lexically_normal().string());
    engine::PlatformSettings& settings = engine::Platform::Settings();
    settings.platform = platform->first;
    settings.isEditor = platform->second;
    settings.isDevelopmentBuild = options.developmentBuild;
    settings.targetFrameRate = options.frameRate;
    if (!options.packaged.empty())
        settings.streamingAssetsPath = options.packaged;
    if (!options.persistentDataPath.empty())
        settings.persistentDataPath = fs::absolute(options.persistentDataPath).lexically_normal().string();
    Zor::AppConst::Get().DebugMode = options.debugMode;
    engine::Log::SetFilter(*level);

    InstallHostServices();
    engine::Engine engine;
    g_engine = &engine;
    struct Unpublish {
        ~Unpublish() { g_engine = nullptr; }
    } unpublish;
    if (g_stopped)
        return kExitOk;

    FrameDriver driver(std::move(input), screenshot, options.screenshotFrame);
    driver.Attach(engine);

    // The first scene: the launcher object. Its creation sets the log filter to ordinary lines;
    // the player's own level stands.
    engine::GameObject* go = engine::GameObject::Create("Launcher");
    auto* launcher = go->AddComponent<Zor::AppLauncher>();
    engine::Log::SetFilter(*level);
    auto status = std::make_shared<ConsoleStatus>(out, outIsTerminal);
    launcher->AddStatusSink(status); // beside the scene's loading panel, when there is one
    launcher->SetMsgBox(std::make_shared<Zor::AppMsgBox>(
        std::make_shared<ConsoleBoxPanel>(out, status, launcher, options.boxAnswer)));
    launcher->SetResCdnUrl(options.resCdnUrl);
    bool settingsFailed = false;
    launcher->SetAfterExtraction([&] {
        settingsFailed = !ApplySettings(options.settings, err);
        return !settingsFailed;
    });
    const auto launched = [go] {
        return go->GetComponent<Zor::AppRoot>() != nullptr;
    };

    engine::RunLimits launch;
    launch.targetFrameRate = options.frameRate;
    launch.maxSeconds = options.maxSeconds;
    launch.stop = [&] {
        return launched() || settingsFailed;
    };
    engine.Run(launch);
    status->Finish();
    if (settingsFailed) {
        engine.Quit();
        return kExitStartupFailed;
    }
    if (!launched()) {
        const bool quitBox = launcher->quitting(); // the launcher is gone once the engine quits
        engine.Quit();
        if (g_stopped)
            return kExitOk;
        if (quitBox) {
            err << "zor-player: the launcher ended the start (see the log)\n";
            return kExitStartupFailed;
        }
        if (engine::Application::quitRequested())
            return engine::Platform::Requests().quitCode;
        err << "zor-player: the launcher did not launch within " << options.maxSeconds << " seconds\n";
        return kExitStartupFailed;
    }

    const std::string persistent = Zor::Utility::GetRuntimePersistentDataPath();
    const std::string pak = Zor::Utility::CombinePath(persistent, Zor::AppConst::Get().LuaPackFileName);
    if (!Zor::Utility::FileExists(pak) && !Zor::Utility::DirectoryExists(Zor::Utility::GetRuntimeLuaPath())) {
        err << "zor-player: no " << Zor::AppConst::Get().LuaPackFileName << " and no scripts folder "
            << Zor::Utility::GetRuntimeLuaFolderName() << " under " << persistent << "\n";
        engine.Quit();
        return kExitStartupFailed;
    }
    if (!Zor::LuaScriptManager::Instance().luaState()) {
        err << "zor-player: the script host did not start (see the log above)\n";
        engine.Quit();
        return kExitStartupFailed;
    }

    std::string startFailure;
    {
        StartFailureWatch watch;
        engine.Step(1.0f / static_cast<float>(options.frameRate));
        startFailure = watch.failure();
    }
    if (!startFailure.empty()) {
        err << "zor-player: the script \"main\" failed: " << startFailure << "\n";
        engine.Quit();
        return kExitScriptFailed;
    }

    const double left = options.maxSeconds > 0 ? options.maxSeconds - SecondsSince(started) : 0;
    if (options.maxFrames != 1 && !g_stopped && (options.maxSeconds == 0 || left > 0)) {
        engine::RunLimits limits;
        limits.targetFrameRate = options.frameRate;
        limits.maxFrames = options.maxFrames > 0 ? options.maxFrames - 1 : 0;
        limits.maxSeconds = left;
        engine.Run(limits);
    }
    const bool shot = driver.Finish(err); // before the quit destroys the screen
    engine.Quit();
    const engine::PlatformRequests& requests = engine::Platform::Requests();
    if (requests.quitRequested && requests.quitCode != 0) {
        err << "zor-player: the game quit with code " << requests.quitCode << "\n";
        return requests.quitCode;
    }
    return shot ? kExitOk : kExitOutputFailed;
}

} // namespace zorplayer
