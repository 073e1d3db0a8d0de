#pragma once
// The engine clock. The frame loop advances it; everything reads it through these accessors.
// In tests the frame time is the one given to Engine::Step, so time is deterministic.
#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime(); // scaled frame time (fixedDeltaTime inside fixed steps)
    static float unscaledDeltaTime();
    static float time(); // scaled time since start
    static float unscaledTime();
    static float realtimeSinceStartup(); // unscaled time since start
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static float fixedTime();
    static float maximumDeltaTime(); // the most scaled time one frame may add to fixed steps
    static void SetMaximumDeltaTime(float seconds);
    static bool inFixedTimeStep();
    static std::int64_t frameCount();

    // Frame loop side.
    static void BeginFrame(float unscaledDt);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void Reset();
};

} // namespace engine
