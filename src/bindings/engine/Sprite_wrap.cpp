// Engine.Sprite: a read-only view of a sprite's rectangle, pivot, scale and border.
#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/render/Sprite.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
Vector2 Pivot(Sprite& s) {
    return s.pivot();
}
} // namespace

void Engine_SpriteWrap::Register(script::Registrar& r) {
    Class<Sprite, Object>(r, "Sprite")
        .Eq()
        .ToString()
        .ReadOnly<&Sprite::texture>("texture")
        .ReadOnly<&Sprite::rect>("rect")
        .ReadOnly<&Sprite::textureRect>("textureRect")
        .ReadOnly<&Pivot>("pivot")
        .ReadOnly<&Sprite::pixelsPerUnit>("pixelsPerUnit")
        .ReadOnly<&Sprite::border>("border");
}

} // namespace Zor
