// The remote console against an in-process relay (WebSocket and HTTP on one loopback port).
#include "RelayPeer.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/ObjectStore.h"
#include "engine/gui/Gui.h"
#include "engine/render/Texture2D.h"
#include "platform/remotedebug/VemoRemoteDebugInstall.h"
#include "platform/remotedebug/VemoRemoteDebuger.h"
#include "support/PlatformFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using platformtest::PlatformTest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct ConsoleTest : PlatformTest {
    zortest::RelayPeer relay;
    fs::path data;

    void SetUp() override {
        PlatformTest::SetUp();
        data = engine::Application::persistentDataPath();
        fs::create_directories(data / "sub" / "d");
        std::ofstream(data / "sub" / "f.txt") << "f";
        std::ofstream(data / "sub" / "noext") << "n";
        std::ofstream(root / "outside.txt") << "secret";
        VemoRemoteDebuger::AllExceptions.clear();
        VemoRemoteDebuger::msgSerial = 1;
    }
    void TearDown() override {
        VemoRemoteDebuger::runScriptDelegate = nullptr;
        PlatformTest::TearDown();
    }

    void StartConsole(const std::string& id = "m1",
                      VemoRemoteDebuger::OnRunScript run = VemoRemoteDebuger::OnRunScript::FromFunction(
                          [](const std::string& s) { return "ran:" + s; })) {
        VemoRemoteDebuger::Start(relay.host(), "/websocket", "/upload", id, std::move(run));
        ASSERT_TRUE(StepUntil([&] { return Contains(relay.Frames(), "C" + id); }));
        ASSERT_TRUE(StepUntil([] { return VemoRemoteDebuger::instance->relay().connected(); }));
    }
    static bool Contains(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
    // The console's answers: every broadcast except forwarded log lines.
    std::vector<std::string> Answers() const {
        std::vector<std::string> out;
        for (auto& b : relay.Broadcasts()) {
            if (b.rfind(R"({"Command":"log")", 0) != 0) {
                out.push_back(b);
            }
        }
        return out;
    }
    std::vector<std::string> Logs() const {
        std::vector<std::string> out;
        for (auto& b : relay.Broadcasts()) {
            if (b.rfind(R"({"Command":"log")", 0) == 0) {
                out.push_back(nlohmann::json::parse(b)["log"].get<std::string>());
            }
        }
        return out;
    }
    // Sends the command, then an echo, and returns the answers that came before the echo's.
    std::vector<std::string> Exchange(const std::string& command) {
        const std::size_t before = Answers().size();
        relay.Broadcast("m1", command);
        relay.Broadcast("m1", R"({"Command":"echo","token":"t0k"})");
        EXPECT_TRUE(StepUntil([&] {
            auto a = Answers();
            return std::find(a.begin() + static_cast<long>(before), a.end(), R"({"Command":"echo"})") !=
                   a.end();
        }));
        auto a = Answers();
        std::vector<std::string> got(a.begin() + static_cast<long>(before), a.end());
        got.erase(std::find(got.begin(), got.end(), R"({"Command":"echo"})"), got.end());
        return got;
    }
    // Waits until `n` answers more than `before` have come.
    std::vector<std::string> AwaitAnswers(std::size_t before, std::size_t n) {
        EXPECT_TRUE(StepUntil([&] { return Answers().size() >= before + n; }));
        auto a = Answers();
        return {a.begin() + static_cast<long>(before), a.end()};
    }
};

