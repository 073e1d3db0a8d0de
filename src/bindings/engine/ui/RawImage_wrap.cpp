// Engine.UI.RawImage: the texture it shows and the part of it (uvRect).
#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/ui/RawImage.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
Rect UVRect(RawImage& image) {
    return image.uvRect();
}
void SetUVRect(RawImage& image, const Rect& rect) {
    image.SetUVRect(rect);
}
} // namespace

void Engine_RawImageWrap::Register(script::Registrar& r) {
    Class<RawImage, MaskableGraphic>(r, "RawImage")
        .Eq()
        .ToString()
        .Property<&RawImage::texture, &RawImage::SetTexture>("texture")
        .Property<&UVRect, &SetUVRect>("uvRect");
}

} // namespace Zor
