// Script-to-host method calls, obj:Add(i), 1000 a round:
// - Bare: a bare lua_CFunction doing the same work as the scheme's member (count check, instance
//   read with its class test, integer read with its range test, the call, the result push), held
//   in a local and called as add(obj, i): no member lookup at all, the floor of any member call;
// - Own: the member scheme's method of the instance's own class, reached through the class's
//   instance lookup;
// - Inherited: the same method declared by a base class 1 and 3 levels up, called on an
//   instance of the derived class. Target: at most 1.25 times Own.
// The classes are registered derived first, as the binding tree registers the host classes before
// the engine classes they derive from.
#include "bindings/Wrap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "script/EngineObjects.h"
#include "script/LuaCall.h"
#include "script/LuaState.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

class Counter : public engine::Behaviour {
    ZOR_OBJECT(Counter, engine::Behaviour, "Bench.Counter")
public:
    int Add(int v) {
        total += v;
        return total;
    }
    int total = 0;
};

class Counter1 : public Counter {
    ZOR_OBJECT(Counter1, Counter, "Bench.Counter1")
public:
    int Own1() const { return 1; }
};

class Counter2 : public Counter1 {
    ZOR_OBJECT(Counter2, Counter1, "Bench.Counter2")
public:
    int Own2() const { return 2; }
};

class Counter3 : public Counter2 {
    ZOR_OBJECT(Counter3, Counter2, "Bench.Counter3")
public:
    int Own3() const { return 3; }
};

int BareAdd(lua_State* L) {
    if (lua_gettop(L) != 2) {
        return luaL_error(L, "no overload for method takes '%d' arguments", lua_gettop(L));
    }
    script::HostBox* box = script::ToBox(L, 1);
    engine::Object* object = box ? script::BoxObject(*box) : nullptr;
    Counter* counter = engine::Cast<Counter>(object);
    if (!counter) {
        return luaL_error(L, "bad instance");
    }
    if (lua_type(L, 2) != LUA_TNUMBER) {
        return luaL_error(L, "number expected");
    }
    double d = std::trunc(lua_tonumber(L, 2));
    if (!(d >= -2147483648.0 && d < 2147483648.0)) {
        return luaL_error(L, "number out of range");
    }
    lua_pushnumber(L, counter->Add(static_cast<int>(d)));
    return 1;
}

template <typename T> void SetGlobal(lua_State* L, engine::GameObject* go, const char* name) {
    script::PushEngineObject(L, go->AddComponent<T>());
    lua_setglobal(L, name);
}

struct Fixture {
    Fixture() {
        engine::Log::SetEcho(false);
        script::Registrar r(state);
        r.BeginModule(nullptr);
        r.BeginModule("Bench");
        Zor::Wrap::Class<Counter3, Counter2>(r, "Counter3").Method<&Counter3::Own3>("Own3").Eq();
        Zor::Wrap::Class<Counter2, Counter1>(r, "Counter2").Method<&Counter2::Own2>("Own2").Eq();
        Zor::Wrap::Class<Counter1, Counter>(r, "Counter1").Method<&Counter1::Own1>("Own1").Eq();
        Zor::Wrap::Class<Counter, engine::Behaviour>(r, "Counter")
            .Method<&Counter::Add>("Add")
            .Function("BareAdd", &BareAdd)
            .Eq();
        r.EndModule();
        r.BeginModule("Engine");
        Zor::Wrap::Class<engine::Object>(r, "Object").Eq();
        Zor::Wrap::Class<engine::Component, engine::Object>(r, "Component").Eq();
        Zor::Wrap::Class<engine::Behaviour, engine::Component>(r, "Behaviour").Eq();
        r.EndModule();
        r.EndModule();
        state.Start();
        auto* go = engine::GameObject::Create("bench");
        SetGlobal<Counter>(state.L(), go, "counter");
        SetGlobal<Counter1>(state.L(), go, "counter1");
        SetGlobal<Counter3>(state.L(), go, "counter3");
        state.DoString("function viaBare(n) local c, add = counter, Bench.Counter.BareAdd "
                       "for i = 1, n do add(c, i) end end "
                       "function viaOwn(n) local c = counter for i = 1, n do c:Add(i) end end "
                       "function viaInherited1(n) local c = counter1 for i = 1, n do c:Add(i) end end "
                       "function viaInherited3(n) local c = counter3 for i = 1, n do c:Add(i) end end");
    }
    ~Fixture() {
        state.Dispose();
        engine::ObjectStore::DestroyAll();
    }
    script::LuaState state;
};

constexpr int kCalls = 1000;

void Run(benchmark::State& st, const char* function) {
    Fixture f;
    auto fn = f.state.GetFunction(function);
    for (auto _ : st) {
        script::Invoke(*fn, kCalls);
    }
    st.SetItemsProcessed(st.iterations() * kCalls);
}

void BM_MemberCall_Bare(benchmark::State& st) {
    Run(st, "viaBare");
}
void BM_MemberCall_Own(benchmark::State& st) {
    Run(st, "viaOwn");
}
void BM_MemberCall_Inherited(benchmark::State& st) {
    Run(st, st.range(0) == 1 ? "viaInherited1" : "viaInherited3");
}

} // namespace

BENCHMARK(BM_MemberCall_Bare);
BENCHMARK(BM_MemberCall_Own);
BENCHMARK(BM_MemberCall_Inherited)->ArgName("levels")->Arg(1)->Arg(3);
