#include "engine/ui/UiComponents.h"

namespace engine {

void RegisterTextComponents(UiModuleParts& /*module*/) {}

} // namespace engine
