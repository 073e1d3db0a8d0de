#pragma once
// Every engine layer's components and frame services, registered in the order of the host's
// assembly (docs/host.md), for tests that run a whole engine.
#include "engine/gui/GuiComponents.h"
#include "engine/platform/PlatformComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/skeleton/SkeletonComponents.h"
#include "engine/ui/UiComponents.h"
#include "engine/web/WebComponents.h"
#include "engine/world/WorldComponents.h"

namespace enginetest {

inline void RegisterEngineLayers() {
    engine::RegisterPlatformComponents();
    engine::RegisterRenderComponents();
    engine::RegisterSkeletonComponents();
    engine::RegisterGuiComponents();
    engine::RegisterWebComponents();
    engine::RegisterUiComponents();
    engine::RegisterWorldComponents();
}

} // namespace enginetest
