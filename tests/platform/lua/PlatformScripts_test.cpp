// The platform services from scripts, on a state made as the host makes it (the registration tree,
// the callback factory, start): the SDK bridge's inbound handler set by a script, one call through
// each other registration, the web page panel's callback and the console started by a script.
#include "HttpPeer.h"
#include "RelayPeer.h"
#include "binder/LuaBinder.h"
#include "bindings/DelegateFactory.h"
#include "engine/core/GameObject.h"
#include "engine/platform/NativeMessageQueue.h"
#include "engine/platform/WebView.h"
#include "engine/platform/WebViewObject.h"
#include "platform/BrowserMessager.h"
#include "platform/CrashReportSetup.h"
#include "platform/SDKAdapter.h"
#include "platform/VemoReportOper.h"
#include "platform/remotedebug/VemoRemoteDebuger.h"
#include "script/EngineObjects.h"
#include "support/PlatformFixture.h"
#include "support/RecordingCrashAgent.h"
#include "support/RecordingJavaRuntime.h"

#include <gmock/gmock.h>

namespace {

using platformtest::PlatformTest;
using ::testing::ElementsAre;

struct PlatformScriptTest : PlatformTest {
    std::shared_ptr<zortest::RecordingJavaRuntime> java = std::make_shared<zortest::RecordingJavaRuntime>(
        std::set<std::string>{VEMO::SDKAdapter::JAVA_BRIDGE_CLASS});
    std::shared_ptr<zortest::RecordingCrashAgent> agent = std::make_shared<zortest::RecordingCrashAgent>();
    std::optional<zortest::HttpPeer> reportServer;
    std::unique_ptr<script::LuaState> state;
    VEMO::SDKAdapter* sdk = nullptr;
    engine::WebView* web = nullptr;
    Zor::BrowserMessager* panel = nullptr;

    void SetUp() override {
        PlatformTest::SetUp();
        engine::JavaRuntime::Install(java);
        engine::CrashReportAgent::Install(agent);
        state = std::make_unique<script::LuaState>();
        Zor::LuaBinder::Bind(*state);
        Zor::DelegateFactory::Init();
        state->Start();
        auto* launcher = engine::GameObject::Create("SDK");
        sdk = launcher->AddComponent<VEMO::SDKAdapter>();
        launcher->AddComponent<Zor::VemoReportOper>();
        launcher->AddComponent<Zor::CrashReportSetup>();
        auto* page = engine::GameObject::Create("webPanel");
        web = page->AddComponent<engine::WebView>();
        panel = page->AddComponent<Zor::BrowserMessager>();
        script::PushEngineObject(state->L(), panel);
        lua_setglobal(state->L(), "panel");
        Frame(); // the bridge binds its Java class on its first frame
    }
    void TearDown() override {
        engine.reset(); // destroys the components while the state is there
        state->Dispose();
        engine::CrashReportAgent::Install(nullptr);
        engine::JavaRuntime::Install(nullptr);
        PlatformTest::TearDown();
    }

