#pragma once
// A numbered style on a UI text. Setting `id` (or calling UpdateText) applies the style record of
// TextStyleManager at once:
// 1. the text's font size and colour;
// 2. every TextGradient on the object is destroyed at once; with a gradient a new one is added,
//    enabled, given the record's colours and useTextStyle;
// 3. every drop shadow of the toolkit (Shadow, derived ones such as Outline included) is disabled
//    and destroyed at once; with a shadow a new Shadow is added with the record's colour and
//    distance;
// 4. every OutlineEx is destroyed at once; with an outline a new one is added with the record's
//    colour and distance (clamped) and useTextStyle.
// Without a TextStyleManager the default record is applied, with a warning.
//
// Mesh pass: the gradient of a TextGradient with useTextStyle, then the outline of an OutlineEx
// with useTextStyle, whatever their enabled flags. Until a style is applied the template's own
// text settings and effects hold.
#include "engine/core/SerializedFields.h"
#include "engine/ui/graphics/BaseMeshEffect.h"

namespace engine {
class Text;
}

namespace Zor {

class OutlineEx;
class TextGradient;

class TextStyle final : public engine::BaseMeshEffect {
    ZOR_OBJECT(TextStyle, engine::BaseMeshEffect, "Zor.TextStyle")
public:
    int id() const { return _id; }
    void SetId(int id);
    void UpdateText();
    void ModifyMesh(engine::VertexHelper& vh) override;

    // Found on the object on first use (and again when the one found is gone).
    OutlineEx* outLineEx();
    void SetOutLineEx(OutlineEx* outline);
    TextGradient* textGradient();
    void SetTextGradient(TextGradient* gradient);

    static void DeclareFields(engine::SerializedFields::Declarer<TextStyle>& f);

private:
    engine::Text* text();

    engine::Ref<engine::Text> _text;
    int _id = 0;
    engine::Ref<OutlineEx> _outLineEx;
    engine::Ref<TextGradient> _textGradient;
};

} // namespace Zor
