#pragma once
// A vertical gradient over every glyph: vertices 0 and 1 of each quad (the top) take topColor, 2
// and 3 (the bottom) bottomColor, replacing the vertex colours (8-bit channels). With
// useTextStyle (the default) the TextStyle on the object runs it inside its own pass and this
// component's pass does nothing; without it the gradient is an ordinary mesh effect.
#include "engine/core/SerializedFields.h"
#include "engine/math/Color.h"
#include "engine/ui/graphics/BaseMeshEffect.h"

namespace Zor {

class TextGradient final : public engine::BaseMeshEffect {
    ZOR_OBJECT(TextGradient, engine::BaseMeshEffect, "Zor.TextGradient")
public:
    engine::Color topColor = engine::Color::white;
    engine::Color bottomColor = engine::Color::white;
    bool useTextStyle = true;

    void ModifyMesh(engine::VertexHelper& vh) override;
    // The gradient itself, whatever the flags.
    void ApplyGradient(engine::VertexHelper& vh) const;

    static void DeclareFields(engine::SerializedFields::Declarer<TextGradient>& f);
};

} // namespace Zor
