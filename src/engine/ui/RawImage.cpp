#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::SetTexture(Texture* t) {
    texture_ = t;
}

Texture* RawImage::mainTexture() const {
    return nullptr;
}

void RawImage::SetNativeSize() {}
void RawImage::OnPopulateMesh(VertexHelper& /*vh*/) {}

} // namespace engine
