#pragma once
// A glyph source with table metrics, for exact numbers in text tests. At pixel size s:
//   metrics: descent = s / 4, ascent = s - descent, lineHeight = s + 1;
//   Latin (U+0021..U+007E): advance = max(1, s / 2), minX = (s >= 8 ? 1 : 0), maxX = advance - minX,
//     maxY = ascent, minY = 0, or -descent for g, j, p, q, y;
//   CJK (U+3001..U+303F, U+4E00..U+9FFF): advance = s, box 0..s across, -descent..ascent up;
//   space (U+0020): blank, advance max(1, s / 4); U+3000: blank, advance s;
//   bold adds max(1, s / 16) to the advance and to maxX; italic changes nothing;
//   every other code point (tab and line breaks among them) has no glyph.
// Bitmaps are fully covered (alpha 255) over the box. `renders` counts Render calls.
#include "engine/render/GlyphSource.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace uitest {

class FixedGlyphSource final : public engine::GlyphSource {
public:
    int renders = 0;

    static bool IsLatin(char32_t ch) { return ch >= 0x21 && ch <= 0x7E; }
    static bool IsCjk(char32_t ch) {
        return (ch >= 0x3001 && ch <= 0x303F) || (ch >= 0x4E00 && ch <= 0x9FFF);
    }
    static bool IsBlank(char32_t ch) { return ch == U' ' || ch == 0x3000; }
    static bool Descends(char32_t ch) {
        return ch == U'g' || ch == U'j' || ch == U'p' || ch == U'q' || ch == U'y';
    }

    bool HasGlyph(char32_t ch) const override { return IsLatin(ch) || IsCjk(ch) || IsBlank(ch); }

    engine::LineMetrics Metrics(int size) const override {
        engine::LineMetrics m;
        m.descent = size / 4;
        m.ascent = size - m.descent;
        m.lineHeight = size + 1;
        return m;
    }

    // The character info a glyph has at that size and style (uv corners zero).
    engine::CharacterInfo Info(char32_t ch, int size, engine::FontStyle style) const {
        const engine::LineMetrics m = Metrics(size);
        engine::CharacterInfo info;
        info.index = ch;
        info.size = size;
        info.style = style;
        if (ch == U' ') {
            info.advance = std::max(1, size / 4);
        } else if (ch == 0x3000) {
            info.advance = size;
        } else if (IsCjk(ch)) {
            info.advance = size;
            info.maxX = size;
            info.minY = -m.descent;
            info.maxY = m.ascent;
        } else if (IsLatin(ch)) {
            info.advance = std::max(1, size / 2);
            info.minX = size >= 8 ? 1 : 0;
            info.maxX = info.advance - info.minX;
            info.minY = Descends(ch) ? -m.descent : 0;
            info.maxY = m.ascent;
        }
        const bool bold = style == engine::FontStyle::Bold || style == engine::FontStyle::BoldAndItalic;
        if (bold && HasGlyph(ch)) {
            const int extra = std::max(1, size / 16);
            info.advance += extra;
            if (!IsBlank(ch)) {
                info.maxX += extra;
            }
        }
        return info;
    }

    std::optional<engine::GlyphBitmap> Render(char32_t ch, int size, engine::FontStyle style) override {
        ++renders;
        if (!HasGlyph(ch)) {
            return std::nullopt;
        }
        engine::GlyphBitmap bitmap;
        bitmap.info = Info(ch, size, style);
        bitmap.width = bitmap.info.glyphWidth();
        bitmap.height = bitmap.info.glyphHeight();
        bitmap.alpha.assign(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height),
                            255);
        return bitmap;
    }
};

} // namespace uitest
