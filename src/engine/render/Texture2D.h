#pragma once
// A texture with a readable CPU copy: RGBA8 pixels, row 0 at the bottom (pixel (0, 0) is the
// lower-left corner, as the engine addresses textures).
//
// The format is what the texture stands for; the pixels are always kept as RGBA8. An RGB24
// texture reads alpha as 1, an Alpha8 texture reads colour as white.
// Apply "uploads" the pixels: it counts, so tests can see that a change was made visible.
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// The engine's numbers for the formats we keep.
enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

class Texture2D final : public Texture {
    ZOR_OBJECT(Texture2D, Texture, "Texture2D")
public:
    // All pixels start transparent black.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);

    TextureFormat format() const { return format_; }
    bool mipChain() const { return mipChain_; }
    bool isReadable() const { return readable_; }

    // Outside the texture, x and y follow the wrap mode (repeat, clamp or mirror).
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    std::vector<Color32> GetPixels32() const;
    // Needs exactly width * height colours (row by row from the bottom); else logs an error and
    // changes nothing.
    void SetPixels32(std::span<const Color32> colors);
    std::span<const Color32> pixels() const { return pixels_; }
    // A stored texel as a texture of that format reads it: RGB24 opaque, Alpha8 white with its alpha.
    static Color32 AsRead(Color32 stored, TextureFormat format) {
        if (format == TextureFormat::RGB24) {
            stored.a = 255;
        } else if (format == TextureFormat::Alpha8) {
            stored.r = stored.g = stored.b = 255;
        }
        return stored;
    }

    // Makes the changes visible; `makeNoLongerReadable` drops the CPU copy's readability.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    int uploadCount() const { return uploadCount_; }

    // Replaces size, format (RGBA32 for PNG, RGB24 for JPEG) and pixels from PNG or JPEG bytes
    // and applies. False, with the texture unchanged, when the bytes are not an image we decode.
    bool LoadImage(std::span<const std::uint8_t> data, bool markNonReadable = false);
    // The pixels as an 8-bit RGBA PNG (RGB for RGB24). Empty when the texture is not readable.
    std::vector<std::uint8_t> EncodeToPNG() const;

private:
    std::size_t Index(int x, int y) const;
    Color32 Read(std::size_t index) const;

    TextureFormat format_;
    bool mipChain_;
    bool readable_ = true;
    int uploadCount_ = 0;
    std::vector<Color32> pixels_;
};

} // namespace engine
