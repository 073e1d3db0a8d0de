// A script-to-host method call through the member scheme against a bare lua_CFunction doing the
// same work (count check, instance read with its class test, integer read with its range test,
// the call, the result push). Both are members of the same class table and are called the same
// way, obj:Add(i), so the difference is the scheme's own cost. Target: at most 1.25 times the bare
// call.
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

struct Fixture {
    Fixture() {
        engine::Log::SetEcho(false);
        script::Registrar r(state);
        r.BeginModule(nullptr);
        r.BeginModule("Engine");
        Zor::Wrap::Class<engine::Object>(r, "Object").Eq();
        Zor::Wrap::Class<engine::Component, engine::Object>(r, "Component").Eq();
        Zor::Wrap::Class<engine::Behaviour, engine::Component>(r, "Behaviour").Eq();
        Zor::Wrap::Class<Counter, engine::Behaviour>(r, "Counter")
            .Method<&Counter::Add>("Add")
            .Function("BareAdd", &BareAdd)
            .Eq();
        r.EndModule();
        r.EndModule();
        state.Start();
        auto* go = engine::GameObject::Create("bench");
        script::PushEngineObject(state.L(), go->AddComponent<Counter>());
        lua_setglobal(state.L(), "counter");
        state.DoString("function viaScheme(n) local c = counter for i = 1, n do c:Add(i) end end "
                       "function viaBare(n) local c = counter for i = 1, n do c:BareAdd(i) end end");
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

void BM_MemberCall_Scheme(benchmark::State& st) {
    Run(st, "viaScheme");
}
void BM_MemberCall_Bare(benchmark::State& st) {
    Run(st, "viaBare");
}
BENCHMARK(BM_MemberCall_Bare);
BENCHMARK(BM_MemberCall_Scheme);

} // namespace
