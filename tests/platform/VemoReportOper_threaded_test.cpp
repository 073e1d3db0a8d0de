// Funnel reports against a real HTTP server on 127.0.0.1.
#include "engine/core/GameObject.h"
#include "engine/web/WebRequestSystem.h"
#include "platform/ReportType.h"
#include "platform/SDKAdapter.h"
#include "platform/VemoReportOper.h"
#include "support/PlatformFixture.h"
#include "support/RecordingJavaRuntime.h"

#include <gmock/gmock.h>
#include <httplib.h>

namespace {

using platformtest::PlatformTest;
using Zor::ReportType;
using Zor::VemoReportOper;

constexpr const char* kPath = "/report_client.php";

// The report server: records each post. One worker thread, so that posts sent at once are
// served one after the other (the library's pool shares state between its workers in ways the
// thread sanitizer cannot follow).
class ReportServer {
public:
    ReportServer() {
        server_.new_task_queue = [] {
            return new httplib::ThreadPool(1);
        };
        server_.set_keep_alive_max_count(1); // the one worker is free again after each post
        server_.Post(kPath, [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            bodies_.push_back(req.body);
            contentType_ = req.get_header_value("Content-Type");
            res.set_content("ok", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~ReportServer() {
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int CountOf(const std::string&) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(bodies_.size());
    }
    std::string LastBody() const {
        std::lock_guard lock(mutex_);
        return bodies_.empty() ? std::string() : bodies_.back();
    }
    std::string LastContentType() const {
        std::lock_guard lock(mutex_);
        return contentType_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> bodies_;
    std::string contentType_;
};

struct FunnelTest : PlatformTest {
    ReportServer server;
    std::shared_ptr<zortest::RecordingJavaRuntime> java = std::make_shared<zortest::RecordingJavaRuntime>(
        std::set<std::string>{VEMO::SDKAdapter::JAVA_BRIDGE_CLASS});
    std::unique_ptr<zortest::ScopedJavaRuntime> scope;

    void SetUp() override {
        PlatformTest::SetUp();
        VemoReportOper::funnelPostDatas.clear();
        engine::DeviceInfo device;
        device.deviceModel = "Pixel 7 Pro";
        device.deviceName = "Ann phone";
        device.operatingSystem = "Android OS 13 / API-33";
        device.graphicsDeviceName = "Mali G710";
        device.graphicsDeviceID = 77;
        device.systemMemorySize = 7680;
        engine::SystemInfo::Override(device);
        scope = std::make_unique<zortest::ScopedJavaRuntime>(java);
    }
    void TearDown() override {
        PlatformTest::TearDown();
        scope.reset();
    }

    // The launcher's objects and its report step.
    void Launch(const std::string& reportUrl) {
        WriteConfig("Channel = test chan\nReportUrl = " + reportUrl + "\n");
        engine::GameObject::Create("launcher")->AddComponent<VemoReportOper>();
        engine::GameObject::Create("SDK")->AddComponent<VEMO::SDKAdapter>();
        Frame(); // the bridge binds its Java class on its first frame
        VemoReportOper::LauncherReportOper();
        Settle();
    }
    // Frames until no post is in flight.
    void Settle() {
        ASSERT_TRUE(StepUntil([] { return engine::WebRequestSystem::ActiveCount() == 0; }));
        Frame();
    }
    int SdkSubmits(int eventId) const {
        const std::string needle = "\"eventID\":\"" + std::to_string(eventId) + "\"";
        int n = 0;
        for (auto& c : java->calls) {
            n += std::get<int>(c.args[0]) == 115 &&
                 std::get<std::string>(c.args[1]).find(needle) != std::string::npos;
        }
        return n;
    }
};

TEST_F(FunnelTest, TheFormCarriesTheSeventeenFieldsInNameOrderWithoutSpaces) {
    Launch(server.url("/"));
    ASSERT_EQ(server.CountOf(kPath), 2) << "LauncherGame and BeginUnpack";
    VemoReportOper::ReportFunnelData(ReportType::LoginSucc, "a b", "c");
    Settle();
    EXPECT_EQ(server.LastBody(),
              "appid=10001&channel=test%20chan&cid=0&did=unknown&dtype=Pixel7Pro&event=202&gpu_id=77&"
              "gpu_name=MaliG710&idfa=unknown&mem=7680MB&os=AndroidOS13%2FAPI-33&other_1=a%20b&other_2=c&"
              "phone_type=Annphone&plat=2&tagname=202&uid=0");
    EXPECT_EQ(server.LastContentType(), "application/x-www-form-urlencoded");
}

TEST_F(FunnelTest, AnEventPostsOncePerDeviceAcrossARestartAndReachesTheSdkEveryTime) {
    Launch(server.url("/"));
    VemoReportOper::ReportFunnelData(ReportType::LoginSucc, "", "");
    Settle();
    engine::PlayerPrefs::Reload(); // a restart
    VemoReportOper::ReportFunnelData(ReportType::LoginSucc, "", "");
    Settle();
    EXPECT_EQ(server.CountOf(kPath), 3);
    EXPECT_EQ(SdkSubmits(ReportType::LoginSucc), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetString("VemoReport_202"), "succ");
}

TEST_F(FunnelTest, TwoReportsOfOneEventInFlightPostOnce) {
    Launch(server.url("/"));
    VemoReportOper::ReportFunnelData(ReportType::ChoiceSvr, "", "");
    VemoReportOper::ReportFunnelData(ReportType::ChoiceSvr, "", "");
    Settle();
    EXPECT_EQ(server.CountOf(kPath), 3);
    EXPECT_EQ(SdkSubmits(ReportType::ChoiceSvr), 2);
}

TEST_F(FunnelTest, MarkersOfJoinedExtraTextsCollide) {
    Launch(server.url("/"));
    VemoReportOper::ReportFunnelData(ReportType::LoginSucc, "1", "23");
    Settle();
    VemoReportOper::ReportFunnelData(ReportType::LoginSucc, "12", "3");
    Settle();
    EXPECT_EQ(server.CountOf(kPath), 3);
    EXPECT_EQ(VemoReportOper::MarkerKey(202, "12", "3"), "VemoReport_202123");
}

TEST_F(FunnelTest, AFailedPostIsLoggedAndLeftUnmarkedSoALaterReportPostsAgain) {
    engine::LogCapture capture;
    Launch("http://127.0.0.1:1/");
    EXPECT_GE(capture.Count(engine::LogType::Error), 2u);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("VemoReport_102"));
    VemoReportOper::Instance->funnelPostUrl = server.url(kPath);
    VemoReportOper::ReportFunnelData(ReportType::LauncherGame, "", "");
    Settle();
    EXPECT_EQ(server.CountOf(kPath), 1);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("VemoReport_102"));
}

TEST_F(FunnelTest, ScriptFieldsBeyondTheFormAreRefusedAndReportsGoOn) {
    Launch(server.url("/"));
    engine::LogCapture capture;
    EXPECT_TRUE(VemoReportOper::SetFunnelPostData("a1", 5));
    EXPECT_TRUE(VemoReportOper::SetFunnelPostData("a2", std::string("x")));
    EXPECT_TRUE(VemoReportOper::SetFunnelPostData("a3", std::string("y")));
    EXPECT_FALSE(VemoReportOper::SetFunnelPostData("a4", std::string("z")));
    EXPECT_TRUE(
        capture.Contains(engine::LogType::Error,
                         "SetFunnelPostData: refused field a4, the report form holds at most 20 fields"));
    EXPECT_TRUE(VemoReportOper::SetFunnelPostData("a3", std::string("replaced")));
    VemoReportOper::ReportFunnelData(ReportType::CreateRole, "", "");
    Settle();
    EXPECT_EQ(server.CountOf(kPath), 3);
    EXPECT_EQ(server.LastBody().rfind("a1=5&a2=x&a3=replaced&appid=", 0), 0u) << server.LastBody();
}

TEST_F(FunnelTest, TheGuardCountsTheEventFieldsAReportAddsLater) {
    // A device whose launcher events are marked: the launcher step posts nothing, so the map
    // holds no event fields yet when the scripts add theirs.
    engine::PlayerPrefs::SetString("VemoReport_102", "succ");
    engine::PlayerPrefs::SetString("VemoReport_103", "succ");
    Launch(server.url("/"));
    ASSERT_EQ(server.CountOf(kPath), 0);
    ASSERT_EQ(VemoReportOper::funnelPostDatas.size(), 13u) << "12 device fields and the channel";
    engine::LogCapture capture;
    int accepted = 0;
    for (int i = 1; i <= 7; ++i) {
        accepted += VemoReportOper::SetFunnelPostData("s" + std::to_string(i), i) ? 1 : 0;
    }
    EXPECT_EQ(accepted, 3) << "the 17 host fields leave room for 3";
    EXPECT_TRUE(
        capture.Contains(engine::LogType::Error,
                         "SetFunnelPostData: refused field s4, the report form holds at most 20 fields"));
    EXPECT_TRUE(VemoReportOper::SetFunnelPostData("other_1", std::string("host field, counted already")));
    VemoReportOper::ReportFunnelData(ReportType::LoginSucc, "", "");
    Settle();
    ASSERT_EQ(server.CountOf(kPath), 1) << "the report goes out";
    EXPECT_EQ(capture.Count(engine::LogType::Error), 4u) << "s4 to s7, and no refused report";
    const std::string body = server.LastBody();
    EXPECT_EQ(std::count(body.begin(), body.end(), '='), 20) << body;
}

TEST_F(FunnelTest, WithoutTheComponentOnlyTheSdkHearsOfTheEvent) {
    engine::GameObject::Create("SDK")->AddComponent<VEMO::SDKAdapter>();
    Frame();
    VemoReportOper::LauncherReportOper();
    VemoReportOper::ReportFunnelData(ReportType::LoginSucc, "", "");
    EXPECT_FALSE(VemoReportOper::SetFunnelPostData("k", 1));
    Settle();
    EXPECT_EQ(server.CountOf(kPath), 0);
    EXPECT_EQ(SdkSubmits(ReportType::LoginSucc), 1);
}

} // namespace
