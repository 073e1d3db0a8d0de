#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Graphic.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
bool IsInteractable(Selectable& s) {
    return s.IsInteractable();
}
void Select(Selectable& s) {
    s.Select();
}
void OnPointerDown(Selectable& s, PointerEventData* e) {
    if (e) {
        s.OnPointerDown(*e);
    }
}
void OnPointerUp(Selectable& s, PointerEventData* e) {
    if (e) {
        s.OnPointerUp(*e);
    }
}
void OnPointerEnter(Selectable& s, PointerEventData* e) {
    if (e) {
        s.OnPointerEnter(*e);
    }
}
void OnPointerExit(Selectable& s, PointerEventData* e) {
    if (e) {
        s.OnPointerExit(*e);
    }
}
} // namespace

void Engine_SelectableWrap::Register(script::Registrar& r) {
    Class<Selectable, Behaviour>(r, "Selectable")
        .Method<&IsInteractable>("IsInteractable")
        .Method<&Select>("Select")
        .Method<&OnPointerDown>("OnPointerDown")
        .Method<&OnPointerUp>("OnPointerUp")
        .Method<&OnPointerEnter>("OnPointerEnter")
        .Method<&OnPointerExit>("OnPointerExit")
        .Eq()
        .ToString()
        .Property<&Selectable::interactable, &Selectable::SetInteractable>("interactable")
        .Property<&Selectable::targetGraphic, &Selectable::SetTargetGraphic>("targetGraphic")
        .ReadOnly<&Selectable::image>("image")
        .Var<&Selectable::transition>("transition");
}

void Engine_SelectableTransitionWrap::Register(script::Registrar& r) {
    Wrap::Enum<Selectable::Transition>(r, "Transition")
        .Member("None", Selectable::Transition::None)
        .Member("ColorTint", Selectable::Transition::ColorTint)
        .Member("SpriteSwap", Selectable::Transition::SpriteSwap)
        .Member("Animation", Selectable::Transition::Animation);
}

} // namespace Zor
