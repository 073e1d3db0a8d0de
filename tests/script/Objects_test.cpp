// Host values as userdata and the class tables, with members written by hand (the member scheme
// of the bindings is tested on its own).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectStore.h"
#include "script/EngineObjects.h"
#include "script/Guard.h"
#include "script/Registrar.h"
#include "script/Stack.h"
#include "support/ScriptFixture.h"

#include <gtest/gtest.h>

namespace {

using scripttest::ScriptFixture;

struct Shape {
    virtual ~Shape() = default;
    int sides = 0;
};
struct Square : Shape {
    Square() { sides = 4; }
};
struct Other {};

enum class Mode : int { Off = 0, On = 1, Auto = 7 };

class Probe : public engine::Behaviour {
    ZOR_OBJECT(Probe, engine::Behaviour, "Test.Probe")
public:
    int hits = 0;
};

int ShapeSides(lua_State* L) {
    return script::Guard(L, [L] {
        auto* s = script::Stack<Shape*>::Read(L, 1);
        lua_pushinteger(L, s ? s->sides : -1);
        return 1;
    });
}
int NewSquare(lua_State* L) {
    return script::Guard(L, [L] {
        script::Stack<std::shared_ptr<Square>>::Push(L, std::make_shared<Square>());
        return 1;
    });
}
int ProbeHit(lua_State* L) {
    return script::Guard(L, [L] {
        Probe* p = script::Stack<Probe*>::Read(L, 1);
        if (!p) {
            throw std::runtime_error("no probe");
        }
        lua_pushinteger(L, ++p->hits);
        return 1;
    });
}
int ObjectName(lua_State* L) {
    return script::Guard(L, [L] {
        auto* o = script::Stack<engine::Object*>::Read(L, 1);
        lua_pushstring(L, o ? o->name().c_str() : "");
        return 1;
    });
}
int GetLimit(lua_State* L) {
    lua_pushinteger(L, 10);
    return 1;
}
int g_static = 0;
int GetStatic(lua_State* L) {
    lua_pushinteger(L, g_static);
    return 1;
}
int SetStatic(lua_State* L) {
    return script::Guard(L, [L] {
        g_static = script::Stack<int>::Read(L, 2);
        return 0;
    });
}
int ModeOf(lua_State* L) {
    return script::Guard(L, [L] {
        script::Stack<Mode>::Push(L, script::Stack<Mode>::Read(L, 1));
        return 1;
    });
}

class ObjectsTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        script::Registrar r(state);
        r.BeginModule(nullptr);
        r.BeginModule("T");
        // Square before its base, Probe before Behaviour and Object.
        r.BeginClass(script::TypeIdOf<Square>(), "Square",
                     {script::TypeIdOf<Shape>(), [](void* p) -> void* {
                          return static_cast<Shape*>(static_cast<Square*>(p));
                      }});
        r.RegFunction("New", &NewSquare);
        r.EndClass();
        r.BeginClass(script::TypeIdOf<Shape>(), "Shape", {});
        r.RegFunction("Sides", &ShapeSides);
        r.RegVar("limit", &GetLimit, nullptr);
        r.RegVar("shared", &GetStatic, &SetStatic);
        r.RegConstant("KIND", "shape");
        r.EndClass();
        r.BeginClass(script::TypeIdOf<Probe>(), "Probe",
                     {script::TypeIdOf<engine::Behaviour>(), nullptr, &Probe::StaticType()});
        r.RegFunction("Hit", &ProbeHit);
        r.EndClass();
        r.BeginClass(script::TypeIdOf<engine::Object>(), "Object",
                     {nullptr, nullptr, &engine::Object::StaticType()});
        r.RegFunction("Name", &ObjectName);
        r.EndClass();
        r.BeginClass(script::TypeIdOf<engine::GameObject>(), "GameObject",
                     {script::TypeIdOf<engine::Object>(), nullptr, &engine::GameObject::StaticType()});
        r.EndClass();
        r.BeginClass(script::TypeIdOf<engine::Behaviour>(), "Behaviour",
                     {script::TypeIdOf<engine::Object>(), nullptr, &engine::Behaviour::StaticType()});
        r.EndClass();
        r.BeginEnum(script::TypeIdOf<Mode>(), "Mode");
        r.EnumMember("Off", 0);
        r.EnumMember("On", 1);
        r.EnumMember("Auto", 7);
        r.RegFunction("Of", &ModeOf);
        r.EndEnum();
        r.EndModule();
        r.EndModule();
        g_static = 0;
    }
    void TearDown() override {
        state.Dispose();
        engine::ObjectStore::DestroyAll();
    }
    template <typename T> void SetGlobal(const char* name, T* object) {
        script::Stack<T*>::Push(L(), object);
        lua_setglobal(L(), name);
    }
};

