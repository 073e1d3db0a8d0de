// The platform layers: Java runtime binding, native messages, device information, the desktop
// crash-report agent, the web view, the immediate-mode GUI pass and the player's resources.
#include "engine/assets/Resources.h"
#include "engine/core/ObjectStore.h"
#include "engine/gui/Gui.h"
#include "engine/platform/DesktopCrashReportAgent.h"
#include "engine/platform/NativeMessageQueue.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/WebView.h"
#include "support/EngineFixture.h"
#include "support/RecordingJavaRuntime.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace engine;
using enginetest::EngineTest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(JavaRuntime, BindsOnlyAnExistingClassOfAnInstalledRuntime) {
    EXPECT_THROW(AndroidJavaClass("com.x.Bridge"), AndroidJavaException);
    auto runtime = std::make_shared<zortest::RecordingJavaRuntime>(std::set<std::string>{"com.x.Bridge"});
    zortest::ScopedJavaRuntime scope(runtime);
    EXPECT_THROW(AndroidJavaClass("com.x.Other"), AndroidJavaException);
    AndroidJavaClass cls("com.x.Bridge");
    cls.CallStatic("onCommand", 7, std::string("{}"));
    ASSERT_EQ(runtime->calls.size(), 1u);
    EXPECT_EQ(runtime->calls[0].method, "onCommand");
    EXPECT_EQ(runtime->calls[0].args, (std::vector<JavaValue>{7, std::string("{}")}));
}

class Inbox : public Component {
    ZOR_OBJECT(Inbox, Component, "Test.Inbox")
public:
    std::vector<std::string> got;
    bool ReceiveMessage(std::string_view method, const MessageValue& value) override {
        if (method != "OnText") {
            return false;
        }
        got.push_back(std::get<std::string>(value));
        return true;
    }
};

TEST_F(EngineTest, NativeMessagesArriveInOrderAtTheStartOfTheNextFrame) {
    auto* inbox = GameObject::Create("sdk")->AddComponent<Inbox>();
    LogCapture capture;
    NativeMessageQueue::Post("sdk", "OnText", "a");
    NativeMessageQueue::Post("nobody", "OnText", "x");
    NativeMessageQueue::Post("sdk", "OnText", "b");
    EXPECT_TRUE(inbox->got.empty());
    engine->Step(0.016f);
    EXPECT_THAT(inbox->got, ElementsAre("a", "b"));
    EXPECT_TRUE(capture.Contains(LogType::Warning, "SendMessage: object nobody not found for OnText"));
}

TEST(SystemInfo, ReadsTheMachineAndCanBeOverridden) {
    SystemInfo::Reset();
    if (std::filesystem::exists("/proc/meminfo")) {
        EXPECT_GT(SystemInfo::systemMemorySize(), 0);
    }
    EXPECT_THAT(SystemInfo::operatingSystem(), HasSubstr("Linux"));
    EXPECT_EQ(SystemInfo::graphicsDeviceName(), "Null Device");
    DeviceInfo fake;
    fake.deviceModel = "Pixel 7";
    fake.deviceType = DeviceType::Handheld;
    SystemInfo::Override(fake);
    EXPECT_EQ(SystemInfo::deviceModel(), "Pixel 7");
    EXPECT_EQ(SystemInfo::deviceType(), DeviceType::Handheld);
    SystemInfo::Reset();
    EXPECT_NE(SystemInfo::deviceModel(), "Pixel 7");
}

std::vector<std::string> ReportFiles() {
    std::vector<std::string> texts;
    if (!std::filesystem::exists(DesktopCrashReportAgent::ReportFolder())) {
        return texts;
    }
    for (auto& e : std::filesystem::directory_iterator(DesktopCrashReportAgent::ReportFolder())) {
        std::ifstream in(e.path());
        std::stringstream s;
        s << in.rdbuf();
        texts.push_back(s.str());
    }
    return texts;
}

