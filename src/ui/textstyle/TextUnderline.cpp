#include "ui/textstyle/TextUnderline.h"

#include "engine/core/SerializedFields.h"
#include "engine/render/CharacterInfo.h"
#include "engine/ui/graphics/VertexHelper.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/Utf8.h"

#include <string>

namespace Zor {

std::array<engine::UIVertex, 4> TextUnderline::s_quad;

namespace {
bool IsWhitespace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r';
}
} // namespace

void TextUnderline::DeclareFields(engine::SerializedFields::Declarer<TextUnderline>& f) {
    f.Field("_weight", &TextUnderline::_weight).Field("_offset", &TextUnderline::_offset);
}

void TextUnderline::ModifyMesh(engine::VertexHelper& vh) {
    auto* text = GetComponent<engine::Text>();
    if (!text || !isActiveAndEnabled()) {
        return;
    }
    std::u32string shown;
    for (char32_t c : engine::utf8::Decode(text->text())) {
        if (!IsWhitespace(c)) {
            shown.push_back(c);
        }
    }
    engine::Font* font = text->font();
    const int quads = vh.currentVertCount() / 4;
    engine::UIVertex a;
    for (int q = 0; q < quads; ++q) {
        engine::CharacterInfo info;
        if (font && static_cast<std::size_t>(q) < shown.size() &&
            !font->GetCharacterInfo(shown[static_cast<std::size_t>(q)], info, text->fontSize(),
                                    text->fontStyle())) {
            info = engine::CharacterInfo{};
        }
        vh.PopulateUIVertex(a, 4 * q);
        for (engine::UIVertex& v : s_quad) {
            v = a;
        }
        s_quad[0].position.x = a.position.x - static_cast<float>(info.bearing());
        s_quad[0].position.y = a.position.y + _offset - static_cast<float>(info.maxY);
        s_quad[1].position.x = s_quad[0].position.x + static_cast<float>(info.advance);
        s_quad[1].position.y = s_quad[0].position.y;
        s_quad[2].position.x = s_quad[1].position.x;
        s_quad[2].position.y = s_quad[1].position.y - _weight;
        s_quad[3].position.x = s_quad[0].position.x;
        s_quad[3].position.y = s_quad[2].position.y;
        vh.AddUIVertexQuad(s_quad);
    }
}

} // namespace Zor
