#include "engine/ui/Image.h"

namespace engine {

void Image::SetSprite(Sprite* s) {
    sprite_ = s;
}

Texture* Image::mainTexture() const {
    return nullptr;
}

void Image::SetNativeSize() {}

bool Image::IsRaycastLocationValid(const Vector2& /*screenPoint*/, const Camera* /*eventCamera*/) const {
    return true;
}

void Image::CalculateLayoutInputHorizontal() {}
void Image::CalculateLayoutInputVertical() {}
float Image::minWidth() const {
    return 0;
}
float Image::preferredWidth() const {
    return 0;
}
float Image::flexibleWidth() const {
    return -1;
}
float Image::minHeight() const {
    return 0;
}
float Image::preferredHeight() const {
    return 0;
}
float Image::flexibleHeight() const {
    return -1;
}
int Image::layoutPriority() const {
    return 0;
}

void Image::OnPopulateMesh(VertexHelper& /*vh*/) {}

} // namespace engine
