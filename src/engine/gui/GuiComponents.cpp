#include "engine/gui/GuiComponents.h"

#include "engine/core/Engine.h"
#include "engine/gui/Gui.h"

namespace engine {

void RegisterGuiComponents() {
    Engine::RegisterModule({
        .name = "gui",
        .attach = [](Engine& e) { e.AddPhaseHook(FramePhase::Render, [] { Gui::RunPass(); }); },
        .quit = [] { Gui::Reset(); },
        .shutdown = nullptr,
    });
}

} // namespace engine
