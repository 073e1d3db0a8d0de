// Zor.UIModelView for the scripts: the drag handler and the view's placement, camera and model.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "engine/ui/events/PointerEventData.h"
#include "ui/model/UIModelView.h"

namespace Zor {

namespace {

using V = UIModelView;

void OnDrag(V& self, engine::PointerEventData* e) {
    if (e) {
        self.OnDrag(*e);
    }
}

} // namespace

void Zor_UIModelViewWrap::Register(script::Registrar& r) {
    Wrap::Class<V, engine::Behaviour>(r, "UIModelView")
        .Method<&OnDrag>("OnDrag")
        .Eq()
        .ToString()
        .Property<&V::scale, &V::SetScale>("scale")
        .Property<&V::offset, &V::SetOffset>("offset")
        .Property<&V::angles, &V::SetAngles>("angles")
        .Property<&V::cameraFieldOfView, &V::SetCameraFieldOfView>("cameraFieldOfView")
        .Property<&V::grayValue, &V::SetGrayValue>("grayValue")
        .Property<&V::orthographic, &V::SetOrthographic>("orthographic")
        .Property<&V::enableRotate, &V::SetEnableRotate>("enableRotate")
        .Property<&V::modelName, &V::SetModelName>("modelName")
        .Property<&V::model, &V::SetModel>("model");
}

} // namespace Zor
