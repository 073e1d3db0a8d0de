#pragma once
// Lays text out into quads (docs/ui.md, "Text", prints every number):
// 1. g = GenerationSize(fontSize, scaleFactor); k = fontSize / g local units per generation pixel.
//    Sizes from <size=N> are generated at GenerationSize(N, scaleFactor) and scaled by N / that.
// 2. The source is parsed (RichTextParser, when richText) into runs and quads; every run's
//    characters are requested from the font at their size and style, then looked up.
// 3. Quad rule: every code point of the runs other than U+0020, U+0009, U+000A and U+000D gives
//    exactly one quad, whatever its glyph (a blank or missing glyph: a zero-size quad at the pen);
//    each <quad> gives one quad. Quads in source order; vertices top left, top right, bottom
//    right, bottom left; uv0 the glyph's uv corners (placeholders: their uv rect); colour the
//    run's colour times the settings' colour (8-bit).
// 4. Glyph box: top left (pen.x + minX * k, baseline + maxY * k), bottom right (pen.x + maxX * k,
//    baseline + minY * k); pen.x += advance * k. Pen and baselines are whole generation pixels
//    before scaling. Italic adds no advance.
// 5. Lines: LF ends a line; CR is dropped; a tab advances to the next multiple of 4 x the space
//    advance. Wrap (Wrap mode, width extents.x): breaks after a space, and before and after every
//    CJK character (U+2E80-U+9FFF, U+AC00-U+D7AF, U+F900-U+FAFF, U+FF00-U+FFEF, U+3000-U+303F,
//    U+3040-U+30FF); a line's width ignores trailing spaces; a word wider than the line breaks at
//    the last character that fits (at least one per line); the spaces at a wrap stay on the
//    earlier line.
// 6. Line pitch = lineHeight(size) * lineSpacing with the line's largest size; first baseline =
//    top - ascent of line 0; block height = (first baseline - last baseline) + ascent of line 0 +
//    descent of the last line. Upper, middle, lower alignment put the block at the top, centre or
//    bottom of the extents; lines are aligned left, centre (offset rounded to whole generation
//    pixels) or right by their width.
// 7. Truncate: a line whose bottom (baseline - descent) lies more than 0.5 generation pixels below
//    the rectangle's bottom is dropped with all its quads, as are the lines after it (the first
//    line too when it does not fit). Overflow: every line kept.
// 8. Best fit: the largest integer size in [min, max] at which no line is dropped and no line is
//    wider than the extents (binary search); fontSizeUsedForBestFit() reports it.
// 9. Positions are local to the element: the extents rectangle is (-pivot * extents, extents).
// 10. characters(): one entry per source code point (tags included, at the position of the next
//     shown character, width 0): cursor positions.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/graphics/UIVertex.h"
#include "engine/ui/text/TextGenerationSettings.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct UICharInfo {
    Vector2 cursorPos; // top left of the character's cell, local units
    float charWidth = 0;
};

struct UILineInfo {
    int startCharIdx = 0; // source code point index of its first character
    int height = 0;       // line pitch, generation pixels
    float topY = 0;       // local units
    float leading = 0;
};

class TextGenerator {
public:
    // max(1, trunc(fontSize * scaleFactor)).
    static int GenerationSize(int fontSize, float scaleFactor);

    // False, with empty results, without a font. The same text, settings and font texture
    // (Font::textureRebuildCount) as last time keep the last results (no work).
    bool Populate(std::string_view utf8, const TextGenerationSettings& settings);
    // Local units. Width without wrapping; height wrapped at generationExtents.x.
    float GetPreferredWidth(std::string_view utf8, const TextGenerationSettings& settings);
    float GetPreferredHeight(std::string_view utf8, const TextGenerationSettings& settings);
    // Forgets the cached results (the next Populate works again).
    void Invalidate();

    std::span<const UIVertex> verts() const { return verts_; } // 4 per quad
    std::span<const UICharInfo> characters() const { return characters_; }
    std::span<const UILineInfo> lines() const { return lines_; }
    int vertexCount() const { return static_cast<int>(verts_.size()); }
    int quadCount() const { return static_cast<int>(verts_.size() / 4); }
    int characterCount() const { return static_cast<int>(characters_.size()); } // source code points
    int characterCountVisible() const { return characterCountVisible_; } // code points whose quads were kept
    int lineCount() const { return static_cast<int>(lines_.size()); }
    Rect rectExtents() const { return rectExtents_; }
    int fontSizeUsedForBestFit() const { return fontSizeUsedForBestFit_; }
    int generationSize() const { return generationSize_; } // pixel size used (after best fit)

private:
    bool hasCache_ = false;
    std::string cachedText_;
    TextGenerationSettings cachedSettings_;
    int cachedRebuildCount_ = 0;
    std::vector<UIVertex> verts_;
    std::vector<UICharInfo> characters_;
    std::vector<UILineInfo> lines_;
    int characterCountVisible_ = 0;
    Rect rectExtents_;
    int fontSizeUsedForBestFit_ = 0;
    int generationSize_ = 0;
};

} // namespace engine
