#include "engine/platform/PlatformComponents.h"

#include "engine/core/Engine.h"
#include "engine/platform/NativeMessageQueue.h"

namespace engine {

void RegisterPlatformComponents() {
    Engine::RegisterModule({
        .name = "platform",
        .attach =
            [](Engine& e) { e.AddPhaseHook(FramePhase::EarlyUpdate, [] { NativeMessageQueue::Deliver(); }); },
        .quit = [] { NativeMessageQueue::Clear(); },
        .shutdown = nullptr,
    });
}

} // namespace engine
