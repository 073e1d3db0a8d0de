#pragma once
// What a font draws its glyphs from: FreeType over a font file (FreeTypeGlyphSource), or a table
// in tests. Pixel sizes are em sizes in whole pixels (FreeType's pixel size); every value is in
// whole pixels of that size, y up from the baseline.
#include "engine/render/CharacterInfo.h"
#include "engine/render/FontStyle.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

struct LineMetrics {
    int ascent = 0;     // baseline to the top of the tallest glyphs
    int descent = 0;    // baseline to the bottom of the lowest glyphs, >= 0
    int lineHeight = 0; // baseline to baseline, >= size + 1
};

// One rendered glyph: its character info (uv corners left zero: the font's atlas sets them) and
// 8-bit coverage, `width` x `height` = glyphWidth() x glyphHeight(), rows bottom first.
struct GlyphBitmap {
    CharacterInfo info;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    virtual bool HasGlyph(char32_t ch) const = 0;
    virtual LineMetrics Metrics(int size) const = 0;
    // Nothing when the code point has no glyph (the font keeps it as an empty glyph then).
    virtual std::optional<GlyphBitmap> Render(char32_t ch, int size, FontStyle style) = 0;
};

} // namespace engine