TEST_F(EngineTest, DesktopCrashAgentWritesEveryReportToAFile) {
    DesktopCrashReportAgent agent;
    agent.ConfigDefault("vemo", "3-1.2", "", 0);
    agent.ConfigAutoReportLogLevel(CrashLogSeverity::Exception);
    agent.SetLogCallbackExtrasHandler([] {
        return std::map<std::string, std::string>{{"deviceModel", "PC"}};
    });
    agent.SetUserId("u42");
    agent.ReportException("LuaError", "attempt to call nil", "main.lua:3");
    auto files = ReportFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_THAT(files[0], HasSubstr("name: LuaError\nmessage: attempt to call nil"));
    EXPECT_THAT(files[0], HasSubstr("user: u42"));
    EXPECT_THAT(files[0], HasSubstr("extra.deviceModel: PC"));
    EXPECT_THAT(files[0], HasSubstr("stack:\nmain.lua:3"));

    // With the handler on, exception lines are reported by themselves; errors are below the level.
    agent.EnableExceptionHandler();
    Log::Error("just an error");
    Log::Exception("NullReferenceException: boom", "at Foo()");
    files = ReportFiles();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_FALSE(Platform::Requests().quitRequested);
}

TEST(WebViewObject, KeepsHistoryAndRaisesOnePerUrlChange) {
    struct Step {
        const char* action;
        const char* url;
        const char* expectUrl;
        int expectEvents;
    };
    const Step steps[] = {
        {"load", "https://a/", "https://a/", 1}, {"load", "https://b/", "https://b/", 2},
        {"link", "https://c/", "https://c/", 3}, {"back", "", "https://b/", 4},
        {"back", "", "https://a/", 5},           {"back", "", "https://a/", 5},
        {"forward", "", "https://b/", 6},        {"reload", "", "https://b/", 6},
        {"load", "https://d/", "https://d/", 7}, {"forward", "", "https://d/", 7},
        {"load", "https://d/", "https://d/", 7},
    };
    WebViewObject view;
    int events = 0;
    std::string seen;
    view.AddUrlChangedListener([&](const std::string& url) {
        ++events;
        seen = url;
    });
    for (const auto& s : steps) {
        const std::string action = s.action;
        if (action == "load") {
            view.LoadURL(s.url);
        } else if (action == "link") {
            view.Navigated(s.url);
        } else if (action == "back") {
            view.GoBack();
        } else if (action == "forward") {
            view.GoForward();
        } else {
            view.Reload();
        }
        EXPECT_EQ(view.GetURL(), s.expectUrl) << action << " " << s.url;
        EXPECT_EQ(events, s.expectEvents) << action << " " << s.url;
    }
    EXPECT_EQ(seen, "https://d/");
    EXPECT_EQ(view.reloadCount(), 1);
    EXPECT_TRUE(Platform::Requests().openedUrls.empty());
    view.SetOpenInSystemBrowser(true);
    view.LoadURL("https://e/");
    EXPECT_THAT(Platform::Requests().openedUrls, ElementsAre("https://e/"));
    Platform::Reset();
}

TEST_F(EngineTest, WebViewInitialisesAfterItsFramesAndLoadsTheInitialUrl) {
    auto* web = GameObject::Create("page")->AddComponent<WebView>();
    web->SetInitialUrl("https://start/");
    web->SetInitializationFrames(2);
    EXPECT_EQ(web->view(), nullptr);
    engine->Step(0.016f);
    ASSERT_NE(web->view(), nullptr);
    EXPECT_FALSE(web->IsInitialized());
    engine->Step(0.016f);
    EXPECT_TRUE(web->IsInitialized());
    EXPECT_EQ(web->view()->GetURL(), "https://start/");
}

TEST_F(EngineTest, GuiButtonsTakeClicksInsideThemAndTextFieldsTakeTyping) {
    std::string field = "ab";
    int pressedA = 0, pressedB = 0;
    Gui::AddHandler([&] {
        field = Gui::TextField(Rect(0, 0, 100, 20), field);
        pressedA += Gui::Button(Rect(0, 30, 50, 20), "A");
        pressedB += Gui::Button(Rect(60, 30, 50, 20), "B");
    });
    engine->Step(0.016f);
    ASSERT_EQ(Gui::LastPass().size(), 3u);
    Gui::Click(70, 40);
    engine->Step(0.016f);
    EXPECT_EQ(pressedA, 0);
    EXPECT_EQ(pressedB, 1);
    engine->Step(0.016f);
    EXPECT_EQ(pressedB, 1) << "a click counts for one pass only";

    Gui::TypeText("zz");
    engine->Step(0.016f);
    EXPECT_EQ(field, "ab") << "typing goes to a focused field only";
    ASSERT_TRUE(Gui::ClickControl("ab"));
    Gui::TypeText("c\bd");
    engine->Step(0.016f);
    EXPECT_EQ(field, "abd");
    ASSERT_TRUE(Gui::ClickControl("A"));
    engine->Step(0.016f);
    EXPECT_EQ(pressedA, 1);
}

} // namespace