TEST_F(ConsoleTest, CommandsAndTheirAnswers) {
    StartConsole();
    struct Case {
        const char* command;
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        {R"({"Command":"dostring","script":"return 1+1"})",
         {R"({"Command":"scriptreturn","result":"ran:return 1+1"})"}},
        {R"({"Command":"CreateDir","fullpath":"/made/deep"})", {R"({"Command":"PutFileDone"})"}},
        {R"({"Command":"QueryDirctory","path":"sub"})",
         {R"({"Command":"RspFileList","currReq":"/sub","info":[{"name":"sub/d","dir":"1"},)"
          R"({"name":"sub/f.txt","dir":"0"},{"name":"sub/noext","dir":"0"}]})"}},
        {R"({"Command":"QueryDirctory","path":"/sub/d"})",
         {R"({"Command":"RspFileList","currReq":"/sub/d","info":[]})"}},
        {R"({"Command":"QueryDirctory","path":""})",
         {R"({"Command":"RspFileList","currReq":"/","info":[{"name":"made","dir":"1"},{"name":"sub","dir":"1"}]})"}},
        {R"({"Command":"nosuch"})", {}},
        {R"({"Command":"dostring"})", {}},
        {R"({"Command":"dostring","script":)", {}},
        {R"(not json)", {}},
        {R"({"Command":"OperSceneObject","id":"999999","subcommand":"del"})", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Exchange(c.command), c.answers) << c.command;
    }
    EXPECT_TRUE(fs::is_directory(data / "made" / "deep"));
}

TEST_F(ConsoleTest, DostringWithoutAScriptFunctionAnswersEmpty) {
    StartConsole("m1", nullptr);
    EXPECT_THAT(Exchange(R"({"Command":"dostring","script":"x"})"),
                ElementsAre(R"({"Command":"scriptreturn","result":""})"));
}

TEST_F(ConsoleTest, PathsLeavingTheDataFolderAreRefusedWithoutAnAnswer) {
    fs::create_directory_symlink(root, data / "link");
    StartConsole();
    const char* attacks[] = {
        R"({"Command":"openfile","path":"../outside.txt"})",
        R"({"Command":"openfile","path":"sub/../../outside.txt"})",
        R"({"Command":"openfile","path":"..\\outside.txt"})",
        R"({"Command":"openfile","path":"/etc/passwd"})",
        R"({"Command":"openfile","path":"\\etc\\passwd"})",
        R"({"Command":"openfile","path":"C:/Windows/win.ini"})",
        R"({"Command":"openfile","path":"C:outside.txt"})",
        R"({"Command":"openfile","path":"link/outside.txt"})",
        R"({"Command":"openfile","path":""})",
        R"({"Command":"openfile","path":"sub/.."})",
        R"({"Command":"QueryDirctory","path":".."})",
        R"({"Command":"QueryDirctory","path":"/../"})",
        R"({"Command":"QueryDirctory","path":"//etc"})",
        R"({"Command":"QueryDirctory","path":"sub\\..\\..\\"})",
        R"({"Command":"QueryDirctory","path":"link"})",
        R"({"Command":"CreateDir","fullpath":"/../evil"})",
        R"({"Command":"CreateDir","fullpath":"sub/../../evil"})",
        R"({"Command":"CreateDir","fullpath":"D:\\evil"})",
        R"({"Command":"PutFile","url":"/f","lower":"0","myPath":"x/evil.txt","path":"/.."})",
        R"({"Command":"PutFile","url":"/f","lower":"0","myPath":"x/..","path":"/"})",
        R"({"Command":"PutFile","url":"/f","lower":"0","myPath":"x/..","path":"/sub"})",
        R"({"Command":"PutFile","url":"/f","lower":"0","myPath":"x/evil.txt","path":"/link"})",
        R"({"Command":"PutFile","url":"/f","lower":"0","myPath":"x\\evil.txt","path":"//tmp"})",
        R"({"Command":"PutFile","url":"http://elsewhere/f","lower":"0","myPath":"x/ok.txt","path":"/sub"})",
        R"({"Command":"PutFile","url":"/f","lower":"0","myPath":"/ok.txt","path":"/sub"})",
        R"({"Command":"PutFile","url":"/f","lower":"0","myPath":"ok.txt","path":"/sub"})",
    };
    for (const char* attack : attacks) {
        EXPECT_TRUE(Exchange(attack).empty()) << attack;
    }
    StepFor(0.2);
    EXPECT_TRUE(relay.Posts().empty());
    EXPECT_TRUE(relay.Gets().empty());
    EXPECT_FALSE(fs::exists(root / "evil"));
    EXPECT_FALSE(fs::exists(root / "evil.txt"));
}

