#include "ui/drag/UIDragButton.h"

#include "core/util/Utility.h"
#include "engine/core/GameObject.h"

namespace Zor {

void UIDragButton::OnBeginDrag(engine::PointerEventData& e) {
    _draging = true;
    if (dragingCallback) {
        dragingCallback(this, _canvas.Of(*this, e));
    }
}

void UIDragButton::OnDrag(engine::PointerEventData& e) {
    if (_draging && dragingCallback) {
        dragingCallback(this, _canvas.Of(*this, e));
    }
}

void UIDragButton::OnEndDrag(engine::PointerEventData& e) {
    if (!_draging) {
        return;
    }
    _draging = false;
    if (dragEndCallback) {
        engine::GameObject* over = e.pointerCurrentRaycast.gameObject.get();
        dragEndCallback(this, over ? over->GetComponent<UIDragButton>() : nullptr);
    }
}

void UIDragButton::OnPointerDown(engine::PointerEventData& e) {
    if (!_draging && pointerDownCallback) {
        pointerDownCallback(this, _canvas.Of(*this, e));
    }
}

void UIDragButton::OnPointerClick(engine::PointerEventData& e) {
    if (!_draging && pointerClickCallback) {
        pointerClickCallback(this, _canvas.Of(*this, e));
    }
}

void UIDragButton::OnPointerUp(engine::PointerEventData& e) {
    if (!_draging && pointerUpCallback) {
        pointerUpCallback(this, _canvas.Of(*this, e));
    }
}

void UIDragButton::OnDestroy() {
    Utility::DestoryDelegate(dragBeginCallback.Erased());
    Utility::DestoryDelegate(dragingCallback.Erased());
    Utility::DestoryDelegate(dragEndCallback.Erased());
    Utility::DestoryDelegate(pointerClickCallback.Erased());
    Utility::DestoryDelegate(pointerDownCallback.Erased());
    Utility::DestoryDelegate(pointerUpCallback.Erased());
}

} // namespace Zor
