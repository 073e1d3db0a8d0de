#include "engine/core/SerializedFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/graphics/ClipperRegistry.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/RectMask.h"
#include "engine/ui/graphics/Shadow.h"

namespace engine {

void RegisterGraphicComponents(UiModuleParts& module) {
    // "material" is the assigned one: an image without one stores none (not the default material).
    SerializedFields::Declare<Graphic>([](auto& f) {
        f.Property("material", &Graphic::assignedMaterial, &Graphic::SetMaterial)
            .Property("color", &Graphic::color, &Graphic::SetColor)
            .Property("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget);
    });
    SerializedFields::Declare<MaskableGraphic>(
        [](auto& f) { f.Property("maskable", &MaskableGraphic::maskable, &MaskableGraphic::SetMaskable); });
    SerializedFields::Declare<Image>([](auto& f) {
        f.Property("sprite", &Image::sprite, &Image::SetSprite)
            .Property("type", &Image::type, &Image::SetType)
            .Property("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect)
            .Property("fillCenter", &Image::fillCenter, &Image::SetFillCenter)
            .Property("fillMethod", &Image::fillMethod, &Image::SetFillMethod)
            .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
            .Property("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise)
            .Property("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin)
            .Property("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier,
                      &Image::SetPixelsPerUnitMultiplier)
            .Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold);
    });
    SerializedFields::Declare<RawImage>([](auto& f) {
        f.Property("texture", &RawImage::texture, &RawImage::SetTexture)
            .Property(
                "uvRect",
                [](const RawImage& r) {
                    return Vector4(r.uvRect().x, r.uvRect().y, r.uvRect().width, r.uvRect().height);
                },
                [](RawImage& r, const Vector4& v) { r.SetUVRect(Rect(v.x, v.y, v.z, v.w)); });
    });
    SerializedFields::Declare<Shadow>([](auto& f) {
        f.Property("effectColor", &Shadow::effectColor, &Shadow::SetEffectColor)
            .Property("effectDistance", &Shadow::effectDistance, &Shadow::SetEffectDistance)
            .Property("useGraphicAlpha", &Shadow::useGraphicAlpha, &Shadow::SetUseGraphicAlpha);
    });
    SerializedFields::Declare<Outline>([](auto&) {});
    SerializedFields::Declare<RectMask>([](auto& f) { f.Field("padding", &RectMask::padding); });
    SerializedFields::Declare<Mask>(
        [](auto& f) { f.Property("showMaskGraphic", &Mask::showMaskGraphic, &Mask::SetShowMaskGraphic); });
    module.shutdown.push_back([] { ClipperRegistry::Reset(); });
}

} // namespace engine
