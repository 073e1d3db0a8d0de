#pragma once
// A renderer inside a panel that must draw at a fixed distance above the panel in the sorting
// order (a nested canvas, an engine renderer, a model in the UI). It draws nothing itself; while
// enabled it is registered with the nearest PanelBehaviour on its object or above, which tells it
// (OnPanelSortingOrderChanged) whenever the panel's sorting layer or order changes and when the
// panel opens. The panel it found is forgotten at unregistration, so a sub-renderer moved to
// another panel finds the new one when it is enabled next.
#include "engine/ui/graphics/MaskableGraphic.h"

namespace Zor {

class PanelBehaviour;

class PanelSubRenderer : public engine::MaskableGraphic {
    ZOR_OBJECT(PanelSubRenderer, engine::MaskableGraphic, "Zor.PanelSubRenderer")
public:
    // Nothing when registered; else registers with the panel found, if any (registered either way).
    void RegisterToPanel();
    // Nothing when not registered; else unregisters from the panel found and forgets it.
    void UnregisterFromPanel();
    virtual void OnPanelSortingOrderChanged() {}
    // The nearest panel on the object or an ancestor, looked up on first use and cached.
    PanelBehaviour* panelBehaviour();
    bool registered() const { return _registered; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // A sub-renderer draws nothing.
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    engine::Ref<PanelBehaviour> _panelBehaviour;
    bool _registered = false;
};

} // namespace Zor
