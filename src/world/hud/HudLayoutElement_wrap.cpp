// Zor.HudLayoutElement for the scripts. `bounds` reads as a table { center = Vector3, size =
// Vector3 }: the bounds are a value of the element.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "world/hud/HudLayoutElement.h"

namespace script {

template <> struct Stack<engine::Bounds> {
    static void Push(lua_State* L, const engine::Bounds& b) {
        lua_createtable(L, 0, 2);
        Stack<engine::Vector3>::Push(L, b.center);
        lua_setfield(L, -2, "center");
        Stack<engine::Vector3>::Push(L, b.size());
        lua_setfield(L, -2, "size");
    }
};

} // namespace script

namespace Zor {

namespace {

using HLE = HudLayoutElement;

engine::Vector2 GetPivot(HLE& self) {
    return self.pivot();
}
engine::Bounds GetBounds(HLE& self) {
    return self.bounds();
}
void UpdateGraphics(HLE& self) {
    self.UpdateGraphics();
}
void UpdateSelfLayout(HLE& self) {
    self.UpdateSelfLayout();
}
void UpdateParentLayout(HLE& self) {
    self.UpdateParentLayout();
}

} // namespace

void Zor_HudLayoutElementWrap::Register(script::Registrar& r) {
    Wrap::Class<HLE, engine::Behaviour>(r, "HudLayoutElement")
        .Method<&UpdateGraphics>("UpdateGraphics")
        .Method<&HLE::UpdateLayoutDirty>("UpdateLayoutDirty")
        .Method<&UpdateSelfLayout>("UpdateSelfLayout")
        .Method<&UpdateParentLayout>("UpdateParentLayout")
        .Eq()
        .ToString()
        .Property<&GetPivot, &HLE::SetPivot>("pivot")
        .ReadOnly<&GetBounds>("bounds")
        .Property<&HLE::graphicsDirty, &HLE::SetGraphicsDirty>("graphicsDirty")
        .Property<&HLE::layoutDirty, &HLE::SetLayoutDirty>("layoutDirty");
}

} // namespace Zor
