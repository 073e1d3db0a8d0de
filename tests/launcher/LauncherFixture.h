#pragma once
// The launcher against real parts: an engine stepped frame by frame, a platform rooted in a
// temporary folder (Linux, which copies the packaged files, or Android emulation, which fetches
// them from the loopback server), the loopback HTTP server with its fault switches, the funnel
// reports posted to it, and a recording status sink and a scripted message box in place of the UI.
#include "ArchiveFixtures.h"
#include "HttpPeer.h"

#include "core/config/AppConst.h"
#include "core/config/SimpleConfig.h"
#include "core/package/FilePackage.h"
#include "core/package/FilePackageManager.h"
#include "core/script/LuaFileUtils.h"
#include "core/script/LuaScriptManager.h"
#include "core/util/Utility.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/web/WebRequestSystem.h"
#include "launcher/AppLauncher.h"
#include "platform/VemoReportOper.h"
#include "support/EngineLayers.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <thread>

namespace launchertest {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// The launcher's status: every value and text it was given.
struct RecordingPanel : Zor::LauncherStatusSink {
    std::vector<float> progress;
    std::vector<std::string> texts;
    std::function<void(const std::string&)> onText;
    void SetProgress(float p) override { progress.push_back(p); }
    void SetMessageText(const std::string& text) override {
        texts.push_back(text);
        if (onText)
            onText(text);
    }
    bool Showed(const std::string& text) const {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

// The message box: records each box and presses `answer` in the frame after it opened.
struct ScriptedBox : Zor::LauncherMessageBox {
    struct Shown {
        std::string title, msg, ok;
        std::optional<std::string> cancel;
    };
    std::vector<Shown> shown;
    Zor::AppMsgBoxOption answer = Zor::AppMsgBoxOption::OK;
    Zor::AppMsgBoxOption last = Zor::AppMsgBoxOption::OK;
    int polls = 0;
    bool open = false;

    engine::CustomYield& ShowMessage(const std::string& title, const std::string& msg,
                                     const std::string& okText,
                                     const std::optional<std::string>& cancelText) override {
        shown.push_back({title, msg, okText, cancelText});
        open = true;
        polls = 0;
        return *this;
    }
    bool keepWaiting() override {
        if (open && ++polls > 1) { // the first poll is the routine's own check as it starts waiting
            open = false;
            last = answer;
        }
        return open;
    }
    Zor::AppMsgBoxOption GetLastOption() const override { return last; }
};

inline Files FilesUnder(const fs::path& root) {
    Files out;
    if (!fs::exists(root))
        return out;
    for (auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file())
            out[e.path().lexically_relative(root).generic_string()] = ReadFile(e.path());
    return out;
}

// A script package holding the entries under their path hashes.
inline std::string PackageBytes(const fs::path& scratch,
                                const std::vector<std::pair<std::string, std::string>>& entries) {
    fs::remove(scratch);
    {
        Zor::FilePackage pak(scratch.string(), Zor::FileAccess::ReadWrite);
        for (const auto& [path, text] : entries) {
            std::vector<std::uint8_t> bytes(text.begin(), text.end());
            pak.UpdateFile(Zor::Utility::RelativePathToHash(path), Crc32Mpeg2(text), bytes);
        }
    }
    std::string bytes = ReadFile(scratch);
    fs::remove(scratch);
    return bytes;
}

inline std::string Xor(std::string bytes, std::string_view key) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
    return bytes;
}

// One line of a resource file list for the bytes.
inline std::string ListLine(const std::string& name, std::string_view bytes,
                            const std::string& version = "1.0.0", int priority = 0) {
    return name + "|" + CrcText(bytes) + "|" + version + "|" + std::to_string(bytes.size()) + "|" +
           std::to_string(priority) + "\n";
}

struct LauncherTest : ::testing::Test {
    enginetest::TestFolder folder;
    zortest::HttpPeer server{folder.path() / "www"};
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<RecordingPanel> panel = std::make_shared<RecordingPanel>();
    std::shared_ptr<ScriptedBox> box = std::make_shared<ScriptedBox>();
    engine::Ref<Zor::AppLauncher> launcher;
    engine::LogCapture capture;
    bool android = false;

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Platform::Reset(folder.str());
        engine::PlayerPrefs::Reload();
        Zor::Utility::ResetForTests();
        Zor::AppConst::Reset();
        Zor::FilePackageManager::ResetForTests();
        Zor::LuaFileUtils::Dispose();
        Zor::VemoReportOper::funnelPostDatas.clear();
        enginetest::RegisterEngineLayers();
        engine = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        engine.reset();
        Zor::LuaScriptManager::Instance().Destroy();
        Zor::LuaFileUtils::Dispose();
        Zor::FilePackageManager::ResetForTests();
        Zor::Utility::ResetForTests();
        Zor::AppConst::Reset();
        engine::Log::SetFilter(engine::LogType::Log);
        engine::Platform::Reset();
        engine::PlayerPrefs::Reload();
    }

