#include "ui/textstyle/OutlineEx.h"

#include "base/ListPool.h"
#include "engine/core/SerializedFields.h"
#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/UIVertex.h"
#include "engine/ui/graphics/VertexHelper.h"

#include <cstdint>
#include <vector>

namespace Zor {

namespace {

constexpr float kDiagonal = 0.707f;

void ApplyPass(std::vector<engine::UIVertex>& list, engine::Color32 color, bool useGraphicAlpha, int start,
               int end, float x, float y) {
    for (int i = start; i < end; ++i) {
        engine::UIVertex moved = list[static_cast<std::size_t>(i)];
        list.push_back(moved);
        moved.position.x += x;
        moved.position.y += y;
        engine::Color32 c = color;
        if (useGraphicAlpha) {
            c.a = static_cast<std::uint8_t>(c.a * moved.color.a / 255);
        }
        moved.color = c;
        list[static_cast<std::size_t>(i)] = moved;
    }
}

} // namespace

void OutlineEx::DeclareFields(engine::SerializedFields::Declarer<OutlineEx>& f) {
    f.Field("m_EffectColor", &OutlineEx::m_EffectColor)
        .Field("m_EffectDistance", &OutlineEx::m_EffectDistance)
        .Field("m_UseGraphicAlpha", &OutlineEx::m_UseGraphicAlpha)
        .Field("useTextStyle", &OutlineEx::useTextStyle);
}

void OutlineEx::MarkDirty() {
    if (engine::Graphic* g = graphic()) {
        g->SetVerticesDirty();
    }
}

void OutlineEx::SetEffectColor(const engine::Color& c) {
    m_EffectColor = c;
    MarkDirty();
}

void OutlineEx::SetEffectDistance(const engine::Vector2& d) {
    const engine::Vector2 clamped{engine::Mathf::Clamp(d.x, -kMaxEffectDistance, kMaxEffectDistance),
                                  engine::Mathf::Clamp(d.y, -kMaxEffectDistance, kMaxEffectDistance)};
    if (m_EffectDistance == clamped) {
        return;
    }
    m_EffectDistance = clamped;
    MarkDirty();
}

void OutlineEx::SetUseGraphicAlpha(bool on) {
    m_UseGraphicAlpha = on;
    MarkDirty();
}

void OutlineEx::ModifyMesh(engine::VertexHelper& vh) {
    if (useTextStyle || !isActiveAndEnabled()) {
        return;
    }
    ApplyOutline(vh);
}

void OutlineEx::ApplyOutline(engine::VertexHelper& vh) const {
    std::vector<engine::UIVertex>* list = ListPool<engine::UIVertex>::Get();
    vh.GetUIVertexStream(*list);
    const int n = static_cast<int>(list->size());
    list->reserve(static_cast<std::size_t>(n) * 9);
    const float x = m_EffectDistance.x;
    const float y = m_EffectDistance.y;
    const float offsets[8][2] = {{kDiagonal * x, kDiagonal * y},
                                 {kDiagonal * x, -kDiagonal * y},
                                 {-kDiagonal * x, kDiagonal * y},
                                 {-kDiagonal * x, -kDiagonal * y},
                                 {0, y},
                                 {0, -y},
                                 {-x, 0},
                                 {x, 0}};
    const engine::Color32 color(m_EffectColor);
    int start = 0;
    for (const auto& offset : offsets) {
        const int end = static_cast<int>(list->size());
        ApplyPass(*list, color, m_UseGraphicAlpha, start, end, offset[0], offset[1]);
        start = end;
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(*list);
    ListPool<engine::UIVertex>::Release(list);
}

} // namespace Zor
