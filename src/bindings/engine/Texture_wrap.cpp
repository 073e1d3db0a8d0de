// Engine.Texture: the size and sampling of every texture (the modes as their numbers).
#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/render/Texture.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
int FilterModeOf(Texture& t) {
    return static_cast<int>(t.filterMode);
}
void SetFilterMode(Texture& t, int mode) {
    if (mode >= 0 && mode <= static_cast<int>(FilterMode::Trilinear)) {
        t.filterMode = static_cast<FilterMode>(mode);
    }
}
int WrapModeOf(Texture& t) {
    return static_cast<int>(t.wrapMode);
}
void SetWrapMode(Texture& t, int mode) {
    if (mode >= 0 && mode <= static_cast<int>(TextureWrapMode::MirrorOnce)) {
        t.wrapMode = static_cast<TextureWrapMode>(mode);
    }
}
} // namespace

void Engine_TextureWrap::Register(script::Registrar& r) {
    Class<Texture, Object>(r, "Texture")
        .Eq()
        .ToString()
        .ReadOnly<&Texture::width>("width")
        .ReadOnly<&Texture::height>("height")
        .Property<&FilterModeOf, &SetFilterMode>("filterMode")
        .Property<&WrapModeOf, &SetWrapMode>("wrapMode");
}

} // namespace Zor
