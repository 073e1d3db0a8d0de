#include "engine/render/Sprite.h"

#include "engine/core/ObjectStore.h"

namespace engine {

Sprite* Sprite::Create(Texture2D* texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit,
                       const Vector4& border) {
    return ObjectStore::Create<Sprite>(texture, rect, pivot, pixelsPerUnit, border);
}

Sprite::Sprite(Texture2D* texture, const Rect& rect, const Vector2& normalizedPivot, float pixelsPerUnit,
               const Vector4& border)
    : texture_(texture), rect_(rect), normalizedPivot_(normalizedPivot), pixelsPerUnit_(pixelsPerUnit),
      border_(border) {}

Rect Sprite::uvRect() const {
    Texture2D* t = texture();
    if (!t || t->width() <= 0 || t->height() <= 0) {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    const float w = static_cast<float>(t->width());
    const float h = static_cast<float>(t->height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

Vector4 Sprite::outerUV() const {
    const Rect r = uvRect();
    return {r.xMin(), r.yMin(), r.xMax(), r.yMax()};
}

Vector4 Sprite::innerUV() const {
    Texture2D* t = texture();
    if (!t || t->width() <= 0 || t->height() <= 0) {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    const float w = static_cast<float>(t->width());
    const float h = static_cast<float>(t->height());
    return {(rect_.xMin() + border_.x) / w, (rect_.yMin() + border_.y) / h, (rect_.xMax() - border_.z) / w,
            (rect_.yMax() - border_.w) / h};
}

std::array<Vector2, 4> Sprite::uv() const {
    const Vector4 o = outerUV();
    return {Vector2{o.x, o.y}, Vector2{o.x, o.w}, Vector2{o.z, o.w}, Vector2{o.z, o.y}};
}

} // namespace engine
