// Zor.AsyncImage for the scripts.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "resources/AsyncImage.h"

namespace Zor {

namespace {
engine::Object* GetImage(AsyncImage& a) {
    return a.image();
}
} // namespace

void Zor_AsyncImageWrap::Register(script::Registrar& r) {
    Wrap::Class<AsyncImage, engine::Behaviour>(r, "AsyncImage")
        .Method<&AsyncImage::UnloadSprite>("UnloadSprite")
        .Method<&AsyncImage::LoadImage>("LoadImage")
        .Eq()
        .ToString()
        .Property<&AsyncImage::autoUnload, &AsyncImage::SetAutoUnload>("autoUnload")
        .ReadOnly<&GetImage>("image")
        .Property<&AsyncImage::imageId, &AsyncImage::SetImageId>("imageId");
}

} // namespace Zor
