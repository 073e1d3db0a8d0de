// Zor.UIDragItem for the scripts: its four handlers, its four callbacks and their constructors, and
// the scripts' tags dragType and dragIndex.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "ui/drag/UIDragItem.h"

namespace Zor {

namespace {

template <void (UIDragItem::*Handler)(engine::PointerEventData&)>
void Forward(UIDragItem& item, engine::PointerEventData* e) {
    if (e) {
        (item.*Handler)(*e);
    }
}

} // namespace

void Zor_UIDragItemWrap::Register(script::Registrar& r) {
    using I = UIDragItem;
    namespace Cb = Callbacks;
    Wrap::Class<I, engine::Behaviour>(r, "UIDragItem")
        .Method<&Forward<&I::OnBeginDrag>>("OnBeginDrag")
        .Method<&Forward<&I::OnDrag>>("OnDrag")
        .Method<&Forward<&I::OnEndDrag>>("OnEndDrag")
        .Method<&Forward<&I::OnPointerClick>>("OnPointerClick")
        .Eq()
        .ToString()
        .Var<&I::dragBeginCallback>("dragBeginCallback")
        .Var<&I::dragingCallback>("dragingCallback")
        .Var<&I::dragEndCallback>("dragEndCallback")
        .Var<&I::pointerClickCallback>("pointerClickCallback")
        .Property<&I::dragType, &I::SetDragType>("dragType")
        .Property<&I::dragIndex, &I::SetDragIndex>("dragIndex")
        .CallbackConstructor<Cb::UIDragItem_DragBeginCallback_Tag>("DragBeginCallback")
        .CallbackConstructor<Cb::UIDragItem_DragingCallback_Tag>("DragingCallback")
        .CallbackConstructor<Cb::UIDragItem_DragEndCallback_Tag>("DragEndCallback")
        .CallbackConstructor<Cb::UIDragItem_PointerClickCallback_Tag>("PointerClickCallback");
}

} // namespace Zor