TEST_F(ObjectsTest, OwnedObjectsKeepIdentityAndDieWithTheirLastUserdata) {
    auto square = std::make_shared<Square>();
    std::weak_ptr<Square> watch = square;
    script::Stack<std::shared_ptr<Square>>::Push(L(), square);
    script::Stack<std::shared_ptr<Square>>::Push(L(), square);
    EXPECT_TRUE(lua_rawequal(L(), -1, -2));
    lua_setglobal(L(), "sq");
    lua_pop(L(), 1);
    square.reset();
    EXPECT_EQ(Number("return sq:Sides()"), 4); // reached through the base link, converted by upcast
    state.DoString("sq = nil collectgarbage('collect')");
    EXPECT_TRUE(watch.expired());
}

TEST_F(ObjectsTest, TypeTestedReads) {
    EXPECT_EQ(Number("return T.Shape.Sides(T.Square.New())"), 4);
    EXPECT_EQ(Number("return T.Shape.Sides(nil)"), -1);
    for (const char* bad : {"T.Shape.Sides(5)", "T.Shape.Sides({})", "T.Shape.Sides(T.Mode.On)"}) {
        try {
            state.DoString(bad);
            ADD_FAILURE() << bad;
        } catch (const script::LuaScriptException& e) {
            EXPECT_NE(e.message().find("T.Shape expected"), std::string::npos) << e.message();
        }
    }
    auto other = std::make_shared<Other>();
    lua_pushcfunction(L(), &ShapeSides);
    EXPECT_ANY_THROW(script::Stack<std::shared_ptr<Other>>::Push(L(), other)); // not registered
    lua_settop(L(), 0);
}

TEST_F(ObjectsTest, ClassTableMembers) {
    EXPECT_EQ(Number("return T.Square.New().limit"), 10);
    EXPECT_EQ(Number("return T.Square.limit"), 10);
    EXPECT_EQ(String("return T.Square.KIND"), "shape");
    state.DoString("T.Square.shared = 5");
    EXPECT_EQ(g_static, 5);
    state.DoString("local s = T.Square.New() s.shared = 6");
    EXPECT_EQ(g_static, 6);
    struct Case {
        const char* chunk;
        const char* error;
    } cases[] = {
        {"T.Square.New().limit = 1", "field or property 'limit' of T.Square is read-only"},
        {"T.Square.KIND = 'x'", "field or property 'KIND' of T.Square is read-only"},
        {"return T.Square.New().nothing", "field or property 'nothing' does not exist in T.Square"},
        {"T.Square.New().nothing = 1", "field or property 'nothing' does not exist in T.Square"},
    };
    for (const auto& c : cases) {
        try {
            state.DoString(c.chunk);
            ADD_FAILURE() << c.chunk;
        } catch (const script::LuaScriptException& e) {
            EXPECT_NE(e.message().find(c.error), std::string::npos) << e.message();
        }
    }
    // Static misses are nil and scripts may add fields to class tables.
    EXPECT_TRUE(Eval("return T.Square.nothing").IsNil());
    EXPECT_EQ(Number("T.Square.extra = 3 return T.Square.extra"), 3);
}

TEST_F(ObjectsTest, EngineObjectsArePushedByRunTimeClassAndReadAsNilOnceDestroyed) {
    auto* go = engine::GameObject::Create("hero");
    auto* probe = go->AddComponent<Probe>();
    SetGlobal<engine::Behaviour>("asBase", probe);
    SetGlobal<Probe>("asProbe", probe);
    SetGlobal<engine::GameObject>("go", go);
    EXPECT_TRUE(Bool("return rawequal(asBase, asProbe)"));
    EXPECT_EQ(Number("return asBase:Hit()"), 1);        // a Probe member through a Behaviour push
    EXPECT_EQ(String("return asProbe:Name()"), "hero"); // Object member through Behaviour, registered later
    EXPECT_EQ(String("return tostring(go)"), "hero (GameObject)");
    EXPECT_TRUE(Bool("return not IsNull(go)"));
    try {
        state.DoString("T.Probe.Hit(go)");
        ADD_FAILURE();
    } catch (const script::LuaScriptException& e) {
        EXPECT_NE(e.message().find("Test.Probe expected, got T.GameObject"), std::string::npos)
            << e.message();
    }
    engine::Object::DestroyImmediate(go);
    EXPECT_TRUE(Bool("return IsNull(go) and IsNull(asProbe)"));
    EXPECT_EQ(String("return T.Object.Name(go)"), "");
    EXPECT_EQ(String("return tostring(go)"), "null");
}

TEST_F(ObjectsTest, EnumValuesAreOneCachedValuePerMember) {
    EXPECT_TRUE(Bool("return rawequal(T.Mode.On, T.Mode.On)"));
    EXPECT_TRUE(Bool("return rawequal(T.Mode.Of(1), T.Mode.On)"));
    EXPECT_TRUE(Bool("return rawequal(T.Mode.Of(T.Mode.Auto), T.Mode.Auto)"));
    EXPECT_EQ(String("return tostring(T.Mode.Auto)"), "Auto");
    EXPECT_EQ(String("return tostring(T.Mode.Of(3))"), "3");
    EXPECT_ANY_THROW(state.DoString("T.Mode.Of('On')"));
    EXPECT_ANY_THROW(state.DoString("T.Mode.On = 2"));
}

} // namespace
