#include "engine/ui/UiComponents.h"

namespace engine {

void RegisterDrawAndTween(UiModuleParts& /*module*/) {}

} // namespace engine
