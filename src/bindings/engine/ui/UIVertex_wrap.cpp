// Engine.UI.UIVertex: one vertex of a UI mesh as a value the script owns (New() makes one with
// the defaults); its colour reads and writes as a colour value (8 bits a channel inside).
#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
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
} // namespace

void Engine_UIVertexWrap::Register(script::Registrar& r) {
    Class<UIVertex>(r, "UIVertex")
        .New<Wrap::Ctor<>>()
        .Var<&UIVertex::position>("position")
        .Var<&UIVertex::normal>("normal")
        .Var<&UIVertex::tangent>("tangent")
        .Property<&ColorOf, &SetColor>("color")
        .Var<&UIVertex::uv0>("uv0")
        .Var<&UIVertex::uv1>("uv1")
        .Var<&UIVertex::uv2>("uv2")
        .Var<&UIVertex::uv3>("uv3");
}

} // namespace Zor
