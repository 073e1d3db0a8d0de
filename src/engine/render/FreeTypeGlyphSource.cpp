#include "engine/render/FreeTypeGlyphSource.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

namespace engine {

namespace {

// The process's FreeType library, made on first use (main thread only) and kept to the end: a
// font still alive while statics are destroyed at exit closes its face on a live library.
FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library handle = nullptr;
        return FT_Init_FreeType(&handle) == 0 ? handle : nullptr;
    }();
    return library;
}

int Round26Dot6(FT_Pos v) {
    return static_cast<int>(std::lround(static_cast<double>(v) / 64.0));
}

bool IsBold(FontStyle style) {
    return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
}

bool IsItalic(FontStyle style) {
    return style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
}

} // namespace

struct FreeTypeGlyphSource::Face {
    std::vector<std::uint8_t> bytes;
    FT_Face face = nullptr;
    int size = 0; // the pixel size set last

    ~Face() {
        if (face) {
            FT_Done_Face(face);
        }
    }
    bool SetSize(int pixels) {
        if (pixels == size) {
            return true;
        }
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) != 0) {
            return false;
        }
        size = pixels;
        return true;
    }
};

std::unique_ptr<FreeTypeGlyphSource> FreeTypeGlyphSource::Open(std::vector<std::uint8_t> bytes, int faceIndex,
                                                               std::string* error) {
    auto fail = [error](std::string message) {
        if (error) {
            *error = std::move(message);
        }
        return nullptr;
    };
    FT_Library library = Library();
    if (!library) {
        return fail("FreeType could not start");
    }
    auto face = std::make_unique<Face>();
    face->bytes = std::move(bytes);
    const FT_Error status = FT_New_Memory_Face(
        library, face->bytes.data(), static_cast<FT_Long>(face->bytes.size()), faceIndex, &face->face);
    if (status != 0) {
        face->face = nullptr;
        return fail(fmt::format("FreeType cannot open face {} of the data (error {})", faceIndex, status));
    }
    if (!FT_IS_SCALABLE(face->face)) {
        return fail("the face has no outlines");
    }
    FT_Select_Charmap(face->face, FT_ENCODING_UNICODE);
    return std::unique_ptr<FreeTypeGlyphSource>(new FreeTypeGlyphSource(std::move(face)));
}

FreeTypeGlyphSource::FreeTypeGlyphSource(std::unique_ptr<Face> face) : face_(std::move(face)) {}

FreeTypeGlyphSource::~FreeTypeGlyphSource() = default;

bool FreeTypeGlyphSource::HasGlyph(char32_t ch) const {
    return FT_Get_Char_Index(face_->face, static_cast<FT_ULong>(ch)) != 0;
}

LineMetrics FreeTypeGlyphSource::Metrics(int size) const {
    LineMetrics m;
    if (size <= 0 || !face_->SetSize(size)) {
        return m;
    }
    const FT_Size_Metrics& metrics = face_->face->size->metrics;
    m.ascent = Round26Dot6(metrics.ascender);
    m.descent = std::max(0, Round26Dot6(-metrics.descender));
    m.lineHeight = std::max(Round26Dot6(metrics.height), size + 1);
    return m;
}

std::optional<GlyphBitmap> FreeTypeGlyphSource::Render(char32_t ch, int size, FontStyle style) {
    const FT_UInt index = FT_Get_Char_Index(face_->face, static_cast<FT_ULong>(ch));
    if (index == 0 || size <= 0 || !face_->SetSize(size)) {
        return std::nullopt;
    }
    // Outlines always (never a font's own bitmaps), so that the styles apply alike.
    if (FT_Load_Glyph(face_->face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) {
        return std::nullopt;
    }
    FT_GlyphSlot slot = face_->face->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (IsItalic(style)) {
            FT_Matrix shear{0x10000, static_cast<FT_Fixed>(0.2 * 0x10000), 0, 0x10000};
            FT_Outline_Transform(&slot->outline, &shear);
        }
        if (IsBold(style)) {
            FT_Outline_Embolden(&slot->outline, static_cast<FT_Pos>(size) * 4);
        }
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
        return std::nullopt;
    }
    const FT_Bitmap& bitmap = slot->bitmap;
    GlyphBitmap out;
    out.info.index = ch;
    out.info.size = size;
    out.info.style = style;
    out.info.advance = Round26Dot6(slot->advance.x) + (IsBold(style) ? std::max(1, size / 16) : 0);
    const int width = static_cast<int>(bitmap.width);
    const int rows = static_cast<int>(bitmap.rows);
    if (width == 0 || rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        return out; // blank: no box, its advance
    }
    out.info.minX = slot->bitmap_left;
    out.info.maxX = slot->bitmap_left + width;
    out.info.maxY = slot->bitmap_top;
    out.info.minY = slot->bitmap_top - rows;
    out.width = width;
    out.height = rows;
    out.alpha.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows));
    const int pitch = bitmap.pitch;
    for (int row = 0; row < rows; ++row) {
        // FreeType's rows run from the top (a negative pitch stores them from the bottom).
        const unsigned char* src = pitch >= 0
                                       ? bitmap.buffer + static_cast<std::ptrdiff_t>(row) * pitch
                                       : bitmap.buffer + static_cast<std::ptrdiff_t>(rows - 1 - row) * -pitch;
        std::uint8_t* dst =
            out.alpha.data() + static_cast<std::size_t>(rows - 1 - row) * static_cast<std::size_t>(width);
        std::copy(src, src + width, dst);
    }
    return out;
}

} // namespace engine
