#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace detail {

struct RoutineRun {
    Routine::Handle root;
    Routine::Handle leaf;
    std::function<bool()> ready;
    const Behaviour* owner = nullptr;
    bool finished = false;
    bool stopped = false;
    bool running = false;

    void DestroyFrames() {
        if (root) {
            root.destroy(); // takes the children with it: they are owned by their parents' frames
            root = {};
            leaf = {};
        }
        ready = nullptr;
    }
};

} // namespace detail

namespace {

using detail::RoutineRun;

struct SchedulerState {
    std::vector<std::shared_ptr<RoutineRun>> runs;
    int polling = 0;
};

SchedulerState& S() {
    static SchedulerState s;
    return s;
}

void Resume(RoutineRun& run, std::coroutine_handle<> h) {
    run.running = true;
    h.resume();
    run.running = false;
    if (run.stopped) {
        run.DestroyFrames();
    }
}

void Compact() {
    auto& runs = S().runs;
    runs.erase(std::remove_if(runs.begin(), runs.end(),
                              [](const auto& r) {
                                  if (r->finished || r->stopped) {
                                      r->DestroyFrames();
                                      return true;
                                  }
                                  return false;
                              }),
               runs.end());
}

} // namespace

namespace detail {

Routine RoutinePromise::get_return_object() {
    return Routine(Routine::Handle::from_promise(*this));
}

std::coroutine_handle<>
RoutinePromise::FinalAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        return p.continuation;
    }
    if (p.run) {
        p.run->finished = true;
        p.run->leaf = {};
        p.run->ready = nullptr;
    }
    return std::noop_coroutine();
}

void RoutinePromise::unhandled_exception() {
    failed = true;
    Log::CurrentException("Coroutine");
}

void WaitOn(std::coroutine_handle<RoutinePromise> h, std::function<bool()> ready) {
    RoutineRun* run = h.promise().run;
    if (!run) {
        return; // a routine that was never started only runs when started or awaited
    }
    run->leaf = h;
    run->ready = std::move(ready);
}

} // namespace detail

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    auto& child = handle_.promise();
    child.run = parent.promise().run;
    child.continuation = parent;
    return handle_;
}

bool Coroutine::done() const {
    auto run = run_.lock();
    return !run || run->finished || run->stopped;
}

void Coroutine::await_suspend(Routine::Handle h) const {
    detail::WaitOn(h, [w = run_] {
        auto run = w.lock();
        return !run || run->finished || run->stopped;
    });
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    float until = Time::time() + seconds;
    detail::WaitOn(h, [until] { return Time::time() >= until; });
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    float until = Time::realtimeSinceStartup() + seconds;
    detail::WaitOn(h, [until] { return Time::realtimeSinceStartup() >= until; });
}

Coroutine RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine.valid() || routine.done()) {
        return {};
    }
    auto run = std::make_shared<RoutineRun>();
    run->root = routine.release();
    run->owner = owner;
    run->root.promise().run = run.get();
    S().runs.push_back(run);
    Resume(*run, run->root);
    if (!S().polling) {
        Compact();
    }
    return Coroutine(run);
}

void RoutineScheduler::Stop(const Coroutine& coroutine) {
    auto run = coroutine.run_.lock();
    if (!run || run->stopped) {
        return;
    }
    run->stopped = true;
    if (!run->running) {
        run->DestroyFrames();
    }
    if (!S().polling) {
        Compact();
    }
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (auto& run : S().runs) {
        if (run->owner == owner && !run->stopped && !run->finished) {
            run->stopped = true;
            if (!run->running) {
                run->DestroyFrames();
            }
        }
    }
    if (!S().polling) {
        Compact();
    }
}

void RoutineScheduler::Poll() {
    auto& s = S();
    ++s.polling;
    // Routines started during this poll wait for the next frame.
    std::size_t count = s.runs.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineRun> run = s.runs[i];
        if (run->finished || run->stopped || !run->ready || !run->leaf) {
            continue;
        }
        if (run->owner && run->owner->destroyPending()) {
            continue; // its owner goes at the end of this frame, and the routine with it
        }
        bool ready = false;
        try {
            ready = run->ready();
        } catch (...) {
            Log::CurrentException("Coroutine wait");
            run->stopped = true;
            continue;
        }
        if (!ready) {
            continue;
        }
        auto leaf = run->leaf;
        run->ready = nullptr;
        Resume(*run, leaf);
    }
    --s.polling;
    if (!s.polling) {
        Compact();
    }
}

std::size_t RoutineScheduler::RunningCount() {
    return std::count_if(S().runs.begin(), S().runs.end(),
                         [](auto& r) { return !r->finished && !r->stopped; });
}

void RoutineScheduler::Clear() {
    auto runs = std::move(S().runs);
    S().runs.clear();
    for (auto& r : runs) {
        r->stopped = true;
        if (!r->running) {
            r->DestroyFrames();
        }
    }
}

} // namespace engine
