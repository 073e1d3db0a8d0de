#include "engine/render/RasterTarget.h"

#include <algorithm>

namespace engine {

namespace {

RectInt ClipToTexture(const RectInt& r, int width, int height) {
    const int x0 = std::clamp(r.xMin(), 0, width);
    const int y0 = std::clamp(r.yMin(), 0, height);
    const int x1 = std::clamp(r.xMax(), x0, width);
    const int y1 = std::clamp(r.yMax(), y0, height);
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace

RasterTarget::RasterTarget(RenderTexture& color, const RectInt& viewport)
    : color_(&color), viewport_(ClipToTexture(viewport, color.width(), color.height())),
      depth_(color.pixels().size(), 1.0f), stencil_(color.pixels().size(), 0) {}

void RasterTarget::Clear(bool clearColor, const Color& c, bool clearDepth) {
    const auto width = static_cast<std::size_t>(color_->width());
    std::span<Color> pixels = color_->pixels();
    for (int y = viewport_.yMin(); y < viewport_.yMax(); ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * width;
        const std::size_t from = row + static_cast<std::size_t>(viewport_.xMin());
        const std::size_t to = row + static_cast<std::size_t>(viewport_.xMax());
        if (clearColor) {
            std::fill(pixels.begin() + static_cast<std::ptrdiff_t>(from),
                      pixels.begin() + static_cast<std::ptrdiff_t>(to), c);
        }
        if (clearDepth) {
            std::fill(depth_.begin() + static_cast<std::ptrdiff_t>(from),
                      depth_.begin() + static_cast<std::ptrdiff_t>(to), 1.0f);
            std::fill(stencil_.begin() + static_cast<std::ptrdiff_t>(from),
                      stencil_.begin() + static_cast<std::ptrdiff_t>(to), std::uint8_t{0});
        }
    }
}

} // namespace engine
