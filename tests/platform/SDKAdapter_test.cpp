#include "engine/core/GameObject.h"
#include "engine/platform/NativeMessageQueue.h"
#include "platform/SDKAdapter.h"
#include "support/PlatformFixture.h"
#include "support/RecordingJavaRuntime.h"

#include <gmock/gmock.h>

namespace {

using platformtest::PlatformTest;
using ::testing::ElementsAre;
using VEMO::SDKAdapter;

constexpr const char* kEvent202 =
    R"({"eventID":"202","cmd":"","token":"","userID":"","orderID":"","funcName":"","parma1":"","parma2":"",)"
    R"("parma3":"","parma4":"","parma5":"","parma6":"","parma7":"","parma8":"","parma9":"","parma10":"",)"
    R"("parma11":"","parma12":"","webExtParma1":"","webExtParma2":"","webExtParma3":"","webExtParma4":"",)"
    R"("webExtParma5":""})";

struct SDKAdapterTest : PlatformTest {
    std::shared_ptr<zortest::RecordingJavaRuntime> java =
        std::make_shared<zortest::RecordingJavaRuntime>(std::set<std::string>{SDKAdapter::JAVA_BRIDGE_CLASS});
    SDKAdapter* Make() { return engine::GameObject::Create("SDK")->AddComponent<SDKAdapter>(); }
};

TEST_F(SDKAdapterTest, SubmitEventSendsCommand115WithThe23FieldPayload) {
    zortest::ScopedJavaRuntime scope(java);
    engine::LogCapture capture;
    SDKAdapter* sdk = Make();
    sdk->SumbmitEvent(202); // before the first frame: no Java handle yet, dropped
    EXPECT_TRUE(java->calls.empty());
    Frame();
    ASSERT_TRUE(sdk->hasJavaBridge());
    EXPECT_TRUE(
        capture.Contains(engine::LogType::Log, "AndroidJavaClass(" + SDKAdapter::JAVA_BRIDGE_CLASS + ")"));
    sdk->SumbmitEvent(202);
    sdk->SendCommand(7, "raw");
    ASSERT_EQ(java->calls.size(), 2u);
    EXPECT_EQ(java->calls[0].className, SDKAdapter::JAVA_BRIDGE_CLASS);
    EXPECT_EQ(java->calls[0].method, "onCommand");
    EXPECT_EQ(java->calls[0].args, (std::vector<engine::JavaValue>{115, std::string(kEvent202)}));
    EXPECT_EQ(java->calls[1].args, (std::vector<engine::JavaValue>{7, std::string("raw")}));
}

TEST_F(SDKAdapterTest, WithoutJavaCommandsAreDroppedSilently) {
    engine::LogCapture capture;
    SDKAdapter* sdk = Make();
    Frame();
    EXPECT_FALSE(sdk->hasJavaBridge());
    EXPECT_NO_THROW(sdk->SumbmitEvent(202));
    EXPECT_NO_THROW(sdk->SendCommand(1, "x"));
    EXPECT_EQ(capture.Count(engine::LogType::Error) + capture.Count(engine::LogType::Exception), 0u);
}

TEST_F(SDKAdapterTest, MessagesReachTheHandlerInOrderOnTheNextFrameWithoutTheirContentsInTheLog) {
    SDKAdapter* sdk = Make();
    std::vector<std::string> got;
    sdk->onMessage = VEMO::OnSDKCallback::FromFunction([&](const std::string& msg) { got.push_back(msg); });
    Frame();
    engine::LogCapture capture;
    engine::NativeMessageQueue::Post("SDK", "OnSDKMessage", R"({"cmd":"login","token":"s3cret"})");
    engine::NativeMessageQueue::Post("SDK", "OnSDKMessage", "second");
    engine::NativeMessageQueue::Post("SDK", "OnSDKMessage", "third");
    EXPECT_TRUE(got.empty());
    Frame();
    EXPECT_THAT(got, ElementsAre(R"({"cmd":"login","token":"s3cret"})", "second", "third"));
    EXPECT_TRUE(capture.Contains(engine::LogType::Log, "OnMessage: msg = (32 bytes, login)"));
    EXPECT_TRUE(capture.Contains(engine::LogType::Log, "OnMessage: msg = (6 bytes, text)"));
    EXPECT_FALSE(capture.Contains("s3cret"));
}

TEST_F(SDKAdapterTest, TheRingHolds99WaitingMessagesAndDropsTheHundredth) {
    SDKAdapter* sdk = Make();
    Frame();
    engine::LogCapture capture;
    for (int i = 1; i <= 100; ++i) {
        sdk->OnSDKMessage("m" + std::to_string(i));
    }
    EXPECT_EQ(sdk->waitingMessages(), 99);
    EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "RingBuffer:RingBuffer Is Full !!!"));
    std::vector<std::string> got;
    sdk->onMessage = VEMO::OnSDKCallback::FromFunction([&](const std::string& msg) { got.push_back(msg); });
    Frame();
    ASSERT_EQ(got.size(), 99u);
    EXPECT_EQ(got.front(), "m1");
    EXPECT_EQ(got.back(), "m99");
}

TEST_F(SDKAdapterTest, MessagesWithoutAHandlerAreDropped) {
    SDKAdapter* sdk = Make();
    sdk->OnSDKMessage("lost");
    Frame();
    std::vector<std::string> got;
    sdk->onMessage = VEMO::OnSDKCallback::FromFunction([&](const std::string& msg) { got.push_back(msg); });
    Frame();
    EXPECT_TRUE(got.empty());
}

TEST_F(SDKAdapterTest, InstanceIsTheNewestBridgeAndReadsNullOnceDestroyed) {
    SDKAdapter* first = Make();
    EXPECT_EQ(SDKAdapter::Instance.get(), first);
    SDKAdapter* second = Make();
    EXPECT_EQ(SDKAdapter::Instance.get(), second);
    second->onMessage = VEMO::OnSDKCallback::FromFunction([](const std::string&) {});
    engine::Object::DestroyImmediate(second->gameObject());
    EXPECT_FALSE(SDKAdapter::Instance);
}

} // namespace
