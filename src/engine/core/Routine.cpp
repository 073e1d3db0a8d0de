#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace engine {

namespace detail {

struct RoutineRun {
    Routine::Handle root;
    Routine::Handle leaf;
    std::function<bool()> ready;
    const Behaviour* owner = nullptr;
    std::size_t index = 0; // its place in the scheduler's list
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
    std::vector<std::shared_ptr<RoutineRun>> runs; // in start order; null where one was let go
    // The runs each owner started, so that stopping an owner's runs does not look at the others.
    std::unordered_map<const Behaviour*, std::vector<std::weak_ptr<RoutineRun>>> byOwner;
    std::size_t letGo = 0; // null entries in runs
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

// Drops the runs that ended; never while polling. A run still on the stack (one that stopped
// itself in its first step) keeps its frames until it returns from its step.
void Compact() {
    auto& s = S();
    std::erase_if(s.runs, [](const auto& r) {
        if (!r) {
            return true;
        }
        if (r->finished || r->stopped) {
            if (!r->running) {
                r->DestroyFrames();
            }
            return true;
        }
        return false;
    });
    for (std::size_t i = 0; i < s.runs.size(); ++i) {
        s.runs[i]->index = i;
    }
    s.letGo = 0;
}

// Lets go of an ended run at once (outside polling, as Compact would), in constant time: its entry
// is cleared and the entries are compacted once half of them are clear.
void LetGo(RoutineRun& run) {
    auto& s = S();
    if (s.polling || run.index >= s.runs.size() || s.runs[run.index].get() != &run) {
        return;
    }
    s.runs[run.index].reset();
    if (++s.letGo * 2 > s.runs.size()) {
        Compact();
    }
}

void Track(const Behaviour* owner, const std::shared_ptr<RoutineRun>& run) {
    auto& list = S().byOwner[owner];
    if (list.size() == list.capacity()) {
        std::erase_if(list, [](const std::weak_ptr<RoutineRun>& w) {
            auto r = w.lock();
            return !r || r->finished || r->stopped;
        });
    }
    list.push_back(run);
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
    run->index = S().runs.size();
    S().runs.push_back(run);
    if (owner) {
        Track(owner, run);
    }
    Resume(*run, run->root);
    if (!S().polling && (run->finished || run->stopped)) {
        run->DestroyFrames();
        LetGo(*run);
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
    LetGo(*run);
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    auto& s = S();
    auto it = s.byOwner.find(owner);
    if (it == s.byOwner.end()) {
        return;
    }
    std::vector<std::weak_ptr<RoutineRun>> owned = std::move(it->second);
    s.byOwner.erase(it);
    for (auto& w : owned) {
        auto run = w.lock();
        if (!run || run->finished) {
            continue;
        }
        if (!run->stopped) {
            run->stopped = true;
            if (!run->running) {
                run->DestroyFrames();
            }
        }
        LetGo(*run);
    }
}

void RoutineScheduler::Poll() {
    auto& s = S();
    ++s.polling;
    // Routines started during this poll wait for the next frame.
    std::size_t count = s.runs.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineRun> run = s.runs[i];
        if (!run || run->finished || run->stopped || !run->ready || !run->leaf) {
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
                         [](auto& r) { return r && !r->finished && !r->stopped; });
}

void RoutineScheduler::Clear() {
    auto runs = std::move(S().runs);
    S().runs.clear();
    S().byOwner.clear();
    S().letGo = 0;
    for (auto& r : runs) {
        if (!r) {
            continue;
        }
        r->stopped = true;
        if (!r->running) {
            r->DestroyFrames();
        }
    }
}

} // namespace engine
