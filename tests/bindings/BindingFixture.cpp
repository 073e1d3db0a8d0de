#include "BindingFixture.h"

#include "support/LuaCases.h"
#include "support/LuaHarness.h"

#include "bindings/CallbackConstructor.h"
#include "bindings/Wrap.h"
#include "script/EngineObjects.h"

namespace bindingstest {

Probe::OnConnectCallback Probe::staticCallback;

namespace {

luacases::LuaFolderReader g_lua({ZOR_BINDINGS_LUA_DIR});

void RegisterEngineBase(script::Registrar& r) {
    Zor::Wrap::Class<engine::Object>(r, "Object").Eq().ToString().ReadOnly<&engine::Object::name>("name");
    Zor::Wrap::Class<engine::Component, engine::Object>(r, "Component").Eq().ToString();
    Zor::Wrap::Class<engine::Behaviour, engine::Component>(r, "Behaviour").Eq().ToString();
    Zor::Wrap::Class<engine::GameObject, engine::Object>(r, "GameObject").Eq().ToString();
}

int Deferred(lua_State* L) {
    lua_pushinteger(L, static_cast<lua_Integer>(script::LuaState::From(L)->DeferredReleaseCount()));
    return 1;
}
// The bridge of a callback's last entry, as a light value that compares by identity.
int BridgeOf(lua_State* L) {
    const script::CallbackBase* cb = script::ToCallback(L, 1);
    if (!cb) {
        return luaL_error(L, "not a callback");
    }
    lua_pushlightuserdata(L, cb->Target());
    return 1;
}
int EntryCount(lua_State* L) {
    const script::CallbackBase* cb = script::ToCallback(L, 1);
    lua_pushinteger(L, cb ? static_cast<lua_Integer>(cb->Count()) : 0);
    return 1;
}
int Fire(lua_State* L) {
    return script::Guard(L, [L] {
        Probe* p = script::Stack<Probe*>::Read(L, 1);
        p->onConnectCallback(script::Stack<int>::Read(L, 2));
        return 0;
    });
}
int FireMessage(lua_State* L) {
    return script::Guard(L, [L] {
        Probe* p = script::Stack<Probe*>::Read(L, 1);
        Zor::LuaByteBuffer body(script::Stack<std::vector<std::uint8_t>>::Read(L, 4));
        body.Length = script::Stack<int>::Read(L, 5);
        p->onMessageCallback(script::Stack<int>::Read(L, 2), script::Stack<std::uint16_t>::Read(L, 3), body);
        return 0;
    });
}
int Destroy(lua_State* L) {
    return script::Guard(L, [L] {
        engine::Object::DestroyImmediate(script::Stack<engine::Object*>::Read(L, 1));
        return 0;
    });
}
int CollectHeld(lua_State* L) {
    Probe::staticCallback = nullptr;
    (void)L;
    return 0;
}

} // namespace

void RegisterTestTree(script::LuaState& state) {
    using namespace Zor::Wrap;
    script::Registrar r(state);
    r.BeginModule(nullptr);
    r.BeginModule("Engine");
    RegisterEngineBase(r);
    r.EndModule();
    r.BeginModule("Zor");
    {
        Class<Probe, engine::Behaviour> c(r, "Probe");
        c.Method<&Probe::Add>("Add")
            .Method<&Probe::Echo>("Echo")
            .Overloads<static_cast<std::string (Probe::*)(const std::vector<std::uint8_t>&)>(&Probe::Crc),
                       static_cast<std::string (Probe::*)(const std::string&)>(&Probe::Crc)>("GetCRC32")
            .Overloads<static_cast<std::string (Probe::*)(int)>(&Probe::Pick),
                       static_cast<std::string (Probe::*)(const std::string&)>(&Probe::Pick),
                       static_cast<std::string (Probe::*)(const script::LuaValue&)>(&Probe::Pick),
                       static_cast<std::string (Probe::*)(int, int)>(&Probe::Pick)>("Pick")
            .Method<&Probe::CountRest>("CountRest")
            .Method<&Probe::Throw>("Throw")
            .Method<&Probe::Buffer>("Buffer")
            .Method<&Probe::Layer>("Layer")
            .Eq()
            .ToString()
            .Var<&Probe::value>("value")
            .Var<&Probe::layer>("layer")
            .Var<&Probe::onConnectCallback>("onConnectCallback")
            .Var<&Probe::onMessageCallback>("onMessageCallback")
            .Var<&Probe::staticCallback>("staticCallback")
            .Constant("LIMIT", 99)
            .CallbackConstructor<Zor::Callbacks::OnConnectCallback_Tag>("OnConnectCallback");
    }
    {
        Class<Settings> c(r, "Settings");
        c.New<Ctor<>, Ctor<int, std::string>>()
            .ToString()
            .Var<&Settings::level>("level")
            .Var<&Settings::name>("name");
    }
    Class<Panel, ModuleBase>(r, "Panel").Eq().ToString();
    {
        Enum<PanelLayer> e(r, "PanelLayerEnum");
        e.Member("UIBack", PanelLayer::UIBack)
            .Member("UINormal", PanelLayer::UINormal)
            .Member("UIFront", PanelLayer::UIFront);
    }
    Class<ModuleBase, engine::Behaviour>(r, "ModuleBase")
        .Method<&ModuleBase::ModuleName>("ModuleName")
        .Eq()
        .ToString()
        .Var<&ModuleBase::depth>("depth");
    r.EndModule();
    r.EndModule();

    luacases::RegisterHolds(state.L());
    lua_register(state.L(), "deferred", &Deferred);
    lua_register(state.L(), "bridgeOf", &BridgeOf);
    lua_register(state.L(), "entryCount", &EntryCount);
    lua_register(state.L(), "fire", &Fire);
    lua_register(state.L(), "fireMessage", &FireMessage);
    lua_register(state.L(), "destroy", &Destroy);
    lua_register(state.L(), "clearStatic", &CollectHeld);

    // Every constructor of the table at its script path.
#define ZOR_TEST_CONSTRUCTOR(Pos, Key, Name, Path, ...)                                                      \
    {                                                                                                        \
        std::string path = Path;                                                                             \
        auto dot = path.rfind('.');                                                                          \
        script::Registrar m(state);                                                                          \
        m.BeginModule(nullptr);                                                                              \
        std::size_t start = 0;                                                                               \
        int depth = 0;                                                                                       \
        for (auto next = path.find('.'); start < dot; next = path.find('.', start)) {                        \
            m.BeginModule(path.substr(start, next - start).c_str());                                         \
            ++depth;                                                                                         \
            start = next + 1;                                                                                \
        }                                                                                                    \
        m.RegFunction(path.substr(dot + 1), &Zor::ConstructCallback<Zor::Callbacks::Name##_Tag>);            \
        while (depth-- > 0) {                                                                                \
            m.EndModule();                                                                                   \
        }                                                                                                    \
        m.EndModule();                                                                                       \
    }
    ZOR_CALLBACK_TABLE(ZOR_TEST_CONSTRUCTOR)
#undef ZOR_TEST_CONSTRUCTOR
}

BindingFixture::BindingFixture() : state(g_lua.Hook()) {
    engine::Log::SetEcho(false);
    RegisterTestTree(state);
    Zor::DelegateFactory::Init();
    state.Start();
}

BindingFixture::~BindingFixture() {
    state.Dispose();
    engine::ObjectStore::DestroyAll();
}

Probe* BindingFixture::MakeProbe(const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    auto* probe = go->AddComponent<Probe>();
    script::PushEngineObject(L(), probe);
    lua_setglobal(L(), name.c_str());
    script::PushEngineObject(L(), go);
    lua_setglobal(L(), (name + "Object").c_str());
    return probe;
}

void BindingFixture::RunLuaCases(const std::string& file) {
    luacases::RunLuaCases(state, file);
}

} // namespace bindingstest
