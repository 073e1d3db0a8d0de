#include "ui/textstyle/TextGradient.h"

#include "engine/core/SerializedFields.h"
#include "engine/ui/graphics/VertexHelper.h"

namespace Zor {

void TextGradient::DeclareFields(engine::SerializedFields::Declarer<TextGradient>& f) {
    f.Field("topColor", &TextGradient::topColor)
        .Field("bottomColor", &TextGradient::bottomColor)
        .Field("useTextStyle", &TextGradient::useTextStyle);
}

void TextGradient::ModifyMesh(engine::VertexHelper& vh) {
    if (useTextStyle || !isActiveAndEnabled()) {
        return;
    }
    ApplyGradient(vh);
}

void TextGradient::ApplyGradient(engine::VertexHelper& vh) const {
    const engine::Color32 top(topColor);
    const engine::Color32 bottom(bottomColor);
    const int quads = vh.currentVertCount() / 4;
    engine::UIVertex v;
    for (int q = 0; q < quads; ++q) {
        for (int k = 0; k < 4; ++k) {
            vh.PopulateUIVertex(v, 4 * q + k);
            v.color = k < 2 ? top : bottom;
            vh.SetUIVertex(v, 4 * q + k);
        }
    }
}

} // namespace Zor