TEST_F(ConsoleTest, OpenfileUploadsTheFileAsAMultipartForm) {
    fs::create_directories(data / "logs");
    const std::string content("line1\r\n\0bin", 11);
    std::ofstream(data / "logs" / "a.txt", std::ios::binary) << content;
    StartConsole();
    const auto before = Answers().size();
    relay.Broadcast("m1", R"({"Command":"openfile","path":"logs\\a.txt"})");
    EXPECT_THAT(AwaitAnswers(before, 1),
                ElementsAre(R"({"Command":"openfilereturn","url":"http://files/uploaded"})"));
    ASSERT_EQ(relay.Posts().size(), 1u);
    const auto post = relay.Posts()[0];
    EXPECT_EQ(post.target, "/upload");
    const std::string prefix = "multipart/form-data; boundary=";
    ASSERT_EQ(post.contentType.rfind(prefix, 0), 0u);
    const std::string boundary = post.contentType.substr(prefix.size());
    EXPECT_EQ(post.body, "--" + boundary +
                             "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.txt\"\r\n"
                             "Content-Type: bin\r\n\r\n" +
                             content + "\r\n--" + boundary + "--\r\n");
}

TEST_F(ConsoleTest, PutFileSavesTheLowerCasedNameAndSaysWhenTheDownloadFailed) {
    relay.PutFile("/files/New.TXT", "fresh");
    std::ofstream(data / "sub" / "keep.txt") << "old";
    relay.FailWith("/files/keep.txt", 404);
    StartConsole();
    auto before = Answers().size();
    relay.Broadcast(
        "m1",
        R"({"Command":"PutFile","url":"/files/New.TXT","lower":"1","myPath":"C:\\tool\\New.TXT","path":"/sub"})");
    EXPECT_THAT(AwaitAnswers(before, 1), ElementsAre(R"({"Command":"PutFileDone","succ":true})"));
    EXPECT_EQ(Zor::Utility::ReadAllText((data / "sub" / "new.txt").string()), "fresh");

    before = Answers().size();
    relay.Broadcast(
        "m1",
        R"({"Command":"PutFile","url":"/files/keep.txt","lower":"0","myPath":"t/keep.txt","path":"/sub"})");
    EXPECT_THAT(AwaitAnswers(before, 1),
                ElementsAre(R"({"Command":"PutFileDone","succ":false,"error":"HTTP/1.1 404 Not Found"})"));
    EXPECT_EQ(Zor::Utility::ReadAllText((data / "sub" / "keep.txt").string()), "old");
    EXPECT_FALSE(fs::exists(data / "sub" / "keep.txt.download"));
}

TEST_F(ConsoleTest, PutFileSavesIntoTheDataFolderItselfAndNeverThroughALink) {
    relay.PutFile("/files/Top.txt", "top");
    relay.PutFile("/files/evil.txt", "pwned");
    relay.PutFile("/files/dangling.txt", "pwned");
    // Links planted at the temporary paths of two downloads: one naming a file outside the data
    // folder, one dangling.
    fs::create_symlink(root / "outside.txt", data / "sub" / "evil.txt.download");
    fs::create_symlink(root / "planted.txt", data / "sub" / "dangling.txt.download");
    StartConsole();
    engine::LogCapture capture;

    auto before = Answers().size();
    relay.Broadcast(
        "m1", R"({"Command":"PutFile","url":"/files/Top.txt","lower":"0","myPath":"t/Top.txt","path":"/"})");
    EXPECT_THAT(AwaitAnswers(before, 1), ElementsAre(R"({"Command":"PutFileDone","succ":true})"));
    EXPECT_EQ(Zor::Utility::ReadAllText((data / "Top.txt").string()), "top");

    for (const std::string name : {"evil.txt", "dangling.txt"}) {
        SCOPED_TRACE(name);
        before = Answers().size();
        relay.Broadcast("m1", R"({"Command":"PutFile","url":"/files/)" + name +
                                  R"(","lower":"0","myPath":"t/)" + name + R"(","path":"/sub/"})");
        const auto answers = AwaitAnswers(before, 1);
        ASSERT_EQ(answers.size(), 1u);
        const auto answer = nlohmann::json::parse(answers[0]);
        EXPECT_EQ(answer["Command"], "PutFileDone");
        EXPECT_EQ(answer["succ"], false);
        EXPECT_THAT(answer["error"].get<std::string>(),
                    HasSubstr("Refused to write through the symbolic link"));
        EXPECT_FALSE(fs::exists(data / "sub" / name));
        EXPECT_TRUE(fs::is_symlink(data / "sub" / (name + ".download"))) << "the link is left as it was";
    }
    EXPECT_EQ(Zor::Utility::ReadAllText((root / "outside.txt").string()), "secret");
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "planted.txt")));
    EXPECT_TRUE(
        capture.Contains(engine::LogType::Warning,
                         "VemoRemoteDebuger: PutFile failed: Refused to write through the symbolic link"));
}

