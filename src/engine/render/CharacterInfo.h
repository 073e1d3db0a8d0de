#pragma once
// One glyph as a font has it in its texture at one pixel size and style. Pixel values are whole
// pixels of that size: the box is measured from the pen position on the baseline, y up.
//
// "top" is maxY, "bearing" minX, "glyph height" maxY - minY. A blank glyph (space, U+3000) has
// minX == maxX, minY == maxY == 0 and its advance; a glyph the font lacks is all zero.
#include "engine/math/Vector2.h"
#include "engine/render/FontStyle.h"

namespace engine {

struct CharacterInfo {
    char32_t index = 0; // the code point
    int size = 0;       // pixel size it was rendered at
    FontStyle style = FontStyle::Normal;
    int advance = 0;        // pen advance
    int minX = 0, maxX = 0; // bitmap left and right from the pen
    int minY = 0, maxY = 0; // bitmap bottom and top from the baseline
    // Corners of the glyph in the font texture (0..1).
    Vector2 uvBottomLeft, uvBottomRight, uvTopRight, uvTopLeft;

    int bearing() const { return minX; }
    int glyphWidth() const { return maxX - minX; }
    int glyphHeight() const { return maxY - minY; }
};

} // namespace engine
