#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <thread>

using namespace engine;

namespace {

struct LogTest : ::testing::Test {
    void SetUp() override {
        Log::BindMainThread();
        Log::SetEcho(false);
        Log::SetFilter(LogType::Log);
    }
};

} // namespace

TEST_F(LogTest, CaptureSeesLinesOfEveryThreadEventOnlyMainThread) {
    LogCapture capture;
    std::vector<std::string> events;
    int id =
        Log::AddListener([&](const std::string& m, const std::string&, LogType) { events.push_back(m); });
    Log::Info("main {0}", 1);
    std::thread([] { Log::Warning("worker {0}", 2); }).join();
    Log::RemoveListener(id);
    Log::Info("after");

    auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].mainThread);
    EXPECT_FALSE(lines[1].mainThread);
    EXPECT_EQ(lines[1].type, LogType::Warning);
    EXPECT_EQ(events, std::vector<std::string>{"main 1"});
}

TEST_F(LogTest, ListenerThatLogsDoesNotRecurseAndThrowingListenerIsContained) {
    LogCapture capture;
    int calls = 0;
    int a = Log::AddListener([&](const std::string&, const std::string&, LogType) {
        ++calls;
        Log::Error("from listener");
    });
    int b = Log::AddListener(
        [](const std::string&, const std::string&, LogType) { throw std::runtime_error("x"); });
    Log::Info("one");
    Log::RemoveListener(a);
    Log::RemoveListener(b);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(capture.Contains(LogType::Error, "from listener"));
}

TEST_F(LogTest, FilterDropsLessSevereButNeverExceptions) {
    LogCapture capture;
    Log::SetFilter(LogType::Warning);
    Log::Info("hidden");
    Log::Warning("shown");
    Log::Exception("boom");
    Log::SetFilter(LogType::Log);
    EXPECT_FALSE(capture.Contains("hidden"));
    EXPECT_TRUE(capture.Contains("shown"));
    EXPECT_EQ(capture.Count(LogType::Exception), 1u);
}

TEST_F(LogTest, PositionalFormatAndMismatchedFields) {
    EXPECT_EQ(Format("a = {0}, b = {1}, a again {0}", 1, "x"), "a = 1, b = x, a again 1");
    EXPECT_EQ(Format("{0}", LogType::Warning), "Warning");
    // A field without an argument must not throw away the text.
    EXPECT_EQ(Format("value {1}", 7), "value {1} 7");
}
