#include "ui/imagefx/TextureMask.h"

#include "engine/ui/graphics/VertexHelper.h"

#include <array>

namespace Zor {

void TextureMask::ModifyMesh(engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) {
        return;
    }
    static constexpr std::array<engine::Vector4, 4> kCorners{
        engine::Vector4{0, 0, 0, 0}, engine::Vector4{0, 1, 0, 0}, engine::Vector4{1, 1, 0, 0},
        engine::Vector4{1, 0, 0, 0}};
    const int quads = vh.currentVertCount() / 4;
    engine::UIVertex v;
    for (int q = 0; q < quads; ++q) {
        for (int corner = 0; corner < 4; ++corner) {
            vh.PopulateUIVertex(v, q * 4 + corner);
            v.uv1 = kCorners[corner];
            vh.SetUIVertex(v, q * 4 + corner);
        }
    }
}

} // namespace Zor
