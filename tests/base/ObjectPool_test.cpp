#include "base/ObjectPool.h"

#include <gtest/gtest.h>

#include <string>

using engine::Log;
using engine::LogCapture;
using engine::LogType;
using Zor::ObjectPool;

namespace {

constexpr const char* kDoubleRelease =
    "Internal error. Trying to destroy object that is already released to pool.";

struct ObjectPoolTest : ::testing::Test {
    void SetUp() override { Log::SetEcho(false); }
    int gets = 0;
    int releases = 0;
    ObjectPool<std::string> pool{[this](std::string& s) {
                                     ++gets;
                                     s += "g";
                                 },
                                 [this](std::string& s) {
                                     ++releases;
                                     s += "r";
                                 }};
};

} // namespace

TEST_F(ObjectPoolTest, ReusesReleasedObjectsAndRunsActions) {
    std::string* a = pool.Get();
    std::string* b = pool.Get();
    EXPECT_NE(a, b);
    EXPECT_EQ(pool.countAll(), 2);
    pool.Release(a);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(*a, "grg");
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_EQ(gets, 3);
    EXPECT_EQ(releases, 1);
}

TEST_F(ObjectPoolTest, ReleaseOfTopElementIsReportedAndNotPushedAgain) {
    LogCapture capture;
    std::string* a = pool.Get();
    pool.Release(a);
    pool.Release(a);
    EXPECT_TRUE(capture.Contains(LogType::Error, kDoubleRelease));
    EXPECT_EQ(releases, 1);

    std::string* first = pool.Get();
    std::string* second = pool.Get();
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a); // never lent to two holders
    EXPECT_EQ(pool.countAll(), 2);
}

TEST_F(ObjectPoolTest, PoolWithoutActionsAndNullRelease) {
    ObjectPool<int> plain;
    int* x = plain.Get();
    *x = 5;
    plain.Release(nullptr);
    plain.Release(x);
    EXPECT_EQ(plain.Get(), x);
    EXPECT_EQ(*x, 5);
    EXPECT_NE(plain.Get(), nullptr);
    EXPECT_EQ(plain.countAll(), 2);
}
