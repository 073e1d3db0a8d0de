#pragma once
// A typewriter reveal: one more character of the text every _timeSpace seconds (scaled time, at
// most one a frame), the rest drawn fully transparent.
//
// Setting `text` puts it (with its tags) on the text component, restarts the reveal at 0 and keeps
// as the visible characters (`text` reads them) the characters that get a quad: the colour and
// link tags and the toolkit's own tags are left out, so are spaces, tabs, line feeds and carriage
// returns; a <quad/> placeholder counts as one character (U+FFFC). So the reveal shows exactly one
// more glyph each step.
//
// Mesh pass (while enabled, with visible characters): n = their count, quads = index count / 6,
// blocks = quads / n, vertices per quad = vertex count / quads. The mesh may hold the glyphs
// several times (a shadow or outline block before the text, each in text order): in every block b
// the vertices from (renderLen + b n) x vertices-per-quad up to (b + 1) n x vertices-per-quad are
// coloured (0, 0, 0, 0).
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"
#include "engine/ui/graphics/BaseMeshEffect.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace Zor {

class TyperText final : public engine::BaseMeshEffect {
    ZOR_OBJECT(TyperText, engine::BaseMeshEffect, "Zor.TyperText")
public:
    static constexpr std::array<std::string_view, 6> kIgnorePatterns = {
        "<color=.+?>", "</color>", "<href=.+?>", "</href>", "\n", " "};

    const std::string& text() const { return _text; }
    void SetText(const std::string& value);
    int renderLen() const { return _renderLen; }
    // Clamped to 0..the number of visible characters; marks the vertices dirty.
    void SetRenderLen(int value);
    bool IsTyperTextFinish() const;
    // The number of visible characters.
    int length() const { return _length; }

    void Update() override;
    void ModifyMesh(engine::VertexHelper& vh) override;

    static void DeclareFields(engine::SerializedFields::Declarer<TyperText>& f);

    float _timeSpace = 0.1f;

private:
    engine::Text* uiText();
    void MarkDirty();

    engine::Ref<engine::Text> _uiText;
    int _renderLen = 0;
    std::string _text;
    int _length = 0;
    float _curTime = 0;
};

} // namespace Zor
