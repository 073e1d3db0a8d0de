// Host-side callbacks: invocation lists, combination, removal and equality.
#include "script/Callback.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct IntTag {
    using Signature = int(int);
    static constexpr const char* kKey = "Test_IntCallback";
    static constexpr const char* kName = "Test.IntCallback";
};
using IntCallback = script::Callback<IntTag>;

struct Recorder final : script::CallbackTarget {
    std::vector<std::string>* log;
    std::string name;
    static int Call(script::CallbackTarget* t, int v) {
        auto* self = static_cast<Recorder*>(t);
        self->log->push_back(self->name + std::to_string(v));
        return v + static_cast<int>(self->name.size());
    }
};

class CallbackTest : public ::testing::Test {
protected:
    IntCallback Make(const std::string& name) {
        auto target = std::make_shared<Recorder>();
        target->log = &log;
        target->name = name;
        targets.push_back(target);
        return IntCallback::Single(target, &Recorder::Call);
    }
    std::vector<std::string> log;
    std::vector<std::shared_ptr<Recorder>> targets;
};

TEST_F(CallbackTest, ChainsRunInOrderAndReturnTheLastResult) {
    IntCallback chain = Make("a") + Make("bb") + Make("ccc");
    EXPECT_EQ(chain.Count(), 3u);
    EXPECT_EQ(chain(1), 4);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "bb1", "ccc1"}));
    EXPECT_EQ(static_cast<Recorder*>(chain.Target())->name, "ccc");
}

TEST_F(CallbackTest, NoneDoesNothingAndReturnsTheDefault) {
    IntCallback none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none(5), 0);
    EXPECT_EQ((none + none).Count(), 0u);
}

TEST_F(CallbackTest, RemovalTakesTheLastOccurrenceOfTheList) {
    IntCallback a = Make("a");
    IntCallback b = Make("b");
    IntCallback chain = a + b + a + b;
    IntCallback rest = chain - (a + b);
    ASSERT_EQ(rest.Count(), 2u);
    EXPECT_TRUE(rest == a + b);
    EXPECT_TRUE((a - a).IsNone());
    EXPECT_TRUE((a - b) == a);
    EXPECT_TRUE(IntCallback::Single(targets[0], &Recorder::Call) == a); // equal by entries
    EXPECT_FALSE(a == b);
}

TEST_F(CallbackTest, AnExceptionStopsTheRest) {
    auto throwing = IntCallback::FromFunction([](int) -> int { throw std::runtime_error("stop"); });
    IntCallback chain = Make("a") + throwing + Make("b");
    EXPECT_THROW(chain(1), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a1"}));
}

TEST_F(CallbackTest, TheTypeDescriptorIsOnePerType) {
    const script::CallbackType& type = script::CallbackTypeOf<IntTag>();
    EXPECT_EQ(&type, &Make("x").list()->Type());
    EXPECT_STREQ(type.displayName, "Test.IntCallback");
    EXPECT_EQ(type.id, script::TypeIdOf<IntTag>());
}

} // namespace
