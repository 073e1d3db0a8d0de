#include "engine/core/SerializedFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiComponents.h"

namespace engine {

void RegisterGraphicComponents(UiModuleParts& /*module*/) {
    SerializedFields::Declare<Image>([](auto& f) {
        f.Property("sprite", &Image::sprite, &Image::SetSprite)
            .Property("material", &Image::assignedMaterial, &Image::SetMaterial)
            .Property("color", &Image::color, &Image::SetColor);
    });
    SerializedFields::Declare<RawImage>([](auto& f) {
        f.Property("texture", &RawImage::texture, &RawImage::SetTexture)
            .Property("color", &RawImage::color, &RawImage::SetColor);
    });
}

} // namespace engine
