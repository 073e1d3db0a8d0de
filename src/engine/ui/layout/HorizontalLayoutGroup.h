#pragma once
// Children side by side, left to right (main axis x).
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    ZOR_OBJECT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup, "UI.HorizontalLayoutGroup")
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

} // namespace engine
