#pragma once
// Packs glyph boxes into a texture of fixed size: shelves (rows) filled left to right, a new
// shelf opened above the last one when a box does not fit beside the others; every box keeps a
// gutter of one pixel to its right and above it, so bilinear sampling never reads a neighbour.
// A shelf is as tall as the first box put on it; a later box fits on a shelf only when it is no
// taller.
#include "engine/math/RectInt.h"

#include <optional>
#include <vector>

namespace engine {

class GlyphAtlas {
public:
    explicit GlyphAtlas(int width, int height);

    // The pixel rectangle (without the gutter) for a box of that size, or nothing when it does
    // not fit any more. A 0 x 0 box gets an empty rectangle at (0, 0) and takes no room.
    std::optional<RectInt> Insert(int width, int height);
    // Empties the shelves, with a new size.
    void Reset(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

private:
    struct Shelf {
        int y = 0;      // bottom row
        int height = 0; // including the gutter
        int used = 0;   // columns taken, including gutters
    };
    int width_;
    int height_;
    std::vector<Shelf> shelves_;
};

} // namespace engine