TEST_F(ConsoleTest, SceneListingAndSwitchingObjects) {
    auto* a = engine::GameObject::Create("A");
    auto* b = engine::GameObject::Create("B");
    b->transform()->SetParent(a->transform());
    b->SetActive(false);
    engine::GameObject::Create("hidden")->SetHideFlags(engine::HideFlags::HideAndDontSave);
    engine::GameObject::Create("locked")->SetHideFlags(engine::HideFlags::NotEditable);
    engine::GameObject::Create("shown")->SetHideFlags(engine::HideFlags::HideInHierarchy);
    StartConsole();
    auto listing = Exchange(R"({"Command":"QueryScene"})");
    ASSERT_EQ(listing.size(), 1u);
    auto j = nlohmann::json::parse(listing[0]);
    std::vector<std::string> names;
    nlohmann::json entryB;
    for (auto& e : j["array"]) {
        names.push_back(e["n"]);
        if (e["n"] == "B") {
            entryB = e;
        }
    }
    EXPECT_THAT(names, ElementsAre("A", "B", "shown", "remoteDebug"));
    const auto idB = static_cast<std::uint32_t>(b->GetInstanceID());
    EXPECT_EQ(entryB, nlohmann::json::parse("{\"i\":" + std::to_string(idB) +
                                            R"(,"n":"B","a":false,"ah":false,"p":)" +
                                            std::to_string(a->GetInstanceID()) + "}"));

    engine::LogCapture capture;
    EXPECT_TRUE(Exchange(R"({"Command":"OperSceneObject","id":"12x","subcommand":"del"})").empty());
    EXPECT_TRUE(capture.Contains(engine::LogType::Error,
                                 "OperSceneObject: id \"12x\" is not an unsigned 32-bit number"));

    auto before = Answers().size();
    relay.Broadcast("m1", R"({"Command":"OperSceneObject","id":")" + std::to_string(idB) +
                              R"(","subcommand":"active"})");
    auto again = AwaitAnswers(before, 1);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_THAT(again.at(0), HasSubstr(R"("n":"B","a":true,"ah":true)"));

    before = Answers().size();
    relay.Broadcast("m1", "{\"Command\":\"OperSceneObject\",\"id\":" + std::to_string(idB) +
                              ",\"subcommand\":\"del\"}");
    AwaitAnswers(before, 1);
    EXPECT_EQ(engine::GameObject::Find("A/B"), nullptr);
}

TEST_F(ConsoleTest, AnAccessTokenWhenSetMustComeWithEveryCommand) {
    WriteConfig("RemoteDebugToken = t0k\n");
    StartConsole();
    engine::LogCapture capture;
    EXPECT_TRUE(Exchange(R"({"Command":"dostring","script":"x"})").empty());
    EXPECT_TRUE(Exchange(R"({"Command":"dostring","script":"x","token":"bad"})").empty());
    EXPECT_TRUE(capture.Contains(engine::LogType::Warning,
                                 "VemoRemoteDebuger: refused dostring: no valid access token"));
    EXPECT_THAT(Exchange(R"({"Command":"dostring","script":"x","token":"t0k"})"),
                ElementsAre(R"({"Command":"scriptreturn","result":"ran:x"})"));
}