namespace {

TEST_F(EngineTest, ResourcesDecodeANamedTextureOnceAndRefuseWhatIsNotThere) {
    enginetest::TestFolder folder;
    Platform::Reset(folder.str());
    const std::filesystem::path resources = std::filesystem::path(Application::dataPath()) / "Resources";
    std::filesystem::create_directories(resources / "ui");
    Texture2D* source = ObjectStore::Create<Texture2D>(2, 1);
    source->SetPixel(1, 0, Color(1, 0, 0, 1));
    const std::vector<std::uint8_t> png = source->EncodeToPNG();
    std::ofstream(resources / "ui" / "frame.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::ofstream(resources / "broken.png") << "not an image";

    Texture2D* frame = Resources::LoadTexture("ui/frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->width(), 2);
    EXPECT_EQ(frame->GetPixel(1, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(frame->name(), "ui/frame");
    EXPECT_EQ(Resources::LoadTexture("ui/frame"), frame) << "the same texture while it lives";
    for (const char* missing : {"nothing", "broken", "ui", "frame"}) {
        EXPECT_EQ(Resources::LoadTexture(missing), nullptr) << missing;
    }
    EXPECT_GE(Resources::UnloadUnusedAssets(), 1u) << "the lookup does not hold what it loaded";
    Texture2D* again = Resources::LoadTexture("ui/frame");
    ASSERT_NE(again, nullptr) << "decoded again once the first is gone";
    EXPECT_EQ(again->width(), 2);
    Platform::Reset();
}

TEST_F(EngineTest, ResourcesNeverLoadATextureFromOutsideTheirFolder) {
    enginetest::TestFolder folder;
    Platform::Reset(folder.str());
    const std::filesystem::path data = Application::dataPath();
    std::filesystem::create_directories(data / "Resources" / "ui");
    Texture2D* source = ObjectStore::Create<Texture2D>(1, 1);
    const std::vector<std::uint8_t> png = source->EncodeToPNG();
    for (const std::filesystem::path& file :
         {data / "Resources" / "ui" / "frame.png", data / "outside.png"}) {
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    LogCapture log;
    EXPECT_NE(Resources::LoadTexture("ui/../ui/frame"), nullptr) << "a step that stays inside is fine";
    for (const std::string& name :
         std::vector<std::string>{"../outside", "ui/../../outside", (data / "outside").string()}) {
        EXPECT_EQ(Resources::LoadTexture(name), nullptr) << name;
        EXPECT_TRUE(log.Contains(LogType::Error, "Resources.LoadTexture: '" + name +
                                                     "' names no file inside the Resources folder"))
            << name;
    }
    Platform::Reset();
}

TEST_F(EngineTest, GuiButtonsKeepTheStyleTheyWereDrawnWith) {
    Texture2D* background = ObjectStore::Create<Texture2D>(4, 4);
    const GuiStyle style{background, TextAnchor::MiddleCenter};
    Gui::AddHandler([&] {
        Gui::Button(Rect(0, 0, 10, 10), "styled", &style);
        Gui::Button(Rect(0, 20, 10, 10), "plain");
    });
    engine->Step(0.016f);
    ASSERT_EQ(Gui::LastPass().size(), 2u);
    EXPECT_EQ(Gui::LastPass()[0].style.background.get(), background);
    EXPECT_EQ(Gui::LastPass()[0].style.alignment, TextAnchor::MiddleCenter);
    EXPECT_FALSE(Gui::LastPass()[1].style.background);
    EXPECT_EQ(Gui::LastPass()[1].style.alignment, TextAnchor::UpperLeft);
}

} // namespace
