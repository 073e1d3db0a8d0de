// Zor.PanelSubRenderer for the scripts: registration with its panel and the panel it follows.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "ui/PanelBehaviour.h"
#include "ui/PanelSubRenderer.h"

namespace Zor {

namespace {

using S = PanelSubRenderer;

// Through the virtual call, so that a subclass's reaction runs.
void OnPanelSortingOrderChanged(S& self) {
    self.OnPanelSortingOrderChanged();
}

} // namespace

void Zor_PanelSubRendererWrap::Register(script::Registrar& r) {
    Wrap::Class<S, engine::MaskableGraphic>(r, "PanelSubRenderer")
        .Method<&S::RegisterToPanel>("RegisterToPanel")
        .Method<&S::UnregisterFromPanel>("UnregisterFromPanel")
        .Method<&OnPanelSortingOrderChanged>("OnPanelSortingOrderChanged")
        .Eq()
        .ToString()
        .ReadOnly<&S::panelBehaviour>("panelBehaviour");
}

} // namespace Zor