TEST_F(ConsoleTest, LogLinesAreForwardedNumberedFromTwoOnceConnected) {
    EXPECT_FALSE(VemoRemoteDebugPeer().BroadcastMessage("x")) << "not connected: nothing sent";
    StartConsole();
    const int first = VemoRemoteDebuger::msgSerial + 1;
    engine::Log::Info("hello");
    engine::Log::Exception("NullReferenceException: gone", "at Foo()");
    engine::Log::Warning("careful");
    ASSERT_TRUE(StepUntil([&] { return Logs().size() >= 3; }));
    EXPECT_THAT(Logs(),
                ElementsAre(std::to_string(first) + " Log hello",
                            std::to_string(first + 1) + " Exception NullReferenceException: gone\r\nat Foo()",
                            std::to_string(first + 2) + " Warning careful"));
}

TEST_F(ConsoleTest, TheFirstForwardedLineCarriesSerialTwo) {
    engine::Log::SetFilter(engine::LogType::Exception); // nothing logged while connecting
    StartConsole();
    engine::Log::SetFilter(engine::LogType::Log);
    engine::Log::Info("first");
    ASSERT_TRUE(StepUntil([&] { return !Logs().empty(); }));
    EXPECT_EQ(Logs().front(), "2 Log first");
}

TEST_F(ConsoleTest, ARestartClosesTheOldSocketWithByeAndMeetsAgain) {
    StartConsole("m1");
    StartConsole("m2");
    ASSERT_TRUE(relay.WaitCloses(1));
    EXPECT_EQ(relay.Closes()[0].code, 1000);
    EXPECT_EQ(relay.Closes()[0].reason, "Bye!");
    EXPECT_THAT(relay.Frames(), ElementsAre("Cm1", "Cm2"));
}

TEST_F(ConsoleTest, EchoReturnsTheCollectedExceptions) {
    StartConsole();
    VemoRemoteDebugInstall::CollectException("NullReferenceException: x", "at A()");
    VemoRemoteDebugInstall::CollectException("stack traceback: main.lua:1", "");
    VemoRemoteDebugInstall::CollectException("plain line", "");
    const auto before = relay.Broadcasts().size();
    relay.Broadcast("m1", R"({"Command":"echo"})");
    ASSERT_TRUE(StepUntil([&] { return relay.Broadcasts().size() >= before + 3; }));
    const auto all = relay.Broadcasts();
    EXPECT_EQ(all[before], R"({"Command":"echo"})");
    EXPECT_EQ(all[before + 1], R"x({"Command":"log","log":"\r\nNullReferenceException: x\r\nat A()"})x");
    EXPECT_EQ(all[before + 2], R"({"Command":"log","log":"\r\nstack traceback: main.lua:1"})");
}

TEST_F(ConsoleTest, TheInstallerOpensTheConsoleThroughTheChooser) {
    engine::Platform::Settings().platform = engine::RuntimePlatform::Android;
    engine::Screen::SetResolution(800, 480);
    bool ended = false;
    auto co = [&]() -> engine::Routine {
        co_await VemoRemoteDebugInstall::Install(relay.host(), "outer.invalid", 0.5f, nullptr);
        ended = true;
    };
    engine::RoutineScheduler::Start(nullptr, co());
    ASSERT_TRUE(VemoRemoteDebugInstall::instance);
    VemoRemoteDebugInstall* installer = VemoRemoteDebugInstall::instance.get();
    Frame();
    engine::Gui::Click(10, 10); // top-left corner
    Frame();
    EXPECT_EQ(installer->state, 0);
    engine::Gui::Click(795, 475); // bottom-right corner
    Frame();
    EXPECT_EQ(installer->state, 1);
    engine::Gui::Click(790, 10); // "**" at the top-right
    Frame();
    EXPECT_EQ(installer->state, 2);
    Frame();
    ASSERT_TRUE(engine::Gui::ClickControl("unknow"));
    engine::Gui::TypeText("\b\b\b\b\b\bdev7");
    Frame();
    EXPECT_EQ(installer->debugid, "dev7");
    ASSERT_TRUE(engine::Gui::ClickControl("内网"));
    ASSERT_TRUE(StepUntil([&] { return Contains(relay.Frames(), "Cdev7"); }));
    Frames(40); // past the boot wait of 0.5 s
    EXPECT_FALSE(ended) << "the chooser is open: it waits for continue";
    ASSERT_TRUE(engine::Gui::ClickControl("continue"));
    ASSERT_TRUE(StepUntil([&] { return ended; }));
    Frame(); // the installer's object goes at the end of a frame
    EXPECT_EQ(engine::GameObject::Find("remoteDebugInstaller"), nullptr);
    EXPECT_FALSE(VemoRemoteDebugInstall::instance);
}

