#include "ui/PanelSubRenderer.h"

#include "engine/core/GameObject.h"
#include "ui/PanelBehaviour.h"

namespace Zor {

PanelBehaviour* PanelSubRenderer::panelBehaviour() {
    if (!_panelBehaviour) {
        _panelBehaviour = GetComponentInParent<PanelBehaviour>();
    }
    return _panelBehaviour.get();
}

void PanelSubRenderer::RegisterToPanel() {
    if (_registered) {
        return;
    }
    if (PanelBehaviour* panel = panelBehaviour()) {
        panel->RegisterPanelSubRenderer(this);
    }
    _registered = true;
}

void PanelSubRenderer::UnregisterFromPanel() {
    if (!_registered) {
        return;
    }
    if (PanelBehaviour* panel = panelBehaviour()) {
        panel->UnregisterPanelSubRenderer(this);
        _panelBehaviour = nullptr;
    }
    _registered = false;
}

void PanelSubRenderer::Awake() {
    MaskableGraphic::Awake();
    _registered = false;
}

void PanelSubRenderer::OnEnable() {
    MaskableGraphic::OnEnable();
    RegisterToPanel();
}

void PanelSubRenderer::OnDisable() {
    MaskableGraphic::OnDisable();
    UnregisterFromPanel();
}

void PanelSubRenderer::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
}

} // namespace Zor
