// Zor.ShortCutManager for the scripts. Key codes arrive as the engine's KeyCode values.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "core/components/ShortCutManager.h"

namespace Zor {

namespace {

// The shortcut as a table {name, keyCode, shiftDown, ctrlDown, altDown}, or nil.
int FindShortCut(lua_State* L) {
    return script::Guard(L, [L] {
        if (script::IsNilOrDestroyed(L, 1))
            Wrap::detail::ThrowNilInstance(L);
        auto& self = Wrap::detail::Self<ShortCutManager>(L);
        const ShortCut* s =
            self.FindShortCut(script::Stack<engine::KeyCode>::Read(L, 2), script::Stack<bool>::Read(L, 3),
                              script::Stack<bool>::Read(L, 4), script::Stack<bool>::Read(L, 5));
        if (!s) {
            lua_pushnil(L);
            return 1;
        }
        lua_createtable(L, 0, 5);
        script::Stack<std::string>::Push(L, s->name);
        lua_setfield(L, -2, "name");
        script::Stack<engine::KeyCode>::Push(L, s->keyCode);
        lua_setfield(L, -2, "keyCode");
        lua_pushboolean(L, s->shiftDown);
        lua_setfield(L, -2, "shiftDown");
        lua_pushboolean(L, s->ctrlDown);
        lua_setfield(L, -2, "ctrlDown");
        lua_pushboolean(L, s->altDown);
        lua_setfield(L, -2, "altDown");
        return 1;
    });
}

} // namespace

void Zor_ShortCutManagerWrap::Register(script::Registrar& r) {
    Wrap::Class<ShortCutManager, engine::Behaviour>(r, "ShortCutManager")
        .Method<&ShortCutManager::RegisterShortCut>("RegisterShortCut")
        .Method<&ShortCutManager::UnregisterShortCut>("UnregisterShortCut")
        .Function("FindShortCut", &FindShortCut)
        .Eq()
        .ToString();
}

} // namespace Zor
