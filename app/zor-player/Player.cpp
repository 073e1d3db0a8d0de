#include "Player.h"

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
#include "platform/CrashReportSetup.h"
#include "platform/SDKAdapter.h"

#include <atomic>
#include <filesystem>
#include <optional>
#include <ostream>

namespace zorplayer {

namespace fs = std::filesystem;

namespace {

std::atomic<engine::Engine*> g_engine{nullptr};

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

// Settings given as key=value, applied to config.ini. With a message: kExitUsage for a malformed
// one, kExitStartupFailed for one that did not reach the file.
ExitCode ApplySettings(const std::vector<std::string>& settings, std::ostream& err) {
    for (const std::string& s : settings) {
        auto eq = s.find('=');
        if (eq == std::string::npos || eq == 0) {
            err << "zor-player: a setting must read key=value, not '" << s << "'\n";
            return kExitUsage;
        }
        if (!Zor::Utility::WriteAppConfig(s.substr(0, eq), s.substr(eq + 1))) {
            err << "zor-player: the setting '" << s << "' was not saved to config.ini (see the log)\n";
            return kExitStartupFailed;
        }
    }
    return kExitOk;
}

// Remembers the first exception logged by the first frame's start step (the require of "main").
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
    if (engine::Engine* e = g_engine.load())
        e->RequestStop();
}

int Run(const PlayerOptions& options, std::ostream& err) {
    auto level = ParseLogLevel(options.logLevel);
    if (!level) {
        err << "zor-player: unknown log level '" << options.logLevel
            << "' (log, warning, error, exception)\n";
        return kExitUsage;
    }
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
    engine::PlatformSettings& platform = engine::Platform::Settings();
    platform.isDevelopmentBuild = options.developmentBuild;
    platform.targetFrameRate = options.frameRate;
    engine::Log::SetFilter(*level);
    if (const ExitCode applied = ApplySettings(options.settings, err); applied != kExitOk)
        return applied;

    const std::string persistent = Zor::Utility::GetRuntimePersistentDataPath();
    const std::string pak = Zor::Utility::CombinePath(persistent, Zor::AppConst::Get().LuaPackFileName);
    if (!Zor::Utility::FileExists(pak) && !Zor::Utility::DirectoryExists(Zor::Utility::GetRuntimeLuaPath())) {
        err << "zor-player: no " << Zor::AppConst::Get().LuaPackFileName << " and no scripts folder "
            << Zor::Utility::GetRuntimeLuaFolderName() << " under " << persistent << "\n";
        return kExitStartupFailed;
    }

    InstallHostServices();
    engine::Engine engine;
    g_engine = &engine;
    struct Unpublish {
        ~Unpublish() { g_engine = nullptr; }
    } unpublish;

    FrameDriver driver(std::move(input), screenshot, options.screenshotFrame);
    driver.Attach(engine);

    engine::GameObject* launcher = engine::GameObject::Create("Launcher");
    engine::Object::DontDestroyOnLoad(launcher);
    // The launch phase's order: the SDK bridge, the application root, the crash-report set-up.
    launcher->AddComponent<VEMO::SDKAdapter>();
    launcher->AddComponent<Zor::AppRoot>();
    launcher->AddComponent<Zor::CrashReportSetup>();
    if (!Zor::LuaScriptManager::Instance().luaState()) {
        err << "zor-player: the script host did not start (see the log above)\n";
        engine.Quit();
        return kExitStartupFailed;
    }

    std::string startFailure;
    {
        StartFailureWatch watch;
        engine.Step(0.0f);
        startFailure = watch.failure();
    }
    if (!startFailure.empty()) {
        err << "zor-player: the script \"main\" failed: " << startFailure << "\n";
        engine.Quit();
        return kExitScriptFailed;
    }

    if (options.maxFrames != 1) {
        engine::RunLimits limits;
        limits.targetFrameRate = options.frameRate;
        limits.maxFrames = options.maxFrames > 0 ? options.maxFrames - 1 : 0;
        limits.maxSeconds = options.maxSeconds;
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
