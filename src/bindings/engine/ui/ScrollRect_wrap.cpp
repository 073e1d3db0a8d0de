#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "bindings/engine/ui/EventRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
std::shared_ptr<EventRef<ScrollRect::ScrollRectEvent>> OnValueChanged(ScrollRect& s) {
    return MakeEventRef<&ScrollRect::onValueChanged>(s, "onValueChanged");
}
void OnBeginDrag(ScrollRect& s, PointerEventData* e) {
    if (e) {
        s.OnBeginDrag(*e);
    }
}
void OnDrag(ScrollRect& s, PointerEventData* e) {
    if (e) {
        s.OnDrag(*e);
    }
}
void OnEndDrag(ScrollRect& s, PointerEventData* e) {
    if (e) {
        s.OnEndDrag(*e);
    }
}
void OnScroll(ScrollRect& s, PointerEventData* e) {
    if (e) {
        s.OnScroll(*e);
    }
}
} // namespace

void Engine_ScrollRectWrap::Register(script::Registrar& r) {
    Class<ScrollRect, Behaviour>(r, "ScrollRect")
        .Method<&ScrollRect::StopMovement>("StopMovement")
        .Method<&OnBeginDrag>("OnBeginDrag")
        .Method<&OnDrag>("OnDrag")
        .Method<&OnEndDrag>("OnEndDrag")
        .Method<&OnScroll>("OnScroll")
        .Eq()
        .ToString()
        .Property<&ScrollRect::content, &ScrollRect::SetContent>("content")
        .Property<&ScrollRect::viewport, &ScrollRect::SetViewport>("viewport")
        .Var<&ScrollRect::horizontal>("horizontal")
        .Var<&ScrollRect::vertical>("vertical")
        .Var<&ScrollRect::movementType>("movementType")
        .Var<&ScrollRect::elasticity>("elasticity")
        .Var<&ScrollRect::inertia>("inertia")
        .Var<&ScrollRect::decelerationRate>("decelerationRate")
        .Var<&ScrollRect::scrollSensitivity>("scrollSensitivity")
        .Property<&ScrollRect::horizontalScrollbar, &ScrollRect::SetHorizontalScrollbar>(
            "horizontalScrollbar")
        .Property<&ScrollRect::verticalScrollbar, &ScrollRect::SetVerticalScrollbar>("verticalScrollbar")
        .Property<&ScrollRect::normalizedPosition, &ScrollRect::SetNormalizedPosition>("normalizedPosition")
        .Property<&ScrollRect::horizontalNormalizedPosition, &ScrollRect::SetHorizontalNormalizedPosition>(
            "horizontalNormalizedPosition")
        .Property<&ScrollRect::verticalNormalizedPosition, &ScrollRect::SetVerticalNormalizedPosition>(
            "verticalNormalizedPosition")
        .Property<&ScrollRect::velocity, &ScrollRect::SetVelocity>("velocity")
        .ReadOnly<&OnValueChanged>("onValueChanged");
}

void Engine_ScrollRectMovementTypeWrap::Register(script::Registrar& r) {
    Wrap::Enum<ScrollRect::MovementType>(r, "MovementType")
        .Member("Unrestricted", ScrollRect::MovementType::Unrestricted)
        .Member("Elastic", ScrollRect::MovementType::Elastic)
        .Member("Clamped", ScrollRect::MovementType::Clamped);
}

} // namespace Zor
