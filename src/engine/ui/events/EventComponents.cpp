#include "engine/ui/UiComponents.h"

namespace engine {

void RegisterEventComponents(UiModuleParts& /*module*/) {}

} // namespace engine
