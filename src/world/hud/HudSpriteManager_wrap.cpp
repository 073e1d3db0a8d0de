// Zor.HudSpriteManager for the scripts. FindSpriteInfo answers a plain table with the info's fields
// (x, y, width, height, widthInPixel, heightInPixel): the info is a value, not a host object.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "world/hud/HudSpriteManager.h"

namespace script {

template <> struct Stack<Zor::HudSpriteInfo> {
    static void Push(lua_State* L, const Zor::HudSpriteInfo& info) {
        lua_createtable(L, 0, 6);
        const auto field = [L](const char* name, lua_Number value) {
            lua_pushnumber(L, value);
            lua_setfield(L, -2, name);
        };
        field("x", info.x);
        field("y", info.y);
        field("width", info.width);
        field("height", info.height);
        field("widthInPixel", info.widthInPixel);
        field("heightInPixel", info.heightInPixel);
    }
};

} // namespace script

namespace Zor {

namespace {

using HSM = HudSpriteManager;

HSM* TheInstance() {
    return HSM::Instance();
}
HudSpriteInfo FindSpriteInfo(HSM& self, const std::string& name) {
    return self.FindSpriteInfo(name);
}

} // namespace

void Zor_HudSpriteManagerWrap::Register(script::Registrar& r) {
    Wrap::Class<HSM, engine::Behaviour>(r, "HudSpriteManager")
        .Method<&TheInstance>("Instance")
        .Method<&HSM::LoadSpriteInfos>("LoadSpriteInfos")
        .Method<&FindSpriteInfo>("FindSpriteInfo")
        .Eq()
        .ToString()
        .Var<&HSM::HUD_RENDER_QUEUE>("HUD_RENDER_QUEUE")
        .ReadOnly<&HSM::spriteMaterial>("spriteMaterial");
}

} // namespace Zor
