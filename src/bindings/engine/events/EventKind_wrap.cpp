#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/ui/events/EventHandlers.h"

namespace Zor {

using engine::EventKind;

void Engine_EventKindWrap::Register(script::Registrar& r) {
    Wrap::Enum<EventKind>(r, "EventKind")
        .Member("PointerEnter", EventKind::PointerEnter)
        .Member("PointerExit", EventKind::PointerExit)
        .Member("PointerDown", EventKind::PointerDown)
        .Member("PointerUp", EventKind::PointerUp)
        .Member("PointerClick", EventKind::PointerClick)
        .Member("InitializePotentialDrag", EventKind::InitializePotentialDrag)
        .Member("BeginDrag", EventKind::BeginDrag)
        .Member("Drag", EventKind::Drag)
        .Member("EndDrag", EventKind::EndDrag)
        .Member("Drop", EventKind::Drop)
        .Member("Scroll", EventKind::Scroll)
        .Member("UpdateSelected", EventKind::UpdateSelected)
        .Member("Select", EventKind::Select)
        .Member("Deselect", EventKind::Deselect)
        .Member("Move", EventKind::Move)
        .Member("Submit", EventKind::Submit)
        .Member("Cancel", EventKind::Cancel);
}

} // namespace Zor
