#include "launcher/LauncherComponents.h"

#include "engine/core/TypeRegistry.h"
#include "launcher/AppLauncher.h"
#include "launcher/WebGLEntry.h"

namespace Zor {

void RegisterLauncherComponents() {
    engine::TypeRegistry::Register<AppLauncher>();
    engine::TypeRegistry::Register<WebGLEntry>();
}

} // namespace Zor
