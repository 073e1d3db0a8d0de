#include "engine/core/Lifecycle.h"

#include "engine/core/BehaviourList.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Which of a behaviour's slots holds its index in which list.
enum ListId { kEveryList, kFixedUpdateList, kUpdateList, kLateUpdateList };

struct QueuedStart {
    int order;
    Ref<Behaviour> behaviour; // reads null once the behaviour is gone
};

// The earliest created behaviour on top of the heap.
bool LaterCreated(const QueuedStart& a, const QueuedStart& b) {
    return a.order > b.order;
}

struct LifecycleState {
    BehaviourList every{kEveryList};
    BehaviourList fixedUpdates{kFixedUpdateList};
    BehaviourList updates{kUpdateList};
    BehaviourList lateUpdates{kLateUpdateList};
    std::vector<QueuedStart> startQueue; // a heap by creation order
    std::size_t pruneStartQueueAt = 64;
    int lastOrder = 0; // of the last behaviour made
};

LifecycleState& L() {
    static LifecycleState s;
    return s;
}

// Drops the entries of behaviours that are gone, once the queue has doubled since the last time,
// so behaviours made and destroyed without a frame in between cannot grow it without bound.
void PruneStartQueue(LifecycleState& s) {
    if (s.startQueue.size() < s.pruneStartQueueAt) {
        return;
    }
    std::erase_if(s.startQueue, [](const QueuedStart& q) { return !q.behaviour; });
    std::make_heap(s.startQueue.begin(), s.startQueue.end(), &LaterCreated);
    s.pruneStartQueueAt = std::max<std::size_t>(64, s.startQueue.size() * 2);
}

void PushStart(LifecycleState& s, QueuedStart entry) {
    s.startQueue.push_back(std::move(entry));
    std::push_heap(s.startQueue.begin(), s.startQueue.end(), &LaterCreated);
}

} // namespace

void Lifecycle::Register(Behaviour* b) {
    auto& s = L();
    s.lastOrder = std::max(s.lastOrder, b->order_);
    s.every.Add(b, false);
}

void Lifecycle::Unregister(Behaviour* b) {
    auto& s = L();
    s.every.Remove(b);
    s.fixedUpdates.Remove(b);
    s.updates.Remove(b);
    s.lateUpdates.Remove(b);
}

void Lifecycle::QueueStart(Behaviour* b) {
    if (b->started_ || b->queuedForStart_) {
        return;
    }
    auto& s = L();
    PruneStartQueue(s);
    b->queuedForStart_ = true;
    PushStart(s, {b->order_, Ref<Behaviour>(b)});
}

void Lifecycle::Refresh(Behaviour* b) {
    if (!b->started_) {
        return; // only started behaviours are in the per-frame lists
    }
    auto& s = L();
    const bool runs = b->isActiveAndEnabled();
    s.fixedUpdates.SetRuns(b, runs);
    s.updates.SetRuns(b, runs);
    s.lateUpdates.SetRuns(b, runs);
}

void Lifecycle::RunStarts() {
    // The same visit as a scan of every behaviour made before the pass, in creation order: a
    // behaviour made during the pass, or one that becomes due after the pass went past it, waits
    // for the next frame.
    auto& s = L();
    const int last = s.lastOrder;
    int passed = 0;
    std::vector<QueuedStart> later;
    while (!s.startQueue.empty()) {
        std::pop_heap(s.startQueue.begin(), s.startQueue.end(), &LaterCreated);
        QueuedStart next = std::move(s.startQueue.back());
        s.startQueue.pop_back();
        if (next.order > last || next.order < passed) {
            later.push_back(std::move(next));
            continue;
        }
        passed = next.order;
        Behaviour* b = next.behaviour.get();
        if (!b) {
            continue;
        }
        b->queuedForStart_ = false;
        if (b->started_ || !b->isActiveAndEnabled()) {
            continue; // queued again by its next OnEnable
        }
        b->started_ = true;
        if (b->frameCalls_ & kFixedUpdateCall) {
            s.fixedUpdates.Add(b, true);
        }
        if (b->frameCalls_ & kUpdateCall) {
            s.updates.Add(b, true);
        }
        if (b->frameCalls_ & kLateUpdateCall) {
            s.lateUpdates.Add(b, true);
        }
        b->Guarded("Start", [&] { b->Start(); });
    }
    for (QueuedStart& q : later) {
        PushStart(s, std::move(q));
    }
}

void Lifecycle::RunFixedUpdates() {
    L().fixedUpdates.ForEachRunning([](Behaviour& b) { b.Guarded("FixedUpdate", [&] { b.FixedUpdate(); }); });
}

void Lifecycle::RunUpdates() {
    L().updates.ForEachRunning([](Behaviour& b) { b.Guarded("Update", [&] { b.Update(); }); });
}

void Lifecycle::RunLateUpdates() {
    L().lateUpdates.ForEachRunning([](Behaviour& b) { b.Guarded("LateUpdate", [&] { b.LateUpdate(); }); });
}

void Lifecycle::RunFocus(bool focus) {
    L().every.ForEach([focus](Behaviour& b) {
        if (b.awoken_ && b.gameObject()->activeInHierarchy()) {
            b.Guarded("OnApplicationFocus", [&] { b.OnApplicationFocus(focus); });
        }
    });
}

void Lifecycle::RunPause(bool pause) {
    L().every.ForEach([pause](Behaviour& b) {
        if (b.awoken_ && b.gameObject()->activeInHierarchy()) {
            b.Guarded("OnApplicationPause", [&] { b.OnApplicationPause(pause); });
        }
    });
}

void Lifecycle::RunQuit() {
    L().every.ForEach([](Behaviour& b) {
        if (b.awoken_ && b.gameObject()->activeInHierarchy()) {
            b.Guarded("OnApplicationQuit", [&] { b.OnApplicationQuit(); });
        }
    });
}

void Lifecycle::EndFrame() {
    auto& s = L();
    s.every.Tidy();
    s.fixedUpdates.Tidy();
    s.updates.Tidy();
    s.lateUpdates.Tidy();
}

std::size_t Lifecycle::Count() {
    return L().every.Count();
}

} // namespace engine
