#pragma once
// What each area of the toolkit adds to the engine module "ui": its steps when an engine is made
// (phase hooks, draw sources), and what it resets when the engine quits or goes. The module runs
// the parts in the order RegisterUiComponents() gathers them: layout, graphics, text, events,
// controls, drawing and tweens.
#include "engine/core/Engine.h"

#include <functional>
#include <vector>

namespace engine {

struct UiModuleParts {
    std::vector<std::function<void(Engine&)>> attach;
    std::vector<std::function<void()>> quit;
    std::vector<std::function<void()>> shutdown;
};

} // namespace engine
