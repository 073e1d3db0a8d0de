#pragma once
// Lets the player drag a floating copy of a visual the scripts choose: at begin drag the begin
// callback names the source (none declines the drag); the copy (anchored at the centre, the
// source's size) goes under the canvas at the canvas point, in a canvas group that does not block
// the pointer, and follows the pointer; at the end it is destroyed and the end callback names the
// UIDragItem on the object under the pointer (that object itself), or none. dragType and
// dragIndex are the scripts' tags (-1 until they set them).
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventHandlers.h"
#include "ui/drag/CanvasPoint.h"

namespace Zor {

class UIDragItem final : public engine::Behaviour,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler,
                         public engine::IPointerClickHandler {
    ZOR_OBJECT(UIDragItem, engine::Behaviour, "Zor.UIDragItem")
public:
    using DragBeginCallback = Callbacks::UIDragItem_DragBeginCallback;
    using DragingCallback = Callbacks::UIDragItem_DragingCallback;
    using DragEndCallback = Callbacks::UIDragItem_DragEndCallback;
    using PointerClickCallback = Callbacks::UIDragItem_PointerClickCallback;

    DragBeginCallback dragBeginCallback;
    DragingCallback dragingCallback;
    DragEndCallback dragEndCallback;
    PointerClickCallback pointerClickCallback;

    int dragType() const { return _dragType; }
    void SetDragType(int type) { _dragType = type; }
    int dragIndex() const { return _dragIndex; }
    void SetDragIndex(int index) { _dragIndex = index; }
    // The floating copy while a drag is in progress.
    engine::RectTransform* dragTransform() const { return _dragTransform.get(); }
    bool draging() const { return _draging; }

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void DestroyCopy();

    CanvasPoint _canvas;
    int _dragType = -1;
    int _dragIndex = -1;
    engine::Ref<engine::RectTransform> _dragTransform;
    bool _draging = false;
};

} // namespace Zor
