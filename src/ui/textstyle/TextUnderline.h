#pragma once
// An underline under every glyph: for each quad q present when the pass starts, the q-th character
// of the text counted without whitespace (space, tab, line feed, carriage return; the text holds
// no rich-text tags) is looked up in the text's font at the text's font size (a character the font
// texture lacks gives zero metrics). With A = vertex 4q: corner 0 at (A.x - bearing, A.y + _offset
// - top), corner 1 at corner 0 moved by the advance, corners 2 and 3 _weight below; colour and
// texture coordinates are A's. The underline quads are appended to the mesh.
#include "engine/core/SerializedFields.h"
#include "engine/ui/graphics/BaseMeshEffect.h"
#include "engine/ui/graphics/UIVertex.h"

#include <array>

namespace Zor {

class TextUnderline final : public engine::BaseMeshEffect {
    ZOR_OBJECT(TextUnderline, engine::BaseMeshEffect, "Zor.TextUnderline")
public:
    float _weight = 2;
    float _offset = -2;

    void ModifyMesh(engine::VertexHelper& vh) override;

    static void DeclareFields(engine::SerializedFields::Declarer<TextUnderline>& f);

private:
    static std::array<engine::UIVertex, 4> s_quad;
};

} // namespace Zor
