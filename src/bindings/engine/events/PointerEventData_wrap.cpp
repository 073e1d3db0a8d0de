#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "bindings/engine/events/RaycastResultStack.h"
#include "engine/render/Camera.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
Camera* EnterEventCamera(PointerEventData& e) {
    return const_cast<Camera*>(e.enterEventCamera());
}
Camera* PressEventCamera(PointerEventData& e) {
    return const_cast<Camera*>(e.pressEventCamera());
}
bool IsPointerMoving(PointerEventData& e) {
    return e.IsPointerMoving();
}
bool IsScrolling(PointerEventData& e) {
    return e.IsScrolling();
}
} // namespace

void Engine_PointerEventDataWrap::Register(script::Registrar& r) {
    Class<PointerEventData, BaseEventData>(r, "PointerEventData")
        .Method<&IsPointerMoving>("IsPointerMoving")
        .Method<&IsScrolling>("IsScrolling")
        .New<Wrap::Ctor<EventSystem*>>()
        .ToString()
        .Var<&PointerEventData::position>("position")
        .Var<&PointerEventData::delta>("delta")
        .Var<&PointerEventData::pressPosition>("pressPosition")
        .Var<&PointerEventData::scrollDelta>("scrollDelta")
        .Var<&PointerEventData::button>("button")
        .Var<&PointerEventData::pointerId>("pointerId")
        .Var<&PointerEventData::pointerEnter>("pointerEnter")
        .Property<&PointerEventData::pointerPress, &PointerEventData::SetPointerPress>("pointerPress")
        .Var<&PointerEventData::lastPress>("lastPress")
        .Var<&PointerEventData::rawPointerPress>("rawPointerPress")
        .Var<&PointerEventData::pointerDrag>("pointerDrag")
        .Var<&PointerEventData::pointerCurrentRaycast>("pointerCurrentRaycast")
        .Var<&PointerEventData::pointerPressRaycast>("pointerPressRaycast")
        .Var<&PointerEventData::eligibleForClick>("eligibleForClick")
        .Var<&PointerEventData::clickCount>("clickCount")
        .Var<&PointerEventData::clickTime>("clickTime")
        .Var<&PointerEventData::useDragThreshold>("useDragThreshold")
        .Var<&PointerEventData::dragging>("dragging")
        .ReadOnly<&EnterEventCamera>("enterEventCamera")
        .ReadOnly<&PressEventCamera>("pressEventCamera");
}

void Engine_PointerEventDataInputButtonWrap::Register(script::Registrar& r) {
    Wrap::Enum<PointerEventData::InputButton>(r, "InputButton")
        .Member("Left", PointerEventData::InputButton::Left)
        .Member("Right", PointerEventData::InputButton::Right)
        .Member("Middle", PointerEventData::InputButton::Middle);
}

} // namespace Zor
