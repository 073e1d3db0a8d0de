// Zor.ClipHole for the scripts: click and drag targets, the hole, the event handlers, targetRect,
// image, the nested PassEventEnum and the constructor of OnClickClipHoleCallback.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "ui/tutorial/ClipHole.h"

namespace Zor {

namespace {

template <void (ClipHole::*Handler)(engine::PointerEventData&)>
void Forward(ClipHole& h, engine::PointerEventData* e) {
    if (e) {
        (h.*Handler)(*e);
    }
}

ClipImage* Image(ClipHole& h) {
    return h.image();
}

} // namespace

void Zor_ClipHoleWrap::Register(script::Registrar& r) {
    Wrap::Class<ClipHole, engine::Behaviour>(r, "ClipHole")
        .Method<&ClipHole::OnClipTarget>("OnClipTarget")
        .Method<&ClipHole::SetDragTarget>("SetDragTarget")
        .Method<&ClipHole::OffClipTarget>("OffClipTarget")
        .Method<&ClipHole::UpdateClip>("UpdateClip")
        .Method<&Forward<&ClipHole::OnPointerDown>>("OnPointerDown")
        .Method<&Forward<&ClipHole::OnPointerUp>>("OnPointerUp")
        .Method<&Forward<&ClipHole::OnPointerClick>>("OnPointerClick")
        .Method<&Forward<&ClipHole::OnBeginDrag>>("OnBeginDrag")
        .Method<&Forward<&ClipHole::OnDrag>>("OnDrag")
        .Method<&Forward<&ClipHole::OnEndDrag>>("OnEndDrag")
        .Eq()
        .ToString()
        .Property<&ClipHole::targetRect, &ClipHole::SetTargetRect>("targetRect")
        .ReadOnly<&Image>("image")
        .CallbackConstructor<Callbacks::ClipHole_OnClickClipHoleCallback_Tag>("OnClickClipHoleCallback");
    r.BeginModule("ClipHole");
    Wrap::Enum<ClipHole::PassEventEnum>(r, "PassEventEnum")
        .Member("None", ClipHole::PassEventEnum::None)
        .Member("Down", ClipHole::PassEventEnum::Down)
        .Member("Up", ClipHole::PassEventEnum::Up)
        .Member("Click", ClipHole::PassEventEnum::Click)
        .Member("Submit", ClipHole::PassEventEnum::Submit);
    r.EndModule();
}

} // namespace Zor
