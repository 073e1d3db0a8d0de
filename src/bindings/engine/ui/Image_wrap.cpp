// Engine.UI.Image: the sprite, how it fills the rectangle (type, fill method, amount, origin) and
// its enums Image.Type and Image.FillMethod.
#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/ui/Image.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
float AlphaThreshold(Image& image) {
    return image.alphaHitTestMinimumThreshold;
}
void SetAlphaThreshold(Image& image, float threshold) {
    image.alphaHitTestMinimumThreshold = threshold;
}
} // namespace

void Engine_ImageWrap::Register(script::Registrar& r) {
    Class<Image, MaskableGraphic>(r, "Image")
        .Eq()
        .ToString()
        .Property<&Image::sprite, &Image::SetSprite>("sprite")
        .Property<&Image::overrideSprite, &Image::SetOverrideSprite>("overrideSprite")
        .Property<&Image::type, &Image::SetType>("type")
        .Property<&Image::preserveAspect, &Image::SetPreserveAspect>("preserveAspect")
        .Property<&Image::fillCenter, &Image::SetFillCenter>("fillCenter")
        .Property<&Image::fillMethod, &Image::SetFillMethod>("fillMethod")
        .Property<&Image::fillAmount, &Image::SetFillAmount>("fillAmount")
        .Property<&Image::fillClockwise, &Image::SetFillClockwise>("fillClockwise")
        .Property<&Image::fillOrigin, &Image::SetFillOrigin>("fillOrigin")
        .Property<&Image::pixelsPerUnitMultiplier, &Image::SetPixelsPerUnitMultiplier>(
            "pixelsPerUnitMultiplier")
        .Property<&AlphaThreshold, &SetAlphaThreshold>("alphaHitTestMinimumThreshold");
}

void Engine_ImageTypeWrap::Register(script::Registrar& r) {
    Wrap::Enum<Image::ImageType>(r, "Type")
        .Member("Simple", Image::ImageType::Simple)
        .Member("Sliced", Image::ImageType::Sliced)
        .Member("Tiled", Image::ImageType::Tiled)
        .Member("Filled", Image::ImageType::Filled);
}

void Engine_ImageFillMethodWrap::Register(script::Registrar& r) {
    Wrap::Enum<Image::FillMethod>(r, "FillMethod")
        .Member("Horizontal", Image::FillMethod::Horizontal)
        .Member("Vertical", Image::FillMethod::Vertical)
        .Member("Radial90", Image::FillMethod::Radial90)
        .Member("Radial180", Image::FillMethod::Radial180)
        .Member("Radial360", Image::FillMethod::Radial360);
}

} // namespace Zor
