#include "ComponentTest.h"
#include "HttpPeer.h"
#include "core/components/HttpGetRequest.h"

#include <chrono>
#include <thread>

using namespace Zor;

namespace {

struct HttpGetRequestTest : hosttest::ComponentTest {
    zortest::HttpPeer peer;
    HttpGetRequest* http = nullptr;
    std::vector<std::string> answers;

    void SetUp() override {
        ComponentTest::SetUp();
        http = go->AddComponent<HttpGetRequest>();
    }
    HttpGetRequest::HttpResponseCallback Recorder(std::string tag) {
        return HttpGetRequest::HttpResponseCallback::FromFunction([this, tag](bool ok, std::string text) {
            answers.push_back(tag + (ok ? " ok " : " failed ") + text);
        });
    }
    // Steps frames until `n` answers arrived (bounded).
    void WaitForAnswers(std::size_t n) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (answers.size() < n && std::chrono::steady_clock::now() < until) {
            engine->Step(0.01f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

TEST_F(HttpGetRequestTest, AnswersSuccessAndEachKindOfFailure) {
    peer.Put("/hello", "hello body");
    peer.FailWith("/missing", 404);
    peer.Stall("/stall");
    struct Case {
        std::string url;
        std::string prefix; // of the answer
        int timeoutMs;      // only the stall waits for it; the others answer well before it
    } cases[] = {
        {peer.url("/hello"), "a ok hello body", 10000},
        {peer.url("/missing"), "a failed ", 10000},
        {"http://127.0.0.1:1/refused", "a failed ", 10000},
        {peer.url("/stall"), "a failed ", 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        answers.clear();
        http->timeoutMilliseconds = c.timeoutMs;
        http->GetRequest(c.url, Recorder("a"));
        EXPECT_TRUE(answers.empty()); // never from inside the call
        WaitForAnswers(1);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_TRUE(answers[0].starts_with(c.prefix)) << answers[0];
        if (c.prefix.find("failed") != std::string::npos) {
            EXPECT_GT(answers[0].size(), c.prefix.size()); // an error text
        }
        EXPECT_EQ(http->pendingCount(), 0);
    }
}

TEST_F(HttpGetRequestTest, OverlappingRequestsReachTheirOwnCallbacks) {
    peer.Put("/a", "A");
    peer.Put("/b", "B");
    peer.Hold("/a"); // /a answers only after /b's answer arrived
    http->GetRequest(peer.url("/a"), Recorder("first"));
    http->GetRequest(peer.url("/b"), Recorder("second"));
    EXPECT_EQ(http->pendingCount(), 2);
    WaitForAnswers(1);
    peer.Release("/a");
    WaitForAnswers(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"second ok B", "first ok A"}));
    EXPECT_EQ(http->pendingCount(), 0);
}

TEST_F(HttpGetRequestTest, ScriptCallbackGetsTheBody) {
    peer.Put("/json", "{\"a\":1}");
    LuaScriptManager::Instance().DoString(
        "function onAnswer(ok, text) got = tostring(ok) .. ' ' .. require('cjson').decode(text).a end",
        "test");
    http->GetRequest(peer.url("/json"), Make<HttpGetRequest::HttpResponseCallback>(
                                            "onAnswer", &hosttest::GlobalBridge::CallBoolString));
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (Global("got") == "nil" && std::chrono::steady_clock::now() < until) {
        engine->Step(0.01f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(Global("got"), "true 1");
}

} // namespace
