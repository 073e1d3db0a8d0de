#include "engine/layers/EngineLayers.h"

#include "engine/gui/GuiComponents.h"
#include "engine/platform/PlatformComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/skeleton/SkeletonComponents.h"
#include "engine/ui/UiComponents.h"
#include "engine/web/WebComponents.h"
#include "engine/world/WorldComponents.h"

namespace engine {

void RegisterEngineLayers() {
    RegisterPlatformComponents();
    RegisterRenderComponents();
    RegisterSkeletonComponents();
    RegisterGuiComponents();
    RegisterWebComponents();
    RegisterUiComponents();
    RegisterWorldComponents();
}

} // namespace engine
