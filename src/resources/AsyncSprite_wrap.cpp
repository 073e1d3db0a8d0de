// Zor.AsyncSprite for the scripts: writing `_color` only stores the colour, `color` applies it.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "resources/AsyncSprite.h"

namespace Zor {

void Zor_AsyncSpriteWrap::Register(script::Registrar& r) {
    Wrap::Class<AsyncSprite, engine::Behaviour>(r, "AsyncSprite")
        .Method<&AsyncSprite::Load>("Load")
        .Method<&AsyncSprite::Unload>("Unload")
        .Eq()
        .ToString()
        .Var<&AsyncSprite::_color>("_color")
        .Property<&AsyncSprite::color, &AsyncSprite::SetColor>("color")
        .Property<&AsyncSprite::imageId, &AsyncSprite::SetImageId>("imageId");
}

} // namespace Zor
