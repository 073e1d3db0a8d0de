// The rich-text tag parser over arbitrary text (UTF-8 decoded, bad bytes as U+FFFD), and the quad
// rule of the text generator on what it parses: one quad per shown code point other than space,
// tab, LF and CR, and one per <quad>, whatever the markup.
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/ui/text/RichTextParser.h"
#include "engine/ui/text/TextGenerator.h"
#include "engine/ui/text/Utf8.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace {

// Every code point has a small glyph, except the whitespace of the quad rule and U+0001.
class TinyGlyphs final : public engine::GlyphSource {
public:
    bool HasGlyph(char32_t ch) const override { return ch != U'\t' && ch != U'\n' && ch != U'\r' && ch != 1; }
    engine::LineMetrics Metrics(int size) const override { return {size - size / 4, size / 4, size + 1}; }
    std::optional<engine::GlyphBitmap> Render(char32_t ch, int size, engine::FontStyle style) override {
        if (!HasGlyph(ch)) {
            return std::nullopt;
        }
        engine::GlyphBitmap b;
        b.info.index = ch;
        b.info.size = size;
        b.info.style = style;
        b.info.advance = ch == U' ' ? 1 : 2;
        if (ch != U' ') {
            b.info.maxX = 1;
            b.info.maxY = 1;
            b.width = b.height = 1;
            b.alpha = {255};
        }
        return b;
    }
};

bool Contains(std::u32string_view text, std::u32string_view what) {
    return text.find(what) != std::u32string_view::npos;
}

void Check(bool ok) {
    if (!ok) {
        __builtin_trap();
    }
}

void CheckParse(std::u32string_view source, const engine::RichTextParse& parse) {
    std::size_t end = 0;
    for (const engine::RichTextRun& run : parse.runs) {
        // Runs are non-empty, in order, apart, and hold exactly the source characters they start at.
        Check(!run.text.empty() && run.sourceStart >= end &&
              run.sourceStart + run.text.size() <= source.size());
        Check(source.substr(run.sourceStart, run.text.size()) == run.text);
        end = run.sourceStart + run.text.size();
        // Well-formed tags are never shown as text.
        for (std::u32string_view tag : {U"</color>", U"<b>", U"</b>", U"<i>", U"</i>", U"</size>"}) {
            Check(!Contains(run.text, tag));
        }
        const std::size_t color = run.text.find(U"<color=");
        Check(color == std::u32string::npos ||
              source.find(U'>', run.sourceStart + color) == std::u32string::npos);
    }
    std::optional<std::size_t> previous;
    for (const engine::RichTextQuad& quad : parse.quads) {
        Check(quad.sourceIndex < source.size() && source[quad.sourceIndex] == U'<');
        Check(!previous || quad.sourceIndex > *previous);
        previous = quad.sourceIndex;
        for (const engine::RichTextRun& run : parse.runs) {
            Check(quad.sourceIndex < run.sourceStart ||
                  quad.sourceIndex >= run.sourceStart + run.text.size());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Font* font = [] {
        engine::Log::SetEcho(false);
        return engine::Font::CreateFromSource(std::make_unique<TinyGlyphs>(), "Tiny");
    }();
    const std::string_view utf8(reinterpret_cast<const char*>(data), size);
    const std::u32string source = engine::utf8::Decode(utf8);
    Check(source.size() == engine::utf8::CodePointCount(utf8));

    const engine::RichTextParse plain = engine::RichTextParser::Parse(source, false);
    Check(source.empty() ? plain.runs.empty() : plain.runs.size() == 1 && plain.runs[0].text == source);
    const engine::RichTextParse rich = engine::RichTextParser::Parse(source, true);
    CheckParse(source, rich);

    // The quad rule, with every line kept.
    int shown = static_cast<int>(rich.quads.size());
    for (const engine::RichTextRun& run : rich.runs) {
        for (char32_t c : run.text) {
            shown += c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' ? 0 : 1;
        }
    }
    engine::TextGenerationSettings settings;
    settings.font = font;
    settings.fontSize = 8;
    settings.generationExtents = {60, 40};
    settings.verticalOverflow = engine::VerticalWrapMode::Overflow;
    engine::TextGenerator generator;
    Check(generator.Populate(utf8, settings));
    Check(generator.quadCount() == shown);
    Check(generator.vertexCount() == 4 * shown);
    Check(generator.characterCount() == static_cast<int>(source.size()));
    return 0;
}
