#pragma once
// Children one under the other, top to bottom (main axis y).
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    ZOR_OBJECT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup, "UI.VerticalLayoutGroup")
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

} // namespace engine
