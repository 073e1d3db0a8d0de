#pragma once
// A debug overlay on the immediate-mode GUI pass: a box and eight lines with the frame rate and
// the memory figures (process memory standing in for the engine's, the C heap for the managed
// heap, none for the graphics driver, and the script heap).
#include "engine/core/Component.h"
#include "engine/math/Rect.h"

#include <string>
#include <vector>

namespace Zor {

class FPS : public engine::Behaviour {
    ZOR_OBJECT(FPS, engine::Behaviour, "Zor.FPS")
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnGUI();

    engine::Rect rect{0, 0, 500, 100};
    engine::Rect boxRect{0, 0, 400, 170};

    // The eight lines of one pass.
    static std::vector<std::string> Lines();

private:
    int _guiHandler = 0;
};

} // namespace Zor
