// Zor.UrlImage for the scripts.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "resources/UrlImage.h"

namespace Zor {

void Zor_UrlImageWrap::Register(script::Registrar& r) {
    Wrap::Class<UrlImage, engine::Behaviour>(r, "UrlImage")
        .Method<&UrlImage::SetUrl>("SetUrl")
        .Method<&UrlImage::ClearImage>("ClearImage")
        .Eq()
        .ToString()
        .ReadOnly<&UrlImage::emptyTexture>("emptyTexture")
        .ReadOnly<&UrlImage::rawImage>("rawImage")
        .Property<&UrlImage::url, &UrlImage::SetUrl>("url");
}

} // namespace Zor
