#pragma once
// A nested canvas inside a panel that draws at the panel's sorting order plus an offset
// (-100..100, default 1) and takes the panel object's engine layer (its own object only). At its
// first use the canvas gets the first extra texture-coordinate channel, override sorting and the
// panel's sorting-layer name, once: it keeps that name when its panel moves to another layer.
#include "engine/ui/Canvas.h"
#include "ui/PanelSubRenderer.h"

namespace Zor {

class UISubCanvas : public PanelSubRenderer {
    ZOR_OBJECT(UISubCanvas, PanelSubRenderer, "Zor.UISubCanvas")
public:
    static constexpr int kMinOffset = -100;
    static constexpr int kMaxOffset = 100;

    int sortingOrderOffset() const { return _sortingOrderOffset; }
    // Clamped, then applied at once.
    void SetSortingOrderOffset(int offset);
    void OnPanelSortingOrderChanged() override;

    int _sortingOrderOffset = 1; // the template's value

private:
    engine::Canvas* SubCanvas(const PanelBehaviour& panel);

    engine::Ref<engine::Canvas> _subCanvas;
    bool _subCanvasSetUp = false;
};

} // namespace Zor
