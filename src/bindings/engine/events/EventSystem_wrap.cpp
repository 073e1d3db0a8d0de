#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "bindings/engine/events/RaycastResultStack.h"
#include "engine/ui/events/EventSystem.h"

#include <vector>

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {

void SetSelectedGameObject(EventSystem& es, GameObject* go) {
    es.SetSelectedGameObject(go);
}
bool IsOverMouse(EventSystem& es) {
    return es.IsPointerOverGameObject();
}
bool IsOver(EventSystem& es, int pointerId) {
    return es.IsPointerOverGameObject(pointerId);
}

// RaycastAll(eventData): the results, front first, as an array of RaycastResult values.
int RaycastAll(lua_State* L) {
    return script::Guard(L, [L] {
        EventSystem& es = Wrap::detail::Self<EventSystem>(L);
        PointerEventData* e = script::Stack<PointerEventData*>::Read(L, 2);
        if (!e) {
            script::ThrowArgError(L, 2, "PointerEventData");
        }
        std::vector<RaycastResult> results;
        es.RaycastAll(*e, results);
        lua_createtable(L, static_cast<int>(results.size()), 0);
        for (std::size_t i = 0; i < results.size(); ++i) {
            script::Stack<RaycastResult>::Push(L, results[i]);
            lua_rawseti(L, -2, static_cast<int>(i + 1));
        }
        return 1;
    });
}

} // namespace

void Engine_EventSystemWrap::Register(script::Registrar& r) {
    Class<EventSystem, Behaviour>(r, "EventSystem")
        .Method<&SetSelectedGameObject>("SetSelectedGameObject")
        .Overloads<&IsOverMouse, &IsOver>("IsPointerOverGameObject")
        .Function("RaycastAll", &RaycastAll)
        .Method<&EventSystem::GetPointerData>("GetPointerData")
        .Eq()
        .ToString()
        .Static<&EventSystem::current>("current")
        .Var<&EventSystem::pixelDragThreshold>("pixelDragThreshold")
        .Var<&EventSystem::sendNavigationEvents>("sendNavigationEvents")
        .ReadOnly<&EventSystem::currentSelectedGameObject>("currentSelectedGameObject")
        .Property<&EventSystem::firstSelectedGameObject, &EventSystem::SetFirstSelectedGameObject>(
            "firstSelectedGameObject")
        .ReadOnly<&EventSystem::alreadySelecting>("alreadySelecting");
}

} // namespace Zor
