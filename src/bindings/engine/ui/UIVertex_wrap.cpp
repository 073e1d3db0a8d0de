// Engine.UI.UIVertex: one vertex of a UI mesh as a value the script owns (New() makes one with
// the defaults); its colour reads and writes as a colour value (8 bits a channel inside), its
// texture coordinates read as Vector4 and take a Vector4 or a Vector2 (z and w 0).
#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "bindings/engine/ui/UvValue.h"
#include "engine/ui/graphics/UIVertex.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
Color ColorOf(UIVertex& v) {
    return v.color;
}
void SetColor(UIVertex& v, const Color& c) {
    v.color = Color32(c);
}
template <Vector4 UIVertex::*Uv> Vector4 UvOf(UIVertex& v) {
    return v.*Uv;
}
template <Vector4 UIVertex::*Uv> void SetUv(UIVertex& v, const UvValue& uv) {
    v.*Uv = uv.value;
}
} // namespace

void Engine_UIVertexWrap::Register(script::Registrar& r) {
    Class<UIVertex>(r, "UIVertex")
        .New<Wrap::Ctor<>>()
        .Var<&UIVertex::position>("position")
        .Var<&UIVertex::normal>("normal")
        .Var<&UIVertex::tangent>("tangent")
        .Property<&ColorOf, &SetColor>("color")
        .Property<&UvOf<&UIVertex::uv0>, &SetUv<&UIVertex::uv0>>("uv0")
        .Property<&UvOf<&UIVertex::uv1>, &SetUv<&UIVertex::uv1>>("uv1")
        .Property<&UvOf<&UIVertex::uv2>, &SetUv<&UIVertex::uv2>>("uv2")
        .Property<&UvOf<&UIVertex::uv3>, &SetUv<&UIVertex::uv3>>("uv3");
}

} // namespace Zor
