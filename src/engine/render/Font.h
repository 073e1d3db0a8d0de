#pragma once
// A font asset: glyphs from a GlyphSource, rendered on request into one Alpha8 texture that
// text meshes sample.
//
// Sizes are pixel sizes; 0 means the font's own size (fontSize(), 16 unless made otherwise).
// Main thread only.
//
// The texture (atlas rules):
// 1. Glyphs are cached by (code point, size, style). A request renders the missing ones and packs
//    them (GlyphAtlas); whitespace is cached too (a blank glyph with its advance).
// 2. When a glyph does not fit, the texture grows (doubling, width first) up to the maximum size
//    and every cached glyph is packed again into the new texture; at the maximum size the cache is
//    cleared and only the glyphs of this request are packed (texts ask again for theirs). Either
//    way UVs changed: textureRebuildCount() counts up and the rebuilt listeners are told once, at
//    the end of the request, in registration order, each guarded (an exception is logged).
// 3. texture()->Apply() runs once per request that changed pixels.
// 4. A glyph the source lacks is cached as an empty glyph (zero box, advance 0), so
//    GetCharacterInfo then answers true with zero metrics.
// 5. Atlas sizes: first 512 x 512, doubling up to 4096 x 4096 (SetAtlasLimits for tests).
#include "engine/core/Object.h"
#include "engine/math/RectInt.h"
#include "engine/render/CharacterInfo.h"
#include "engine/render/FontStyle.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/GlyphSource.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {

class Font final : public Object {
    ZOR_OBJECT(Font, Object, "Font")
public:
    // The asset is owned by the object store; use the Create functions.
    Font(std::unique_ptr<GlyphSource> source, std::string name, bool dynamic, int fontSize);
    ~Font() override;

    // Null, with an error line naming the file, when the file cannot be read or opened as a font.
    // The name is the file's stem.
    static Font* CreateFromFile(const std::string& path, int faceIndex = 0);
    // Null, with an error line naming `name`, when FreeType cannot open the bytes.
    static Font* CreateFromMemory(std::vector<std::uint8_t> bytes, int faceIndex, std::string name);
    static Font* CreateFromSource(std::unique_ptr<GlyphSource> source, std::string name, bool dynamic = true,
                                  int fontSize = 16);

    // The built-in font: the first readable file of DefaultFontFiles(), made on first use (again
    // after an engine reset destroyed it), flagged DontUnloadUnusedAsset. Null, with one error
    // line naming the files, when none is readable.
    static Font* GetDefault();
    // Tests and the player; the built-in font is made again from the new list at the next use.
    static void SetDefaultFontFiles(std::vector<std::string> paths);
    // "<dataPath>/Resources/fonts/default.ttf", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    // "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" unless set.
    static const std::vector<std::string>& DefaultFontFiles();

    bool dynamic() const { return dynamic_; } // true for FreeType fonts
    int fontSize() const { return fontSize_; }
    LineMetrics metrics(int size = 0) const;
    bool HasCharacter(char32_t ch) const;

    // Puts the glyphs into the texture (see the atlas rules above).
    void RequestCharactersInTexture(std::u32string_view chars, int size = 0,
                                    FontStyle style = FontStyle::Normal);
    void RequestCharactersInTexture(std::string_view utf8, int size = 0, FontStyle style = FontStyle::Normal);
    // The glyph as it is in the texture now; false when it was never requested at that size and
    // style (or was dropped by a rebuild at the maximum size).
    bool GetCharacterInfo(char32_t ch, CharacterInfo& info, int size = 0,
                          FontStyle style = FontStyle::Normal) const;

    Texture2D* texture() const { return texture_.get(); }  // Alpha8
    Material* material() const { return material_.get(); } // shader "UI/Default", main texture = texture()
    int textureRebuildCount() const { return textureRebuildCount_; }

    // The font-texture-rebuilt notice, for every font (the listener gets the font). Ids are > 0;
    // removing an unknown id does nothing.
    static int AddTextureRebuiltListener(std::function<void(Font*)> listener);
    static void RemoveTextureRebuiltListener(int id);
    // Initial and maximum atlas size (square); both are rounded up to powers of two. Fonts made
    // later use them.
    static void SetAtlasLimits(int initialSize, int maxSize);
    // Back to 512 and 4096, no listeners, the default file list (the UI module's shutdown).
    static void ResetStatics();

private:
    using GlyphKey = std::tuple<char32_t, int, FontStyle>;
    struct Glyph {
        CharacterInfo info;
        RectInt rect; // its pixels in the texture (for packing again)
    };
    // A glyph rendered by this request, not in the texture yet.
    struct NewGlyph {
        GlyphKey key;
        CharacterInfo info;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> alpha; // rows bottom first
    };

    // Puts `fresh` into the texture, growing or clearing it when they do not fit (rule 2);
    // `requested` is every key of the request. True when the texture was rebuilt.
    bool Place(const std::vector<NewGlyph>& fresh, const std::vector<GlyphKey>& requested);
    // The glyph's uv corners from its rect in the texture.
    void SetUV(Glyph& glyph) const;
    void OnObjectDestroy() override;

    std::unique_ptr<GlyphSource> source_;
    bool dynamic_;
    int fontSize_;
    std::map<GlyphKey, Glyph> glyphs_;
    GlyphAtlas atlas_;
    Ref<Texture2D> texture_;
    Ref<Material> material_;
    int textureRebuildCount_ = 0;
    int maxAtlasSize_; // SetAtlasLimits when the font was made
};

} // namespace engine
