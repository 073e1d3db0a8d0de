#pragma once
// What a TextGenerator lays text out with (Text::GetGenerationSettings makes them).
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Font.h"
#include "engine/render/FontStyle.h"
#include "engine/render/TextAnchor.h"

namespace engine {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

struct TextGenerationSettings {
    Ref<Font> font;
    Color color{1, 1, 1, 1};
    int fontSize = 14;     // local units
    float lineSpacing = 1; // times the line pitch
    bool richText = true;
    float scaleFactor = 1; // the canvas's: glyphs are made at GenerationSize(fontSize, scaleFactor)
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    bool alignByGeometry = false;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    Vector2 generationExtents; // the rectangle's size, local units
    Vector2 pivot{0.5f, 0.5f};

    bool operator==(const TextGenerationSettings&) const = default;
};

} // namespace engine
