#include "BindingFixture.h"
#include "bindings/DelegateFactory.h"
#include "script/LuaCall.h"

#include <gtest/gtest.h>

namespace {

using bindingstest::BindingFixture;
using namespace Zor::Callbacks;

class CallbacksTest : public BindingFixture {
protected:
    void SetUp() override { probe = MakeProbe("probe"); }

    script::LuaFunctionPtr Function(const std::string& chunk) {
        state.DoString("__f = " + chunk);
        lua_getglobal(L(), "__f");
        auto fn = state.ReadFunction(-1);
        lua_pop(L(), 1);
        return fn;
    }

    bindingstest::Probe* probe = nullptr;
};

TEST_F(CallbacksTest, LuaCases) {
    RunLuaCases("callbacks");
}

TEST_F(CallbacksTest, TheRegistryHoldsTheTableInOrder) {
    const auto& types = Zor::DelegateFactory::Types();
    ASSERT_EQ(types.size(), 52u);
    EXPECT_STREQ(types.front()->key, "Callbacks_Action");
    EXPECT_STREQ(types[8]->displayName, "Zor.AppRoot.OnInitCallback");
    EXPECT_STREQ(types.back()->key, "VEMO_OnSDKCallback");
    for (const auto* type : types) {
        EXPECT_TRUE(type->create && type->check && type->push) << type->key;
    }
    Zor::DelegateFactory::Register(); // again: the same content
    EXPECT_EQ(Zor::DelegateFactory::Types().size(), 52u);
}

TEST_F(CallbacksTest, NoneGivesTheSharedNoOpWithTheResultDefault) {
    // nil and a released function both give the one no-op of the type
    auto released = Function("function() return true end");
    released->Release();
    auto a = Zor::DelegateFactory::CreateDelegate<AppRoot_OnUpdateCallback_Tag>(nullptr);
    auto b = Zor::DelegateFactory::CreateDelegate<AppRoot_OnUpdateCallback_Tag>(released);
    EXPECT_EQ(a.list(), b.list());
    EXPECT_NO_THROW(a());
    EXPECT_FALSE(
        Zor::DelegateFactory::CreateDelegate<AsyncImageLoadCallback_Tag>(nullptr)(nullptr, "x", nullptr));
    EXPECT_EQ(Zor::DelegateFactory::CreateDelegate<UIDragItem_DragBeginCallback_Tag>(nullptr)(nullptr),
              nullptr);
    EXPECT_EQ(Zor::DelegateFactory::CreateDelegate<UIDragButton_DragBeginCallback_Tag>(nullptr)(nullptr), "");
    EXPECT_EQ(Zor::DelegateFactory::CreateDelegate<VemoRemoteDebuger_OnRunScript_Tag>(nullptr)("x"), "");
    // every type has its own
    for (const auto* type : Zor::DelegateFactory::Types()) {
        auto first = Zor::DelegateFactory::CreateDelegate(*type, nullptr);
        EXPECT_EQ(first, Zor::DelegateFactory::CreateDelegate(*type, nullptr)) << type->key;
        EXPECT_EQ(&first->Type(), type);
        EXPECT_EQ(dynamic_cast<script::LuaBridgeBase*>(first->Target()), nullptr);
    }
}

TEST_F(CallbacksTest, ScriptErrorsReachTheHostWithMessageAndTraceback) {
    auto cb = Zor::DelegateFactory::CreateDelegate<AppRoot_OnUpdateCallback_Tag>(
        Function("function() local t = nil; return t.x end"));
    int top = lua_gettop(L());
    try {
        cb();
        FAIL();
    } catch (const script::LuaScriptException& e) {
        EXPECT_NE(e.message().find("attempt to index local 't'"), std::string::npos) << e.message();
        EXPECT_NE(e.traceback().find("stack traceback:"), std::string::npos);
    }
    EXPECT_EQ(lua_gettop(L()), top);
}

TEST_F(CallbacksTest, ResultsOfTheWrongKindAreArgumentErrors) {
    int top = lua_gettop(L());
    struct Case {
        const char* fn;
        bool fails;
    } boolCases[] = {{"function() return true end", false},
                     {"function() return nil end", true},
                     {"function() end", true},
                     {"function() return 1 end", true}};
    for (const auto& c : boolCases) {
        auto cb = Zor::DelegateFactory::CreateDelegate<AsyncImageLoadCallback_Tag>(Function(c.fn));
        if (c.fails) {
            EXPECT_THROW(cb(nullptr, "id", nullptr), script::LuaArgumentException) << c.fn;
        } else {
            EXPECT_TRUE(cb(nullptr, "id", nullptr));
        }
        EXPECT_EQ(lua_gettop(L()), top);
    }
    auto drag = Zor::DelegateFactory::CreateDelegate<UIDragItem_DragBeginCallback_Tag>(
        Function("function() return 'x' end"));
    EXPECT_THROW(drag(probe), script::LuaArgumentException);
    auto none = Zor::DelegateFactory::CreateDelegate<UIDragItem_DragBeginCallback_Tag>(
        Function("function() return nil end"));
    EXPECT_EQ(none(probe), nullptr);
    EXPECT_EQ(lua_gettop(L()), top);
}

TEST_F(CallbacksTest, ParametersArriveByTheirKinds) {
    state.DoString("got = {}");
    auto cb = Zor::DelegateFactory::CreateDelegate<UIDragItem_PointerClickCallback_Tag>(
        Function("function(item, point) got.item = item got.x = point.x got.len = point:Magnitude() end"));
    cb(probe, engine::Vector2(3, 4));
    EXPECT_EQ(Eval("return got.len").AsNumber(), 5);
    EXPECT_TRUE(Eval("return rawequal(got.item, probe)").AsBool()); // by run-time class: the same userdata
    auto load = Zor::DelegateFactory::CreateDelegate<ObjectLoadCallback_Tag>(Function(
        "function(caller, go, id, arg) got.caller = caller got.id = id got.arg = arg got.go = go end"));
    load(script::LuaValue(std::string("me")), probe->gameObject(), "asset/1", script::LuaValue(5));
    EXPECT_EQ(Eval("return got.caller").AsString(), "me");
    EXPECT_EQ(Eval("return got.arg").AsNumber(), 5);
    EXPECT_TRUE(Eval("return rawequal(got.go, probeObject)").AsBool());
}

TEST_F(CallbacksTest, AFreedReferenceNumberNeverHandsOutAnotherFunctionsBridge) {
    // f is bridged; its callback (and so its bridge) stays alive while its function is released.
    state.DoString("calls = {}");
    auto f = Function("function(id) calls[#calls + 1] = 'f' .. id end");
    auto fCallback = Zor::DelegateFactory::CreateDelegate<OnConnectCallback_Tag>(f);
    int ref = f->Ref();
    f->Release();
    f->Release();
    ASSERT_TRUE(script::IsNone(f));
    // g gets a handle; Lua's free list hands it f's old reference number.
    auto g = Function("function(id) calls[#calls + 1] = 'g' .. id end");
    EXPECT_EQ(g->Ref(), ref);
    auto gCallback = Zor::DelegateFactory::CreateDelegate<OnConnectCallback_Tag>(g);
    EXPECT_NE(gCallback.Target(), fCallback.Target());
    gCallback(1);
    EXPECT_EQ(Eval("return table.concat(calls, ',')").AsString(), "g1");
    EXPECT_THROW(fCallback(2), script::LuaScriptException); // released function: a clean error
}

TEST_F(CallbacksTest, DeferredReleasesHappenAtTheNextGcStep) {
    state.DoString("f = function() end g = function() end chain = Zor.OnConnectCallback(f) + g");
    state.DoString("rest = chain - g");
    EXPECT_EQ(state.DeferredReleaseCount(), 1u);
    state.DoString("h = holds(g)");
    double before = Eval("return h").AsNumber();
    state.StepGC();
    EXPECT_EQ(state.DeferredReleaseCount(), 0u);
    EXPECT_EQ(Eval("return holds(g)").AsNumber(), before - 1);
    EXPECT_EQ(Eval("return entryCount(rest)").AsNumber(), 1);
}

// A component subscribing one of its methods, and removing it again.
class Listener : public engine::Behaviour {
    ZOR_OBJECT(Listener, engine::Behaviour, "Test.Listener")
public:
    void OnConnect(int id) { seen.push_back(id); }
    std::vector<int> seen;
};

TEST_F(CallbacksTest, HostMethodsAsTargetsLiveWithTheirObject) {
    auto* go = engine::GameObject::Create("listener");
    auto* listener = go->AddComponent<Listener>();
    OnConnectCallback chain =
        OnConnectCallback::Bind<&Listener::OnConnect>(listener) +
        Zor::DelegateFactory::CreateDelegate<OnConnectCallback_Tag>(Function("function() end"));
    chain(4);
    EXPECT_EQ(listener->seen, std::vector<int>{4});
    OnConnectCallback rest = chain - OnConnectCallback::Bind<&Listener::OnConnect>(listener);
    EXPECT_EQ(rest.Count(), 1u);
    engine::Object::DestroyImmediate(go);
    EXPECT_NO_THROW(chain(5)); // the destroyed listener's entry does nothing
}

struct OtherTag {
    using Signature = void();
    static constexpr const char* kKey = "Test_Other";
    static constexpr const char* kName = "Test.Other";
};

TEST_F(CallbacksTest, AnUnregisteredTypeFailsWithItsName) {
    EXPECT_THROW(
        {
            try {
                Zor::DelegateFactory::CreateDelegate(script::CallbackTypeOf<OtherTag>(),
                                                     Function("function() end"));
            } catch (const script::LuaScriptException& e) {
                EXPECT_EQ(e.message(), "Delegate Test.Other not register");
                throw;
            }
        },
        script::LuaScriptException);
}

} // namespace
