#include "ui/UISubCanvas.h"

#include "engine/core/GameObject.h"
#include "ui/PanelBehaviour.h"

#include <algorithm>

namespace Zor {

void UISubCanvas::SetSortingOrderOffset(int offset) {
    _sortingOrderOffset = std::clamp(offset, kMinOffset, kMaxOffset);
    OnPanelSortingOrderChanged();
}

engine::Canvas* UISubCanvas::SubCanvas(const PanelBehaviour& panel) {
    if (!_subCanvasSetUp) {
        _subCanvasSetUp = true;
        _subCanvas = GetComponent<engine::Canvas>();
        if (engine::Canvas* sub = _subCanvas.get()) {
            sub->additionalShaderChannels =
                sub->additionalShaderChannels | engine::AdditionalCanvasShaderChannels::TexCoord1;
            sub->overrideSorting = true;
            sub->SetSortingLayerName(panel.panelLayerName());
        }
    }
    return _subCanvas.get();
}

void UISubCanvas::OnPanelSortingOrderChanged() {
    PanelBehaviour* panel = panelBehaviour();
    if (!panel) {
        return;
    }
    if (engine::Canvas* sub = SubCanvas(*panel)) {
        sub->sortingOrder = panel->sortingOrder() + _sortingOrderOffset;
    }
    gameObject()->SetLayer(panel->gameObject()->layer());
}

} // namespace Zor
