#pragma once
// Reads the texels of a Texture2D (RGBA8, read per its format) or a RenderTexture (float pixels)
// alike, for the fragment programs, blits and their kernels. uv (0, 0) is the bottom-left corner
// of the texture, (1, 1) the top-right one; texel centres sit at ((x + 0.5) / width, (y + 0.5) /
// height).
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

#include <span>

namespace engine {

class TextureSampler {
public:
    enum class Addressing { TextureWrap, Clamp };

    // A null texture (or one without pixels) reads as `missing` everywhere. TextureWrap follows
    // the texture's wrapMode; Clamp holds the edge texels (blits and kernels).
    TextureSampler(const Texture* texture, Addressing addressing, const Color& missing);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }

    // A texel by whole coordinates, addressed per the addressing mode.
    Color Texel(int x, int y) const;
    // The four texels around uv weighted by distance.
    Color Bilinear(const Vector2& uv) const;
    // The texel holding uv.
    Color Nearest(const Vector2& uv) const;
    // Nearest for a Point filter mode, else Bilinear.
    Color Sample(const Vector2& uv) const;

private:
    int Address(int v, int size) const;
    Color Read(int x, int y) const; // x, y inside the texture

    const Texture* texture_;
    Addressing addressing_;
    Color missing_;
    int width_ = 0;
    int height_ = 0;
    bool point_ = false;
    std::span<const Color> floatPixels_;  // a render texture
    std::span<const Color32> bytePixels_; // a Texture2D
    TextureFormat format_ = TextureFormat::RGBA32;
};

} // namespace engine
