#pragma once
// Every engine layer's components and frame services, registered as the host does, for tests that
// run a whole engine.
#include "engine/layers/EngineLayers.h"

namespace enginetest {

inline void RegisterEngineLayers() {
    engine::RegisterEngineLayers();
}

} // namespace enginetest
