#include "engine/render/GlyphAtlas.h"

namespace engine {

GlyphAtlas::GlyphAtlas(int width, int height) : width_(width), height_(height) {}

std::optional<RectInt> GlyphAtlas::Insert(int width, int height) {
    if (width <= 0 || height <= 0) {
        return RectInt{0, 0, 0, 0};
    }
    // The box with its gutter (one pixel to the right and above).
    const int w = width + 1;
    const int h = height + 1;
    for (Shelf& shelf : shelves_) {
        if (h <= shelf.height && shelf.used + w <= width_) {
            const RectInt r{shelf.used, shelf.y, width, height};
            shelf.used += w;
            return r;
        }
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (top + h > height_ || w > width_) {
        return std::nullopt;
    }
    shelves_.push_back({top, h, w});
    return RectInt{0, top, width, height};
}

void GlyphAtlas::Reset(int width, int height) {
    width_ = width;
    height_ = height;
    shelves_.clear();
}

} // namespace engine