    script::LuaValue Eval(const std::string& chunk) { return state->DoStringResult(chunk, "=test"); }
    std::string Text(const std::string& chunk) { return Eval(chunk).AsString(); }
};

TEST_F(PlatformScriptTest, AScriptSetsTheSdkHandlerAndReceivesAnInjectedMessageOnTheNextFrame) {
    Eval(R"(
        received = {}
        VEMO.SDKAdapter.Instance.onMessage = function(msg) received[#received + 1] = msg end
    )");
    engine::NativeMessageQueue::Post("SDK", "OnSDKMessage", R"({"cmd":"login","token":"t"})");
    engine::NativeMessageQueue::Post("SDK", "OnSDKMessage", "second");
    EXPECT_EQ(Text("return table.concat(received, '|')"), "");
    Frame();
    EXPECT_EQ(Text("return table.concat(received, '|')"), R"({"cmd":"login","token":"t"}|second)");
    EXPECT_EQ(Text("return tostring(VEMO.SDKAdapter.Instance.onMessage)"), "VEMO.OnSDKCallback");

    // Destroying the bridge gives the script function back.
    const VEMO::OnSDKCallback held = sdk->onMessage;
    ASSERT_EQ(held.Count(), 1u);
    script::LuaBridgeBase* bridge = held.list()->BridgeAt(0);
    ASSERT_NE(bridge, nullptr);
    EXPECT_TRUE(bridge->func->IsAlive());
    engine::Object::DestroyImmediate(sdk->gameObject());
    EXPECT_FALSE(bridge->func->IsAlive());
    EXPECT_TRUE(Eval("return VEMO.SDKAdapter.Instance == nil").AsBool());
}

TEST_F(PlatformScriptTest, EachRegistrationIsReachableAndWorksFromAScript) {
    struct Case {
        const char* what;
        const char* chunk; // returns a text
        std::string result;
    };
    const Case cases[] = {
        {"SDK statics",
         "VEMO.SDKAdapter.WX_SHARE_TITLE = 'share'; "
         "return VEMO.SDKAdapter.SUBMIT_EVENT .. VEMO.SDKAdapter.WX_SHARE_TITLE",
         "115share"},
        {"SDK command", "VEMO.SDKAdapter.Instance:SendCommand(7, 'raw'); return 'sent'", "sent"},
        {"funnel fields",
         "Zor.VemoReportOper.SetFunnelPostData('lang', 'zh'); "
         "Zor.VemoReportOper.SetFunnelPostData('level', 3.7); "
         "local f = Zor.VemoReportOper.funnelPostDatas; return f.lang .. f.level .. f.plat",
         "zh32"},
        {"funnel report to the SDK",
         "Zor.VemoReportOper.ReportFunnelData(202, '', ''); "
         "return tostring(Zor.VemoReportOper.Instance ~= nil)",
         "true"},
        {"crash agent",
         "Zor.CrashReportSetup.SetUserId('u1'); "
         "Zor.CrashReportSetup.ReportException('LuaException', 'boom', 'main.lua:1'); return 'ok'",
         "ok"},
        {"console exceptions",
         "VemoRemoteDebuger.AllExceptions = { 'a', 'b' }; "
         "return table.concat(VemoRemoteDebuger.AllExceptions, ',')",
         "a,b"},
        {"console script type",
         "VemoRemoteDebuger.runScriptDelegate = function(s) return s end; "
         "return tostring(VemoRemoteDebuger.runScriptDelegate)",
         "VemoRemoteDebuger.OnRunScript"},
        {"panel URL", "panel.openUrl = 'https://a/'; return panel.openUrl", "https://a/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            EXPECT_EQ(Text(c.chunk), c.result);
        } catch (const script::LuaScriptException& e) {
            ADD_FAILURE() << e.what();
        }
    }
    ASSERT_EQ(java->calls.size(), 2u);
    EXPECT_EQ(java->calls[0].args, (std::vector<engine::JavaValue>{7, std::string("raw")}));
    EXPECT_EQ(std::get<int>(java->calls[1].args.at(0)), 115);
    EXPECT_THAT(std::get<std::string>(java->calls[1].args.at(1)),
                ::testing::StartsWith(R"({"eventID":"202",)"));
    EXPECT_THAT(agent->calls,
                ::testing::IsSupersetOf({"SetUserId(u1)", "ReportException(LuaException,boom,main.lua:1)"}));
    EXPECT_EQ(VemoRemoteDebuger::AllExceptions, (std::vector<std::string>{"a", "b"}));
    VemoRemoteDebuger::runScriptDelegate = nullptr;
}

TEST_F(PlatformScriptTest, TheMembersKeepTheSchemesErrors) {
    struct Case {
        const char* chunk;
        const char* error;
    };
    const Case cases[] = {
        {"VEMO.SDKAdapter.Instance:SumbmitEvent()", "no overload for method takes '1' arguments"},
        {"Zor.VemoReportOper.SetFunnelPostData('k', {})",
         "invalid arguments to method: Zor.VemoReportOper.SetFunnelPostData"},
        {"Zor.VemoReportOper.funnelPostDatas = 5", "table expected"},
        {"VemoRemoteDebuger.AllExceptions = { 1 }", "array of texts expected"},
        {"return gone.openUrl", "attempt to index openUrl on a nil value"},
        {"gone.onUrlChangeCallback = nil", "attempt to index onUrlChangeCallback on a nil value"},
    };
    auto* other = engine::GameObject::Create("gonePanel");
    other->AddComponent<engine::WebView>();
    script::PushEngineObject(state->L(), other->AddComponent<Zor::BrowserMessager>());
    lua_setglobal(state->L(), "gone");
    engine::Object::DestroyImmediate(other);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chunk);
        try {
            Eval(c.chunk);
            ADD_FAILURE() << "no error";
        } catch (const script::LuaScriptException& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.error));
        }
    }
}

