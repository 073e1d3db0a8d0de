#include "engine/ui/text/TextGenerator.h"

#include "engine/ui/text/RichTextParser.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Utf8.h"

#include <cmath>

namespace engine {

int TextGenerator::GenerationSize(int fontSize, float scaleFactor) {
    const double size = std::trunc(static_cast<double>(fontSize) * static_cast<double>(scaleFactor));
    if (!(size >= 1.0)) {
        return 1;
    }
    return size > 100000.0 ? 100000 : static_cast<int>(size);
}

bool TextGenerator::Populate(std::string_view utf8, const TextGenerationSettings& settings) {
    Font* font = settings.font.get();
    if (!font) {
        Invalidate();
        verts_.clear();
        characters_.clear();
        lines_.clear();
        characterCountVisible_ = 0;
        rectExtents_ = Rect::zero;
        fontSizeUsedForBestFit_ = 0;
        generationSize_ = 0;
        return false;
    }
    if (hasCache_ && cachedText_ == utf8 && cachedSettings_ == settings &&
        cachedRebuildCount_ == font->textureRebuildCount()) {
        return true;
    }
    const std::u32string source = utf8::Decode(utf8);
    const RichTextParse parse = RichTextParser::Parse(source, settings.richText);
    TextLayout::Result result = TextLayout::Run(source, parse, settings);
    verts_ = std::move(result.verts);
    characters_ = std::move(result.characters);
    lines_ = std::move(result.lines);
    characterCountVisible_ = result.visibleCharacters;
    rectExtents_ = result.extents;
    fontSizeUsedForBestFit_ = result.fontSize;
    generationSize_ = result.generationSize;
    hasCache_ = true;
    cachedText_ = std::string(utf8);
    cachedSettings_ = settings;
    cachedRebuildCount_ = font->textureRebuildCount();
    return true;
}

float TextGenerator::GetPreferredWidth(std::string_view utf8, const TextGenerationSettings& settings) {
    TextGenerationSettings s = settings;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.resizeTextForBestFit = false;
    Font* font = s.font.get();
    if (!font) {
        return 0;
    }
    const std::u32string source = utf8::Decode(utf8);
    return TextLayout::Measure(source, RichTextParser::Parse(source, s.richText), s).width;
}

float TextGenerator::GetPreferredHeight(std::string_view utf8, const TextGenerationSettings& settings) {
    TextGenerationSettings s = settings;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.resizeTextForBestFit = false;
    Font* font = s.font.get();
    if (!font) {
        return 0;
    }
    const std::u32string source = utf8::Decode(utf8);
    return TextLayout::Measure(source, RichTextParser::Parse(source, s.richText), s).height;
}

void TextGenerator::Invalidate() {
    hasCache_ = false;
}

} // namespace engine
