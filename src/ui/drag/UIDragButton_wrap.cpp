// Zor.UIDragButton for the scripts: its six handlers, its six callbacks and their constructors.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "ui/drag/UIDragButton.h"

namespace Zor {

namespace {

template <void (UIDragButton::*Handler)(engine::PointerEventData&)>
void Forward(UIDragButton& b, engine::PointerEventData* e) {
    if (e) {
        (b.*Handler)(*e);
    }
}

} // namespace

void Zor_UIDragButtonWrap::Register(script::Registrar& r) {
    using B = UIDragButton;
    namespace Cb = Callbacks;
    Wrap::Class<B, engine::Behaviour>(r, "UIDragButton")
        .Method<&Forward<&B::OnBeginDrag>>("OnBeginDrag")
        .Method<&Forward<&B::OnDrag>>("OnDrag")
        .Method<&Forward<&B::OnEndDrag>>("OnEndDrag")
        .Method<&Forward<&B::OnPointerClick>>("OnPointerClick")
        .Method<&Forward<&B::OnPointerDown>>("OnPointerDown")
        .Method<&Forward<&B::OnPointerUp>>("OnPointerUp")
        .Eq()
        .ToString()
        .Var<&B::dragBeginCallback>("dragBeginCallback")
        .Var<&B::dragingCallback>("dragingCallback")
        .Var<&B::dragEndCallback>("dragEndCallback")
        .Var<&B::pointerClickCallback>("pointerClickCallback")
        .Var<&B::pointerDownCallback>("pointerDownCallback")
        .Var<&B::pointerUpCallback>("pointerUpCallback")
        .CallbackConstructor<Cb::UIDragButton_DragBeginCallback_Tag>("DragBeginCallback")
        .CallbackConstructor<Cb::UIDragButton_DragingCallback_Tag>("DragingCallback")
        .CallbackConstructor<Cb::UIDragButton_DragEndCallback_Tag>("DragEndCallback")
        .CallbackConstructor<Cb::UIDragButton_PointerClickCallback_Tag>("PointerClickCallback")
        .CallbackConstructor<Cb::UIDragButton_PointerDownCallback_Tag>("PointerDownCallback")
        .CallbackConstructor<Cb::UIDragButton_PointerUpCallback_Tag>("PointerUpCallback");
}

} // namespace Zor
