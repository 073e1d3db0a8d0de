#include "core/components/CoreComponents.h"

#include "core/components/FPS.h"
#include "core/components/HttpGetRequest.h"
#include "core/components/I18N.h"
#include "core/components/LittleGameLauncher.h"
#include "core/components/ShortCutManager.h"
#include "core/components/WindowsScript.h"
#include "engine/core/TypeRegistry.h"

namespace Zor {

void RegisterCoreComponents() {
    engine::TypeRegistry::Register<HttpGetRequest>();
    engine::TypeRegistry::Register<I18N>();
    engine::TypeRegistry::Register<ShortCutManager>();
    engine::TypeRegistry::Register<WindowsScript>();
    engine::TypeRegistry::Register<FPS>();
    engine::TypeRegistry::Register<LittleGame::LittleGameLauncher>();
}

} // namespace Zor
