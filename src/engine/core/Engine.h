#pragma once
// The frame loop. One Engine exists at a time; it owns nothing that outlives it: when it goes
// away every object is destroyed, every routine stopped and the clock, input and log binding
// reset, so each test can start from a clean engine.
//
// One frame (Step), in this order:
//   Input         events fed since the last frame take effect
//   EarlyUpdate   hooks: web requests and other polled services
//   Start         Start of behaviours that are enabled and have not started
//   FixedUpdate   zero or more fixed steps, by accumulated scaled time
//   Update
//   Routines      routines whose wait is over resume
//   LateUpdate
//   Tweens, Culling, CanvasRebuild, Render   hooks of the subsystems that have such a pass
//   EndOfFrame    hooks, then the deferred destructions; the lifecycle lists close their gaps
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class FramePhase { EarlyUpdate, Tweens, Culling, CanvasRebuild, Render, EndOfFrame };

class Engine;

// A service of a higher engine layer that takes part in every engine: `attach` runs when an
// engine is made (it adds the service's phase hooks), `quit` after the engine's objects are
// destroyed on quit, `shutdown` when the engine goes. Each part may be empty.
struct EngineModule {
    std::string name;
    std::function<void(Engine&)> attach;
    std::function<void()> quit;
    std::function<void()> shutdown;
};

struct RunLimits {
    int targetFrameRate = 30;
    long long maxFrames = 0;    // 0: no limit
    double maxSeconds = 0;      // 0: no limit
    std::function<bool()> stop; // checked after every frame
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    // Registered by the layer that owns the service (its Register...Components()), before engines
    // are made; an engine alive at the time is attached at once. Registering a name again does
    // nothing.
    static void RegisterModule(EngineModule module);

    // One frame with the given unscaled frame time.
    void Step(float deltaTime);
    void Steps(int frames, float deltaTime) {
        for (int i = 0; i < frames; ++i) {
            Step(deltaTime);
        }
    }
    // Runs frames in real time until the application asks to quit, a limit is reached or
    // RequestStop() is called (from a signal handler, say). Returns the frames run.
    long long Run(const RunLimits& limits);
    void RequestStop();

    int AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(int id);

    void SetFocus(bool focus);
    void SetPause(bool pause);
    // OnApplicationQuit for every active behaviour, then every object destroyed. Runs once.
    void Quit();
    bool quitting() const { return quit_; }

    // Destroys every root object not kept across scene loads and makes `name` the active scene.
    void LoadScene(const std::string& name);
    const std::string& activeSceneName() const { return sceneName_; }

private:
    void RunHooks(FramePhase phase);

    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    float fixedAccumulator_ = 0;
    bool quit_ = false;
    volatile bool stopRequested_ = false;
    std::string sceneName_ = "main";
};

} // namespace engine
