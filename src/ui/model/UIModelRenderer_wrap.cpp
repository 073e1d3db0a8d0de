// Zor.UIModelRenderer for the scripts: the panel's notice, the clip rectangle, the drag handler,
// the placement, sorting and clip settings and the model.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "engine/ui/events/PointerEventData.h"
#include "ui/model/UIModelRenderer.h"

namespace Zor {

namespace {

using M = UIModelRenderer;

void OnPanelSortingOrderChanged(M& self) {
    self.OnPanelSortingOrderChanged();
}

void SetClipRect(M& self, const engine::Rect& value, bool validRect) {
    self.SetClipRect(value, validRect);
}

void OnDrag(M& self, engine::PointerEventData* e) {
    if (e) {
        self.OnDrag(*e);
    }
}

} // namespace

void Zor_UIModelRendererWrap::Register(script::Registrar& r) {
    Wrap::Class<M, PanelSubRenderer>(r, "UIModelRenderer")
        .Method<&OnPanelSortingOrderChanged>("OnPanelSortingOrderChanged")
        .Method<&SetClipRect>("SetClipRect")
        .Method<&OnDrag>("OnDrag")
        .Eq()
        .ToString()
        .Property<&M::modelScale, &M::SetModelScale>("modelScale")
        .Property<&M::scaleScale, &M::SetScaleScale>("scaleScale")
        .Property<&M::modelOffset, &M::SetModelOffset>("modelOffset")
        .Property<&M::modelAngles, &M::SetModelAngles>("modelAngles")
        .Property<&M::sortingOrderOffset, &M::SetSortingOrderOffset>("sortingOrderOffset")
        .Property<&M::enableClip, &M::SetEnableClip>("enableClip")
        .Property<&M::enableDragRotate, &M::SetEnableDragRotate>("enableDragRotate")
        .Property<&M::model, &M::SetModel>("model");
}

} // namespace Zor
