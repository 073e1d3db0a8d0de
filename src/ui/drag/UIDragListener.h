#pragma once
// Relays a drag's begin, movement (the pointer's delta since the previous drag event, screen
// pixels) and end to host callbacks. Host code only: scripts neither see it nor set its callbacks.
#include "engine/core/Component.h"
#include "engine/ui/events/EventHandlers.h"

#include <functional>

namespace Zor {

class UIDragListener final : public engine::Behaviour,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
    ZOR_OBJECT(UIDragListener, engine::Behaviour, "Zor.UIDragListener")
public:
    using BeginDragCallback = std::function<void()>;
    using DragCallback = std::function<void(float x, float y)>;
    using EndDragCallback = std::function<void()>;

    BeginDragCallback beginDragCallback;
    DragCallback dragCallback;
    EndDragCallback endDragCallback;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
};

} // namespace Zor
