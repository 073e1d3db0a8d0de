#include "engine/core/Lifecycle.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

namespace {

struct LifecycleState {
    std::vector<Behaviour*> behaviours; // creation order; null where one went away
    std::size_t holes = 0;
    int passes = 0;
};

LifecycleState& L() {
    static LifecycleState s;
    return s;
}

void CompactIfIdle() {
    auto& s = L();
    if (s.passes == 0 && s.holes > 0) {
        s.behaviours.erase(std::remove(s.behaviours.begin(), s.behaviours.end(), nullptr),
                           s.behaviours.end());
        s.holes = 0;
    }
}

} // namespace

void Lifecycle::Register(Behaviour* b) {
    L().behaviours.push_back(b);
}

void Lifecycle::Unregister(Behaviour* b) {
    auto& v = L().behaviours;
    auto it = std::find(v.begin(), v.end(), b);
    if (it != v.end()) {
        *it = nullptr;
        ++L().holes;
    }
    CompactIfIdle();
}

template <typename F> void Lifecycle::ForEach(F&& f) {
    auto& s = L();
    ++s.passes;
    std::size_t count = s.behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Behaviour* b = s.behaviours[i]) {
            f(*b);
        }
    }
    --s.passes;
    CompactIfIdle();
}

void Lifecycle::RunStarts() {
    ForEach([](Behaviour& b) {
        if (!b.started_ && b.isActiveAndEnabled()) {
            b.started_ = true;
            b.Guarded("Start", [&] { b.Start(); });
        }
    });
}

void Lifecycle::RunFixedUpdates() {
    ForEach([](Behaviour& b) {
        if (b.started_ && b.isActiveAndEnabled()) {
            b.Guarded("FixedUpdate", [&] { b.FixedUpdate(); });
        }
    });
}

void Lifecycle::RunUpdates() {
    ForEach([](Behaviour& b) {
        if (b.started_ && b.isActiveAndEnabled()) {
            b.Guarded("Update", [&] { b.Update(); });
        }
    });
}

void Lifecycle::RunLateUpdates() {
    ForEach([](Behaviour& b) {
        if (b.started_ && b.isActiveAndEnabled()) {
            b.Guarded("LateUpdate", [&] { b.LateUpdate(); });
        }
    });
}

void Lifecycle::RunFocus(bool focus) {
    ForEach([focus](Behaviour& b) {
        if (b.awoken_ && b.gameObject()->activeInHierarchy()) {
            b.Guarded("OnApplicationFocus", [&] { b.OnApplicationFocus(focus); });
        }
    });
}

void Lifecycle::RunPause(bool pause) {
    ForEach([pause](Behaviour& b) {
        if (b.awoken_ && b.gameObject()->activeInHierarchy()) {
            b.Guarded("OnApplicationPause", [&] { b.OnApplicationPause(pause); });
        }
    });
}

void Lifecycle::RunQuit() {
    ForEach([](Behaviour& b) {
        if (b.awoken_ && b.gameObject()->activeInHierarchy()) {
            b.Guarded("OnApplicationQuit", [&] { b.OnApplicationQuit(); });
        }
    });
}

std::size_t Lifecycle::Count() {
    return L().behaviours.size() - L().holes;
}

} // namespace engine
