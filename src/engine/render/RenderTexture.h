#pragma once
// A render target kept as a CPU image of float RGBA pixels (row 0 at the bottom), so passes that
// draw into it produce pixels tests can check.
//
// Temporary textures come from a pool: GetTemporary reuses a released texture of the same size,
// depth and format, else makes one; ReleaseTemporary gives it back (its pixels are kept as they
// are, as on a GPU where a reused target's content is undefined). TemporaryStats counts what is
// out, the most that was ever out at once, and every request in order, so tests can check sizes
// and that nothing leaks.
#include "engine/math/Color.h"
#include "engine/math/RectInt.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

enum class RenderTextureFormat {
    ARGB32,
    Depth,
    ARGBHalf,
    Default,
    DefaultHDR,
    ARGBFloat,
    R8,
    RGB111110Float
};
std::string_view EnumName(RenderTextureFormat format);

class RenderTexture final : public Texture {
    ZOR_OBJECT(RenderTexture, Texture, "RenderTexture")
public:
    // All pixels start transparent black.
    RenderTexture(int width, int height, int depth,
                  RenderTextureFormat format = RenderTextureFormat::Default);

    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }

    // Outside the texture, x and y are clamped.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    std::span<Color> pixels() { return pixels_; }
    std::span<const Color> pixels() const { return pixels_; }
    void Fill(const Color& color);
    // Fills the part of `r` that lies inside the texture.
    void FillRect(const RectInt& r, const Color& color);

    // PNG bytes of the pixels as RGBA8: each channel by the Color32 rule (clamped, rounded), no
    // gamma change; the PNG's top row is the texture's top row. Float values are stored as
    // written, so HDR values above 1 survive until encoded.
    std::vector<std::uint8_t> EncodeToPNG() const;

    // Whether the device draws into that format; every format unless tests say otherwise.
    static bool SupportsFormat(RenderTextureFormat format);
    // Tests: only these formats are supported from now on; {} supports every format again.
    static void SetSupportedFormats(std::vector<RenderTextureFormat> formats);

    // ---- the temporary pool
    struct Request {
        int width;
        int height;
        int depth;
        RenderTextureFormat format;
        friend bool operator==(const Request&, const Request&) = default;
    };
    struct PoolStats {
        int live = 0; // taken and not yet released
        int peak = 0; // the most that were live at once
        std::vector<Request> requests;
    };
    static RenderTexture* GetTemporary(int width, int height, int depthBuffer = 0,
                                       RenderTextureFormat format = RenderTextureFormat::Default);
    // Null is ignored; a texture that is not out from the pool logs an error and stays as it is.
    static void ReleaseTemporary(RenderTexture* texture);
    static const PoolStats& TemporaryStats();
    // Forgets the counters (not the pooled textures).
    static void ResetTemporaryStats();
    // Destroys the released textures the pool keeps.
    static void ReleaseUnusedTemporaries();

private:
    std::size_t Index(int x, int y) const;

    int depth_;
    RenderTextureFormat format_;
    bool temporaryOut_ = false;
    bool pooled_ = false;
    std::vector<Color> pixels_;
};

} // namespace engine
