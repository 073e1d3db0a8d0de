#include "engine/ui/graphics/Shadow.h"

#include "engine/math/Mathf.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/VertexHelper.h"

namespace engine {

void Shadow::SetEffectColor(const Color& c) {
    if (effectColor_ == c) {
        return;
    }
    effectColor_ = c;
    if (Graphic* g = graphic()) {
        g->SetVerticesDirty();
    }
}

void Shadow::SetEffectDistance(const Vector2& d) {
    const Vector2 clamped{Mathf::Clamp(d.x, -kMaxEffectDistance, kMaxEffectDistance),
                          Mathf::Clamp(d.y, -kMaxEffectDistance, kMaxEffectDistance)};
    if (effectDistance_ == clamped) {
        return;
    }
    effectDistance_ = clamped;
    if (Graphic* g = graphic()) {
        g->SetVerticesDirty();
    }
}

void Shadow::SetUseGraphicAlpha(bool on) {
    if (useGraphicAlpha_ == on) {
        return;
    }
    useGraphicAlpha_ = on;
    if (Graphic* g = graphic()) {
        g->SetVerticesDirty();
    }
}

void Shadow::ApplyShadow(std::vector<UIVertex>& stream, const Color32& color, int start, int end, float x,
                         float y) {
    stream.reserve(stream.size() + static_cast<std::size_t>(end - start));
    for (int i = start; i < end; ++i) {
        UIVertex v = stream[static_cast<std::size_t>(i)];
        stream.push_back(v);
        v.position.x += x;
        v.position.y += y;
        Color32 c = color;
        if (useGraphicAlpha_) {
            c.a = static_cast<std::uint8_t>(c.a * stream[static_cast<std::size_t>(i)].color.a / 255);
        }
        v.color = c;
        stream[static_cast<std::size_t>(i)] = v;
    }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled()) {
        return;
    }
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    const int n = static_cast<int>(stream.size());
    stream.reserve(static_cast<std::size_t>(n) * 2);
    ApplyShadow(stream, effectColor_, 0, n, effectDistance_.x, effectDistance_.y);
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

} // namespace engine
