#pragma once
// A radar (spider) chart: one filled polygon with a value and a colour per spoke. Spoke i points
// along (sin(2 pi i / n), cos(2 pi i / n)) from the pivot (spoke 0 straight up, then clockwise) to
// value x R, R being half the smaller side of the rectangle; its colour is the spoke's colour times
// the graphic's. The centre vertex (index n) has the average spoke colour times the graphic's, and
// the triangles are (i, (i + 1) mod n, n).
//
// itemCount is at least 3; its setter brings both lists to that length (new spokes value 1 and
// white, surplus spokes removed from the end). Lists from a template that are shorter than
// itemCount read value 1 and white for the missing spokes.
#include "engine/core/SerializedFields.h"
#include "engine/math/Color.h"
#include "engine/ui/graphics/MaskableGraphic.h"

#include <vector>

namespace Zor {

class UIRadarMap final : public engine::MaskableGraphic {
    ZOR_OBJECT(UIRadarMap, engine::MaskableGraphic, "Zor.UIRadarMap")
public:
    int itemCount() const;
    void SetItemCount(int count);
    // 1 outside 0 .. itemCount - 1.
    float GetItemValue(int index) const;
    // Ignored outside the range.
    void SetItemValue(int index, float value);
    // Opaque white outside the range.
    engine::Color GetItemColor(int index) const;
    void SetItemColor(int index, const engine::Color& color);

    static void DeclareFields(engine::SerializedFields::Declarer<UIRadarMap>& f);

    int _itemCount = 6;
    std::vector<float> _itemValues;
    std::vector<engine::Color> _itemColors;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    bool InRange(int index) const { return index >= 0 && index < itemCount(); }
};

} // namespace Zor
