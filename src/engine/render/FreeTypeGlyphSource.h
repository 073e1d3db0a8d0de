#pragma once
// Glyphs of a TrueType or OpenType font file through FreeType, main thread only.
//
// One FT_Library for the process; the face is opened from memory (the bytes are kept while the
// source lives). A size is set with FT_Set_Pixel_Sizes(face, 0, size); a glyph is loaded as an
// outline (FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP: a font's own bitmaps never stand in for the styled
// outline) and rendered to 8-bit coverage (FT_RENDER_MODE_NORMAL). A glyph without pixels (space)
// is blank: no box, its advance.
//   ascent = round(ascender / 64), descent = round(-descender / 64),
//   lineHeight = max(round(height / 64), size + 1), advance = round(advance.x / 64).
//   Bold: the outline emboldened by size * 4 (26.6 units: size / 16 pixels), advance
//   + max(1, size / 16). Italic: the outline sheared by 0.2. No kerning.
#include "engine/render/GlyphSource.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class FreeTypeGlyphSource final : public GlyphSource {
public:
    // Null, with `error` set when given, when FreeType cannot open the bytes as a face
    // (`faceIndex` picks the face of a .ttc collection).
    static std::unique_ptr<FreeTypeGlyphSource> Open(std::vector<std::uint8_t> bytes, int faceIndex,
                                                     std::string* error);
    ~FreeTypeGlyphSource() override;

    bool HasGlyph(char32_t ch) const override;
    LineMetrics Metrics(int size) const override;
    std::optional<GlyphBitmap> Render(char32_t ch, int size, FontStyle style) override;

private:
    struct Face; // the FreeType face with its bytes
    explicit FreeTypeGlyphSource(std::unique_ptr<Face> face);

    std::unique_ptr<Face> face_;
};

} // namespace engine
