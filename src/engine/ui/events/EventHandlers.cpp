#include "engine/ui/events/EventHandlers.h"

namespace engine {

std::string_view EnumName(EventKind kind) {
    switch (kind) {
    case EventKind::PointerEnter:
        return "pointerEnterHandler";
    case EventKind::PointerExit:
        return "pointerExitHandler";
    case EventKind::PointerDown:
        return "pointerDownHandler";
    case EventKind::PointerUp:
        return "pointerUpHandler";
    case EventKind::PointerClick:
        return "pointerClickHandler";
    case EventKind::InitializePotentialDrag:
        return "initializePotentialDragHandler";
    case EventKind::BeginDrag:
        return "beginDragHandler";
    case EventKind::Drag:
        return "dragHandler";
    case EventKind::EndDrag:
        return "endDragHandler";
    case EventKind::Drop:
        return "dropHandler";
    case EventKind::Scroll:
        return "scrollHandler";
    case EventKind::UpdateSelected:
        return "updateSelectedHandler";
    case EventKind::Select:
        return "selectHandler";
    case EventKind::Deselect:
        return "deselectHandler";
    case EventKind::Move:
        return "moveHandler";
    case EventKind::Submit:
        return "submitHandler";
    case EventKind::Cancel:
        return "cancelHandler";
    }
    return "unknownHandler";
}

} // namespace engine
