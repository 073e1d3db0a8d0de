#pragma once
// The list of behaviours in creation order, and the per-frame lifecycle passes over it.
// Behaviours added during a pass are not visited by that pass.
#include <cstddef>
#include <vector>

namespace engine {

class Behaviour;

class Lifecycle {
public:
    static void Register(Behaviour* b);
    static void Unregister(Behaviour* b);

    static void RunStarts(); // Start of every enabled, awake behaviour that has not started
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunFocus(bool focus);
    static void RunPause(bool pause);
    static void RunQuit();

    static std::size_t Count();

private:
    template <typename F> static void ForEach(F&& f);
};

} // namespace engine
