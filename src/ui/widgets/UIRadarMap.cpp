#include "ui/widgets/UIRadarMap.h"

#include "engine/math/Color32.h"
#include "engine/ui/graphics/VertexHelper.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace Zor {

namespace {
constexpr int kMinItems = 3;
} // namespace

void UIRadarMap::DeclareFields(engine::SerializedFields::Declarer<UIRadarMap>& f) {
    f.Field("_itemCount", &UIRadarMap::_itemCount)
        .Field("_itemValues", &UIRadarMap::_itemValues)
        .Field("_itemColors", &UIRadarMap::_itemColors);
}

int UIRadarMap::itemCount() const {
    return std::max(kMinItems, _itemCount);
}

void UIRadarMap::SetItemCount(int count) {
    _itemCount = std::max(kMinItems, count);
    const auto n = static_cast<std::size_t>(_itemCount);
    _itemValues.resize(n, 1.0f);
    _itemColors.resize(n, engine::Color::white);
    SetVerticesDirty();
    SetMaterialDirty();
}

float UIRadarMap::GetItemValue(int index) const {
    const auto i = static_cast<std::size_t>(index);
    return InRange(index) && i < _itemValues.size() ? _itemValues[i] : 1.0f;
}

void UIRadarMap::SetItemValue(int index, float value) {
    const auto i = static_cast<std::size_t>(index);
    if (!InRange(index) || i >= _itemValues.size()) {
        return;
    }
    _itemValues[i] = value;
    SetVerticesDirty();
}

engine::Color UIRadarMap::GetItemColor(int index) const {
    const auto i = static_cast<std::size_t>(index);
    return InRange(index) && i < _itemColors.size() ? _itemColors[i] : engine::Color::white;
}

void UIRadarMap::SetItemColor(int index, const engine::Color& color) {
    const auto i = static_cast<std::size_t>(index);
    if (!InRange(index) || i >= _itemColors.size()) {
        return;
    }
    _itemColors[i] = color;
    SetVerticesDirty();
}

void UIRadarMap::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    const int n = itemCount();
    const engine::Rect r = GetPixelAdjustedRect();
    const float radius = std::min(r.width, r.height) * 0.5f;
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(n);
    const engine::Vector4 uv{0, 0, 0, 0};
    engine::Color centre{0, 0, 0, 0};
    for (int i = 0; i < n; ++i) {
        const float angle = step * static_cast<float>(i);
        const float length = radius * GetItemValue(i);
        const engine::Color spoke = GetItemColor(i);
        vh.AddVert({std::sin(angle) * length, std::cos(angle) * length, 0}, engine::Color32(spoke * color()),
                   uv);
        centre = centre + spoke * (1.0f / static_cast<float>(n));
    }
    vh.AddVert({0, 0, 0}, engine::Color32(centre * color()), uv);
    for (int i = 0; i < n; ++i) {
        vh.AddTriangle(i, (i + 1) % n, n);
    }
}

} // namespace Zor