TEST_F(ConsoleTest, TheInstallerEndsWhenTheChooserIsNotOpenInTime) {
    bool ended = false;
    auto co = [&]() -> engine::Routine {
        co_await VemoRemoteDebugInstall::Install("in", "out", 0.2f, nullptr);
        ended = true;
    };
    engine::RoutineScheduler::Start(nullptr, co());
    engine::Input::PressKey(engine::KeyCode::PageUp);
    Frame();
    EXPECT_EQ(VemoRemoteDebugInstall::instance->state, 1) << "Page Up on a desktop";
    ASSERT_TRUE(StepUntil([&] { return ended; }));
}

TEST_F(ConsoleTest, TheInstallersButtonsDrawTheResourceBackgroundWhenThePlayerHasIt) {
    engine::Platform::Settings().platform = engine::RuntimePlatform::Android; // the corner buttons
    engine::Screen::SetResolution(800, 480);
    const fs::path resources = fs::path(engine::Application::dataPath()) / "Resources";
    for (bool present : {false, true}) {
        SCOPED_TRACE(present ? "with the texture" : "without it");
        if (present) {
            fs::create_directories(resources);
            engine::Texture2D* source = engine::ObjectStore::Create<engine::Texture2D>(2, 2);
            const auto png = source->EncodeToPNG();
            std::ofstream(resources / "vemoremotedebugnothing.png", std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        engine::RoutineScheduler::Start(nullptr, VemoRemoteDebugInstall::Install("in", "out", 0.1f, nullptr));
        Frame();
        const auto& pass = engine::Gui::LastPass();
        ASSERT_EQ(pass.size(), 2u) << "the two corner buttons";
        for (const auto& button : pass) {
            if (present) {
                ASSERT_TRUE(button.style.background);
                EXPECT_EQ(button.style.background->name(), "vemoremotedebugnothing");
                EXPECT_EQ(button.style.background->width(), 2);
                EXPECT_EQ(button.style.alignment, engine::TextAnchor::MiddleCenter);
            } else {
                EXPECT_FALSE(button.style.background);
            }
        }
        ASSERT_TRUE(StepUntil([] { return !VemoRemoteDebugInstall::instance; }));
        Frame();
    }
}

TEST_F(ConsoleTest, ASecureHostNeverFallsBackToPlainText) {
    engine::LogCapture capture;
    VemoRemoteDebuger::Start("wss://" + relay.host(), "/websocket", "/upload", "m1", nullptr);
    ASSERT_TRUE(StepUntil([&] { return capture.Contains("VemoRemoteDebugPeer: tls"); }));
    EXPECT_FALSE(VemoRemoteDebuger::instance->relay().connected());
    EXPECT_FALSE(Contains(relay.Frames(), "Cm1"));

    // The file transfers of a secure host go over https, which the plain server cannot speak.
    std::ofstream(data / "sub" / "up.txt") << "u";
    VemoRemoteDebuger::instance->StartCoroutine(
        VemoRemoteDebuger::instance->DoPostFile((data / "sub" / "up.txt").string()));
    ASSERT_TRUE(StepUntil(
        [&] { return capture.Contains(engine::LogType::Warning, "VemoRemoteDebuger: upload failed"); }));
    EXPECT_TRUE(relay.Posts().empty());
}

} // namespace
