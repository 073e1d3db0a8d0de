#include "engine/ui/UiComponents.h"

#include "engine/core/Engine.h"

#include <utility>

namespace engine {

void RegisterUiComponents() {
    UiModuleParts parts;
    RegisterLayoutComponents(parts);
    RegisterGraphicComponents(parts);
    RegisterTextComponents(parts);
    RegisterEventComponents(parts);
    RegisterControlComponents(parts);
    RegisterDrawAndTween(parts);
    Engine::RegisterModule({"ui",
                            [attach = std::move(parts.attach)](Engine& engine) {
                                for (const auto& step : attach) {
                                    step(engine);
                                }
                            },
                            [quit = std::move(parts.quit)] {
                                for (const auto& step : quit) {
                                    step();
                                }
                            },
                            [shutdown = std::move(parts.shutdown)] {
                                for (const auto& step : shutdown) {
                                    step();
                                }
                            }});
}

} // namespace engine
