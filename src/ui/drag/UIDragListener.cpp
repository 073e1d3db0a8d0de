#include "ui/drag/UIDragListener.h"

#include "engine/ui/events/PointerEventData.h"

namespace Zor {

void UIDragListener::OnBeginDrag(engine::PointerEventData&) {
    if (beginDragCallback) {
        beginDragCallback();
    }
}

void UIDragListener::OnDrag(engine::PointerEventData& e) {
    if (dragCallback) {
        dragCallback(e.delta.x, e.delta.y);
    }
}

void UIDragListener::OnEndDrag(engine::PointerEventData&) {
    if (endDragCallback) {
        endDragCallback();
    }
}

} // namespace Zor
