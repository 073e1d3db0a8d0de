#include "engine/core/Engine.h"

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {

namespace {
Engine* g_current = nullptr;

std::vector<EngineModule>& Modules() {
    static std::vector<EngineModule> modules;
    return modules;
}
} // namespace

void Engine::RegisterModule(EngineModule module) {
    auto& modules = Modules();
    if (std::any_of(modules.begin(), modules.end(),
                    [&](const EngineModule& m) { return m.name == module.name; })) {
        return;
    }
    EngineModule& slot = modules.emplace_back(std::move(module));
    if (g_current && slot.attach) {
        slot.attach(*g_current);
    }
}

Engine::Engine() {
    if (g_current) {
        throw std::logic_error("only one Engine may exist at a time");
    }
    g_current = this;
    Log::BindMainThread();
    Time::Reset();
    Input::Reset();
    Application::SetPlaying(true);
    for (const EngineModule& m : Modules()) {
        if (m.attach) {
            m.attach(*this);
        }
    }
}

Engine::~Engine() {
    Quit();
    for (const EngineModule& m : Modules()) {
        if (m.shutdown) {
            m.shutdown();
        }
    }
    RoutineScheduler::Clear();
    ObjectStore::DestroyAll();
    Application::SetPlaying(false);
    Time::Reset();
    Input::Reset();
    g_current = nullptr;
}

Engine* Engine::Current() {
    return g_current;
}

int Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    int id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(hook)});
    return id;
}

void Engine::RemovePhaseHook(int id) {
    for (auto& h : hooks_) {
        if (h.id == id) {
            h.fn = nullptr; // removed after the pass, so a hook may remove itself
        }
    }
}

void Engine::RunHooks(FramePhase phase) {
    std::size_t count = hooks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (hooks_[i].phase != phase || !hooks_[i].fn) {
            continue;
        }
        auto fn = hooks_[i].fn; // a hook may add hooks
        try {
            fn();
        } catch (...) {
            Log::CurrentException("Engine hook");
        }
    }
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return !h.fn; }),
                 hooks_.end());
}

void Engine::Step(float deltaTime) {
    if (quit_) {
        return;
    }
    Time::BeginFrame(deltaTime);
    Input::BeginFrame(Time::deltaTime());
    RunHooks(FramePhase::EarlyUpdate);
    Lifecycle::RunStarts();

    fixedAccumulator_ += std::min(Time::deltaTime(), Time::maximumDeltaTime());
    const float step = Time::fixedDeltaTime();
    while (fixedAccumulator_ + 1e-6f >= step) {
        fixedAccumulator_ -= step;
        Time::BeginFixedStep();
        Lifecycle::RunFixedUpdates();
        Time::EndFixedStep();
    }

    Lifecycle::RunUpdates();
    RoutineScheduler::Poll();
    Lifecycle::RunLateUpdates();
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Culling);
    RunHooks(FramePhase::CanvasRebuild);
    RunHooks(FramePhase::Render);
    RunHooks(FramePhase::EndOfFrame);
    ObjectStore::ProcessDestroys(Time::time());
    Lifecycle::EndFrame();
}

long long Engine::Run(const RunLimits& limits) {
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    auto last = start;
    long long frames = 0;
    stopRequested_ = false;
    while (!quit_ && !stopRequested_ && !Application::quitRequested()) {
        int fps =
            Application::targetFrameRate() > 0 ? Application::targetFrameRate() : limits.targetFrameRate;
        auto frameTime = std::chrono::duration<double>(1.0 / std::max(1, fps));
        auto now = clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        Step(frames == 0 ? 0.0f : dt);
        ++frames;
        if (limits.maxFrames > 0 && frames >= limits.maxFrames) {
            break;
        }
        if (limits.maxSeconds > 0 &&
            std::chrono::duration<double>(clock::now() - start).count() >= limits.maxSeconds) {
            break;
        }
        if (limits.stop && limits.stop()) {
            break;
        }
        std::this_thread::sleep_until(now + std::chrono::duration_cast<clock::duration>(frameTime));
    }
    return frames;
}

void Engine::RequestStop() {
    stopRequested_ = true;
}

void Engine::SetFocus(bool focus) {
    Lifecycle::RunFocus(focus);
}
void Engine::SetPause(bool pause) {
    Lifecycle::RunPause(pause);
}

void Engine::Quit() {
    if (quit_) {
        return;
    }
    quit_ = true;
    Lifecycle::RunQuit();
    RoutineScheduler::Clear();
    ObjectStore::DestroyAll();
    Lifecycle::EndFrame();
    for (const EngineModule& m : Modules()) {
        if (m.quit) {
            m.quit();
        }
    }
}

void Engine::LoadScene(const std::string& name) {
    ObjectStore::DestroySceneObjects();
    sceneName_ = name;
}

} // namespace engine
