#include "engine/web/WebComponents.h"

#include "engine/core/Engine.h"
#include "engine/web/WebRequestSystem.h"

namespace engine {

void RegisterWebComponents() {
    Engine::RegisterModule({
        .name = "web",
        .attach =
            [](Engine& e) { e.AddPhaseHook(FramePhase::EarlyUpdate, [] { WebRequestSystem::Poll(); }); },
        .quit = nullptr,
        .shutdown = [] { WebRequestSystem::Shutdown(); },
    });
}

} // namespace engine
