// Members reached through base links, flattened per class: the nearest level wins, bases may be
// registered after their derived classes, and what scripts add to or take from class tables later
// is seen as through the chain itself.
#include "script/Guard.h"
#include "script/Registrar.h"
#include "script/Stack.h"
#include "support/ScriptFixture.h"

#include <gtest/gtest.h>

namespace {

using scripttest::ScriptFixture;

struct Grand {
    virtual ~Grand() = default;
};
struct Parent : Grand {};
struct Child : Parent {};

template <const char* Text> int Says(lua_State* L) {
    lua_pushstring(L, Text);
    return 1;
}
constexpr char kGrand[] = "grand";
constexpr char kParent[] = "parent";
constexpr char kOld[] = "old";
constexpr char kMid[] = "mid";
constexpr char kChildGetter[] = "child getter";
constexpr char kGrandGetter[] = "grand getter";
constexpr char kLate[] = "late";

int NewChild(lua_State* L) {
    return script::Guard(L, [L] {
        script::Stack<std::shared_ptr<Child>>::Push(L, std::make_shared<Child>());
        return 1;
    });
}

void* ToParent(void* p) {
    return static_cast<Parent*>(static_cast<Child*>(p));
}
void* ToGrand(void* p) {
    return static_cast<Grand*>(static_cast<Parent*>(p));
}

class ClassLookupTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        script::Registrar r(state);
        r.BeginModule(nullptr);
        r.BeginModule("T");
        RegisterChild(r);
        RegisterParent(r);
        if (registerGrand) {
            RegisterGrand(r);
        }
        r.EndModule();
        r.EndModule();
    }
    void TearDown() override { state.Dispose(); }

    static void RegisterChild(script::Registrar& r) {
        r.BeginClass(script::TypeIdOf<Child>(), "Child", {script::TypeIdOf<Parent>(), &ToParent});
        r.RegFunction("New", &NewChild);
        r.RegVar("Mid", &Says<kChildGetter>, nullptr); // an own getter hides the base's method
        r.EndClass();
    }
    static void RegisterParent(script::Registrar& r) {
        r.BeginClass(script::TypeIdOf<Parent>(), "Parent", {script::TypeIdOf<Grand>(), &ToGrand});
        r.RegFunction("Who", &Says<kParent>);
        r.RegFunction("Mid", &Says<kMid>);
        r.EndClass();
    }
    static void RegisterGrand(script::Registrar& r) {
        r.BeginClass(script::TypeIdOf<Grand>(), "Grand", {});
        r.RegFunction("Who", &Says<kGrand>);
        r.RegFunction("Old", &Says<kOld>);
        r.RegFunction("__eq", &Says<kGrand>);
        r.RegVar("level", &Says<kGrandGetter>, nullptr);
        r.EndClass();
    }
    void RegisterLateMember() {
        script::Registrar r(state);
        r.BeginModule(nullptr);
        r.BeginModule("T");
        r.BeginClass(script::TypeIdOf<Grand>(), "Grand", {});
        r.RegFunction("Late", &Says<kLate>);
        r.EndClass();
        r.EndModule();
        r.EndModule();
    }

    bool registerGrand = true;
};

TEST_F(ClassLookupTest, TheNearestLevelWinsOnInstancesAndClassTables) {
    state.DoString("c = T.Child.New()");
    struct Case {
        const char* chunk;
        const char* result;
    } cases[] = {
        {"return c:Who()", "parent"},       // the nearer base
        {"return c:Old()", "old"},          // two levels up
        {"return c.level", "grand getter"}, // an inherited getter
        {"return c.Mid", "child getter"},   // an own getter before a base's method
        {"return T.Child.Who(c)", "parent"}, {"return T.Child.level", "grand getter"},
    };
    for (int round = 0; round < 2; ++round) { // the first lookups flatten, the second read copies
        for (const auto& c : cases) {
            EXPECT_EQ(String(c.chunk), c.result) << c.chunk;
        }
    }
    EXPECT_TRUE(Bool("return rawequal(T.Child.Who, T.Parent.Who)"));
    // Metamethod names stay with the class that registered them; the chain still finds them.
    EXPECT_TRUE(Bool("return rawget(T.Child, '__eq') == nil and c.__eq ~= nil"));
}

TEST_F(ClassLookupTest, WhatScriptsAddTakeOrReplaceLaterIsSeenAsThroughTheChain) {
    state.DoString("c = T.Child.New() assert(c:Who() == 'parent' and c:Old() == 'old')");
    state.DoString("function T.Grand.Extra() return 'extra' end");
    EXPECT_EQ(String("return c:Extra()"), "extra");
    EXPECT_EQ(String("return T.Child.Extra()"), "extra");

    state.DoString("function T.Parent.Old() return 'parent old' end"); // hides the grand one
    EXPECT_EQ(String("return c:Old()"), "parent old");

    state.DoString("function T.Child.Who() return 'mine' end"); // the class's own from now on
    state.DoString("T.Grand.More = 1");                         // another change of the chain
    EXPECT_EQ(String("return c:Who()"), "mine");
    EXPECT_EQ(String("return T.Parent.Who()"), "parent");

    state.DoString("T.Child.Old = nil"); // the copy goes; the base's member is still reached
    EXPECT_EQ(String("return c:Old()"), "parent old");

    RegisterLateMember();
    EXPECT_EQ(String("return c:Late()"), "late");
}

class ClassLookupLateBaseTest : public ClassLookupTest {
protected:
    ClassLookupLateBaseTest() { registerGrand = false; }
};

TEST_F(ClassLookupLateBaseTest, ABaseRegisteredAfterLookupsStillJoinsTheChain) {
    state.DoString("c = T.Child.New()");
    EXPECT_EQ(String("return c:Who()"), "parent");
    EXPECT_TRUE(Eval("return T.Child.Old").IsNil());
    EXPECT_ANY_THROW(state.DoString("return c:Old()"));
    script::Registrar r(state);
    r.BeginModule(nullptr);
    r.BeginModule("T");
    RegisterGrand(r);
    r.EndModule();
    r.EndModule();
    EXPECT_EQ(String("return c:Old()"), "old");
    EXPECT_EQ(String("return c:Who()"), "parent");
    EXPECT_EQ(String("return c.level"), "grand getter");
}

} // namespace
