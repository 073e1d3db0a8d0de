#include "net/NetComponents.h"

#include "engine/core/TypeRegistry.h"
#include "net/ConnectionManager.h"

namespace Zor {

void RegisterNetComponents() {
    engine::TypeRegistry::Register<ConnectionManager>();
}

} // namespace Zor
