#include "BindingFixture.h"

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

} // namespace
