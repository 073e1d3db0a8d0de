#include "engine/ui/UiComponents.h"

namespace engine {

void RegisterControlComponents(UiModuleParts& /*module*/) {}

} // namespace engine
