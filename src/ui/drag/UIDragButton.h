#pragma once
// Reports one control's press, release, click and drag to script callbacks, every point in the
// local coordinates of the canvas above it. Begin drag and drag report through dragingCallback;
// end of drag names the UIDragButton on the object under the pointer (that object itself), or
// none. Press, release and click report only while no drag is in progress. dragBeginCallback is
// kept and released but never called.
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/ui/events/EventHandlers.h"
#include "ui/drag/CanvasPoint.h"

namespace Zor {

class UIDragButton final : public engine::Behaviour,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler,
                           public engine::IPointerDownHandler,
                           public engine::IPointerClickHandler,
                           public engine::IPointerUpHandler {
    ZOR_OBJECT(UIDragButton, engine::Behaviour, "Zor.UIDragButton")
public:
    using DragBeginCallback = Callbacks::UIDragButton_DragBeginCallback;
    using DragingCallback = Callbacks::UIDragButton_DragingCallback;
    using DragEndCallback = Callbacks::UIDragButton_DragEndCallback;
    using PointerClickCallback = Callbacks::UIDragButton_PointerClickCallback;
    using PointerDownCallback = Callbacks::UIDragButton_PointerDownCallback;
    using PointerUpCallback = Callbacks::UIDragButton_PointerUpCallback;

    DragBeginCallback dragBeginCallback;
    DragingCallback dragingCallback;
    DragEndCallback dragEndCallback;
    PointerClickCallback pointerClickCallback;
    PointerDownCallback pointerDownCallback;
    PointerUpCallback pointerUpCallback;

    bool draging() const { return _draging; }

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnDestroy() override;

private:
    CanvasPoint _canvas;
    bool _draging = false;
};

} // namespace Zor