TEST_F(PlatformScriptTest, FunnelReportsAScriptStartsReachTheReportServer) {
    // Outlives the engine, whose shut-down closes the kept-alive connections the server waits on.
    zortest::HttpPeer& server = reportServer.emplace();
    WriteConfig("ReportUrl = " + server.url() + "\n");
    Eval("Zor.VemoReportOper.LauncherReportOper()");
    ASSERT_TRUE(StepUntil([&] { return server.CountOf("/report_client.php") == 2; }));
    Eval("Zor.VemoReportOper.DoReportFunnelData(203, 'x', '')");
    ASSERT_TRUE(StepUntil([&] { return server.CountOf("/report_client.php") == 3; }));
    // The launcher's two reports may still be on their way: the funnel's is whichever body has it.
    EXPECT_THAT(server.Bodies("/report_client.php"),
                ::testing::Contains(::testing::AllOf(::testing::HasSubstr("&event=203&"),
                                                     ::testing::HasSubstr("&other_1=x&"))));
}

TEST_F(PlatformScriptTest, AFieldMapThatWouldOverflowTheReportFormIsRefused) {
    engine::LogCapture capture;
    // 15 fields of the script's own and the channel fit with the 4 event fields every report adds;
    // 16 do not.
    Eval("local f = {} for i = 1, 15 do f['s' .. i] = i end f.channel = 'c' "
         "Zor.VemoReportOper.funnelPostDatas = f");
    EXPECT_EQ(Zor::VemoReportOper::funnelPostDatas.size(), 16u);
    Eval("local f = {} for i = 1, 16 do f['s' .. i] = i end f.channel = 'c' "
         "Zor.VemoReportOper.funnelPostDatas = f");
    EXPECT_TRUE(
        capture.Contains(engine::LogType::Error,
                         "funnelPostDatas: refused 21 fields, the report form holds at most 20 fields"));
    EXPECT_EQ(Zor::VemoReportOper::funnelPostDatas.size(), 16u) << "the map is left as it was";
}

TEST_F(PlatformScriptTest, ThePanelCallsTheScriptOncePerUrlChange) {
    Eval(R"(
        seen = {}
        panel.onUrlChangeCallback = Zor.BrowserMessager.OnUrlChangeCallback(function()
            seen[#seen + 1] = panel.openUrl
        end)
        panel.openUrl = "https://a/"
    )");
    ASSERT_TRUE(StepUntil([&] { return panel->subscribed(); }));
    Eval("panel.openUrl = 'https://b/'");
    web->view()->Navigated("https://c/");
    EXPECT_EQ(Text("return table.concat(seen, ' ')"), "https://a/ https://b/ https://c/");
    Eval("panel:GoBack()");
    EXPECT_EQ(Text("return panel.openUrl"), "https://b/");
}

TEST_F(PlatformScriptTest, AConsoleStartedByAScriptRunsTheToolsScriptThroughTheScriptFunction) {
    zortest::RelayPeer relay;
    Eval("VemoRemoteDebuger.Start('" + relay.host() +
         "', '/websocket', '/upload', 'm1', function(s) return 'ran:' .. s end)");
    ASSERT_TRUE(StepUntil(
        [&] { return VemoRemoteDebuger::instance && VemoRemoteDebuger::instance->relay().connected(); }));
    ASSERT_TRUE(StepUntil([&] {
        const auto frames = relay.Frames();
        return std::find(frames.begin(), frames.end(), "Cm1") != frames.end();
    }));
    relay.Broadcast("m1", R"({"Command":"dostring","script":"1+1"})");
    const std::string answer = R"({"Command":"scriptreturn","result":"ran:1+1"})";
    EXPECT_TRUE(StepUntil([&] {
        const auto b = relay.Broadcasts();
        return std::find(b.begin(), b.end(), answer) != b.end();
    }));
    EXPECT_TRUE(Eval("return VemoRemoteDebuger.Start ~= nil and Engine.GameObject.Find('remoteDebug') ~= nil")
                    .AsBool());
}

} // namespace
