#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/core/GameObject.h"
#include "engine/ui/events/BaseEventData.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

void Engine_BaseEventDataWrap::Register(script::Registrar& r) {
    Class<BaseEventData>(r, "BaseEventData")
        .Method<&BaseEventData::Use>("Use")
        .Method<&BaseEventData::Reset>("Reset")
        .ToString()
        .ReadOnly<&BaseEventData::used>("used")
        .Property<&BaseEventData::selectedObject, &BaseEventData::SetSelectedObject>("selectedObject");
}

} // namespace Zor
