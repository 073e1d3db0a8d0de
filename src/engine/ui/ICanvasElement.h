#pragma once
// Something the canvas update rebuilds: layout roots and graphics queue themselves with
// CanvasUpdateRegistry and are rebuilt at most once per frame.
#include "engine/ui/CanvasUpdate.h"

namespace engine {

class Object;
class Transform;

class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;
    virtual void Rebuild(CanvasUpdate stage) = 0;
    // After every element of the queue was rebuilt.
    virtual void LayoutComplete() {}
    virtual void GraphicUpdateComplete() {}
    // Its place in the hierarchy (the layout queue runs parents first).
    virtual Transform* elementTransform() const = 0;
    // The engine object whose life decides whether the element is still there (the component).
    virtual Object* elementObject() = 0;
};

} // namespace engine
