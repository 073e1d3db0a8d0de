#include "BindingFixture.h"
#include "bindings/Wrap.h"

namespace {

using bindingstest::BindingFixture;

class WrapSchemeTest : public BindingFixture {
protected:
    void SetUp() override {
        MakeProbe("probe");
        auto* go = engine::GameObject::Create("panelObject");
        script::PushEngineObject(L(), go->AddComponent<bindingstest::Panel>());
        lua_setglobal(L(), "panel");
        script::PushEngineObject(L(), go);
        lua_setglobal(L(), "panelObject");
    }
};

TEST_F(WrapSchemeTest, LuaCases) {
    RunLuaCases("wrap_scheme");
}

struct Later {
    int level = 0;
};

int Extra(lua_State* L) {
    lua_pushstring(L, "extra");
    return 1;
}

TEST_F(WrapSchemeTest, AModuleOfAClassNameReopensTheClassTable) {
    {
        script::Registrar r(state);
        r.BeginModule(nullptr);
        r.BeginModule("Zor");
        r.BeginModule("Probe"); // an existing class: its table
        r.RegFunction("Extra", &Extra);
        r.EndModule();
        r.BeginModule("Later"); // a module first, the class of that name later
        r.RegFunction("Extra", &Extra);
        r.EndModule();
        Zor::Wrap::Class<Later>(r, "Later").Var<&Later::level>("level");
        r.EndModule();
        r.EndModule();
    }
    EXPECT_EQ(Eval("return Zor.Probe.Extra()").AsString(), "extra");
    EXPECT_EQ(Eval("return probe:Add(1, 2)").AsNumber(), 3); // still the class table
    EXPECT_EQ(Eval("return probe.Extra()").AsString(), "extra");
    EXPECT_EQ(Eval("return Zor.Later.Extra()").AsString(), "extra");
    EXPECT_EQ(lua_gettop(L()), 0);
}

} // namespace
