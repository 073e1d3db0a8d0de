#pragma once
// An engine renderer inside a panel (the first renderer on its object or above) that draws in the
// panel's sorting layer at the panel's order plus an offset (-10..10, default 5).
#include "engine/render/Renderer.h"
#include "ui/PanelSubRenderer.h"

namespace Zor {

class UILayerFitter : public PanelSubRenderer {
    ZOR_OBJECT(UILayerFitter, PanelSubRenderer, "Zor.UILayerFitter")
public:
    static constexpr int kMinOffset = -10;
    static constexpr int kMaxOffset = 10;

    int sortingOrderOffset() const { return _sortingOrderOffset; }
    // Clamped, then applied at once.
    void SetSortingOrderOffset(int offset);
    void OnPanelSortingOrderChanged() override;

    int _sortingOrderOffset = 5; // the template's value

private:
    engine::Renderer* TheRenderer();

    engine::Ref<engine::Renderer> _theRenderer;
};

} // namespace Zor
