#include "ui/UILayerFitter.h"

#include "engine/core/GameObject.h"
#include "ui/PanelBehaviour.h"

#include <algorithm>

namespace Zor {

void UILayerFitter::SetSortingOrderOffset(int offset) {
    _sortingOrderOffset = std::clamp(offset, kMinOffset, kMaxOffset);
    OnPanelSortingOrderChanged();
}

engine::Renderer* UILayerFitter::TheRenderer() {
    if (!_theRenderer) {
        _theRenderer = GetComponentInParent<engine::Renderer>();
    }
    return _theRenderer.get();
}

void UILayerFitter::OnPanelSortingOrderChanged() {
    PanelBehaviour* panel = panelBehaviour();
    engine::Renderer* renderer = panel ? TheRenderer() : nullptr;
    if (!renderer) {
        return;
    }
    renderer->SetSortingLayerName(panel->panelLayerName());
    renderer->SetSortingOrder(panel->sortingOrder() + _sortingOrderOffset);
}

} // namespace Zor
