#pragma once
// What the rasteriser draws into: a render texture's colour pixels and, beside them, a depth plane
// (float, 1 = far) and an 8-bit stencil plane of the same size, limited to a viewport.
#include "engine/math/Color.h"
#include "engine/math/RectInt.h"
#include "engine/render/RenderTexture.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class RasterTarget {
public:
    // `viewport` is clipped to the texture. Depth starts at 1, stencil at 0.
    RasterTarget(RenderTexture& color, const RectInt& viewport);

    RenderTexture& color() { return *color_; }
    const RectInt& viewport() const { return viewport_; }

    // Inside the viewport only: the colour (when clearColor) to `c`, and with clearDepth the
    // depth to 1 and the stencil to 0.
    void Clear(bool clearColor, const Color& c, bool clearDepth);

    // Planes of the whole texture, row by row from the bottom, as RenderTexture::pixels().
    std::span<float> depth() { return depth_; }
    std::span<std::uint8_t> stencil() { return stencil_; }

private:
    RenderTexture* color_;
    RectInt viewport_;
    std::vector<float> depth_;
    std::vector<std::uint8_t> stencil_;
};

} // namespace engine