    // ---- platform and folders
    // A platform that reaches its packaged files by web request only (Android, the browser player).
    void UseAndroid(engine::RuntimePlatform platform = engine::RuntimePlatform::Android) {
        android = true;
        engine::Platform::Settings().platform = platform;
        engine::Platform::Settings().streamingAssetsPath = server.url("/pkg");
    }
    fs::path Www(const std::string& relative = "") const { return folder.path() / "www" / relative; }
    fs::path Packaged(const std::string& relative = "") const {
        return android ? Www("pkg/" + relative)
                       : fs::path(engine::Application::streamingAssetsPath()) / relative;
    }
    static fs::path Persistent(const std::string& relative = "") {
        return fs::path(Zor::Utility::GetRuntimePersistentDataPath()) / relative;
    }
    static std::string Platform() { return Zor::Utility::GetCurrentPlatformName(); }
    std::string Patch(const std::string& relative) const {
        return "cdn/" + Platform() + "/patch/" + relative;
    }

    // ---- the launcher
    // The launcher object with its funnel reports; a launcher that is not started runs no start
    // routine of its own (a test runs one phase on it).
    // `english` chooses the English texts in the installation's config.ini (otherwise an
    // installation without "Language" shows the Simplified Chinese ones).
    Zor::AppLauncher* MakeLauncher(bool started = false, bool english = false) {
        if (english)
            Zor::Utility::WriteAppConfig("Language", "en");
        engine::GameObject* go = engine::GameObject::Create("Launcher");
        go->AddComponent<Zor::VemoReportOper>()->funnelPostUrl = server.url("/report/report_client.php");
        auto* l = go->AddComponent<Zor::AppLauncher>();
        l->AddStatusSink(panel);
        l->SetMsgBox(box);
        if (!started)
            l->SetEnabled(false);
        launcher = l;
        return l;
    }
    // Runs the routine on the launcher until it ends or the application quits (bounded).
    void RunPhase(engine::Routine routine) {
        engine::Coroutine c = launcher->StartCoroutine(std::move(routine));
        ASSERT_TRUE(StepUntil([&] { return c.done() || engine::Application::quitRequested(); }));
        Settle();
    }
    void Frame() { engine->Step(0.02f); }
    bool StepUntil(const std::function<bool()>& done, double seconds = 60.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Frames until no request (report posts included) is in flight.
    void Settle() {
        ASSERT_TRUE(StepUntil([] { return engine::WebRequestSystem::ActiveCount() == 0; }));
    }
    bool Quit() const { return engine::Application::quitRequested(); }
    // A launcher text in Simplified Chinese, the language of an installation without "Language".
    static std::string Chs(const Zor::AppLauncher::LangStrings& strs) { return std::string(strs[0]); }

    // ---- what the server saw
    // The funnel events posted, in ascending order.
    std::vector<int> Reports() const {
        std::vector<int> events;
        for (const std::string& body : server.Bodies("/report/report_client.php")) {
            auto at = body.find("&event=");
            if (at != std::string::npos)
                events.push_back(std::stoi(body.substr(at + 7)));
        }
        std::sort(events.begin(), events.end());
        return events;
    }
    int Count(const std::string& path) const { return server.CountOf(path); }
    // The GET paths in order, without the report posts.
    std::vector<std::string> Gets() const {
        std::vector<std::string> out;
        for (const std::string& p : server.Requests())
            if (p != "/report/report_client.php")
                out.push_back(p);
        return out;
    }

    static std::string ConfigValue(const std::string& key) {
        return Zor::SimpleConfig(Zor::Utility::GetAppConfigPath()).GetString(key, "<none>");
    }
    static void WriteConfig(const std::string& text) {
        WriteFile(Zor::Utility::GetAppConfigPath(), text);
        Zor::Utility::ResetForTests();
    }
};

} // namespace launchertest
