// Zor.UIModelViewport for the scripts: the drag handler and the viewport's camera, placement and model.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "engine/ui/events/PointerEventData.h"
#include "ui/model/UIModelViewport.h"

namespace Zor {

namespace {

using V = UIModelViewport;

void OnDrag(V& self, engine::PointerEventData* e) {
    if (e) {
        self.OnDrag(*e);
    }
}

} // namespace

void Zor_UIModelViewportWrap::Register(script::Registrar& r) {
    Wrap::Class<V, PanelSubRenderer>(r, "UIModelViewport")
        .Method<&OnDrag>("OnDrag")
        .Eq()
        .ToString()
        .Property<&V::cameraDepth, &V::SetCameraDepth>("cameraDepth")
        .Property<&V::scale, &V::SetScale>("scale")
        .Property<&V::offset, &V::SetOffset>("offset")
        .Property<&V::angles, &V::SetAngles>("angles")
        .Property<&V::orthographic, &V::SetOrthographic>("orthographic")
        .Property<&V::enableRotate, &V::SetEnableRotate>("enableRotate")
        .Property<&V::model, &V::SetModel>("model");
}

} // namespace Zor
