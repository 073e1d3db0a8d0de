#pragma once
// One numbered text style: font size, colour and the optional shadow, outline and vertical
// gradient. A plain record: stored in style templates (a TextStyleList) and made by scripts.
#include "engine/core/SerializedFields.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <string>

namespace Zor {

struct TextStyleInfo {
    int id = 1;
    std::string desc = "文本描述";
    int fontSize = 20;
    engine::Color color = engine::Color::white;
    bool hasShadow = false;
    engine::Color shadowColor = engine::Color::black;
    engine::Vector2 shadowDistance{1.0f, -1.0f};
    bool hasOutline = false;
    engine::Color outlineColor = engine::Color::black;
    engine::Vector2 outlineDistance{1.0f, -1.0f};
    bool hasGradient = false;
    engine::Color topColor = engine::Color::black;
    engine::Color bottomColor = engine::Color::black;

    static void DeclareFields(engine::SerializedFields::Declarer<TextStyleInfo>& f) {
        f.Field("id", &TextStyleInfo::id)
            .Field("desc", &TextStyleInfo::desc)
            .Field("fontSize", &TextStyleInfo::fontSize)
            .Field("color", &TextStyleInfo::color)
            .Field("hasShadow", &TextStyleInfo::hasShadow)
            .Field("shadowColor", &TextStyleInfo::shadowColor)
            .Field("shadowDistance", &TextStyleInfo::shadowDistance)
            .Field("hasOutline", &TextStyleInfo::hasOutline)
            .Field("outlineColor", &TextStyleInfo::outlineColor)
            .Field("outlineDistance", &TextStyleInfo::outlineDistance)
            .Field("hasGradient", &TextStyleInfo::hasGradient)
            .Field("topColor", &TextStyleInfo::topColor)
            .Field("bottomColor", &TextStyleInfo::bottomColor);
    }
};

} // namespace Zor
