#include "engine/ui/graphics/Outline.h"

#include "engine/ui/graphics/VertexHelper.h"

namespace engine {

void Outline::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled()) {
        return;
    }
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    const int n = static_cast<int>(stream.size());
    stream.reserve(static_cast<std::size_t>(n) * 5);
    const Color32 color = effectColor();
    const float x = effectDistance().x;
    const float y = effectDistance().y;
    // Each pass shadows the block the previous one left as the original (the last block).
    const float offsets[4][2] = {{x, y}, {x, -y}, {-x, y}, {-x, -y}};
    int start = 0;
    for (const auto& offset : offsets) {
        ApplyShadow(stream, color, start, start + n, offset[0], offset[1]);
        start += n;
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

} // namespace engine
