#pragma once
// A sprite: a rectangle in pixels on a texture, with a pivot, a pixels-per-unit scale and a
// nine-slice border.
//
// `pivot` is in pixels from the rectangle's lower-left corner (Create takes it normalised, 0..1,
// as the engine does). `border` is (left, bottom, right, top) in pixels. The texture rectangle
// equals the rectangle: sprites are not tightly packed.
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture2D.h"

#include <array>
#include <string>

namespace engine {

class Sprite final : public Object {
    ZOR_OBJECT(Sprite, Object, "Sprite")
public:
    // Makes a sprite asset owned by the object store.
    static Sprite* Create(Texture2D* texture, const Rect& rect, const Vector2& pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = 100.0f, const Vector4& border = {});
    Sprite(Texture2D* texture, const Rect& rect, const Vector2& normalizedPivot, float pixelsPerUnit,
           const Vector4& border);

    // Null once the texture was destroyed.
    Texture2D* texture() const { return texture_.get(); }
    const Rect& rect() const { return rect_; }
    const Rect& textureRect() const { return rect_; }
    Vector2 pivot() const { return {normalizedPivot_.x * rect_.width, normalizedPivot_.y * rect_.height}; }
    const Vector2& normalizedPivot() const { return normalizedPivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const Vector4& border() const { return border_; }

    // The rectangle in texture coordinates: (x / width, y / height, w / width, h / height) of the
    // texture; (0, 0, 1, 1) without a texture.
    Rect uvRect() const;
    // (uMin, vMin, uMax, vMax) of the rectangle, and of the rectangle inset by the border.
    Vector4 outerUV() const;
    Vector4 innerUV() const;
    // The four corner UVs: lower left, upper left, upper right, lower right.
    std::array<Vector2, 4> uv() const;

private:
    Ref<Texture2D> texture_;
    Rect rect_;
    Vector2 normalizedPivot_;
    float pixelsPerUnit_;
    Vector4 border_;
};

} // namespace engine
