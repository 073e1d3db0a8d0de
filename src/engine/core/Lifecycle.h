#pragma once
// The behaviours and the per-frame lifecycle passes over them, every pass in creation order.
// Behaviours added during a pass are not visited by that pass.
//
// Lists, each in creation order:
//   every behaviour                       focus, pause and quit, Count()
//   started behaviours whose class overrides FixedUpdate / Update / LateUpdate
//                                         one list per call: a behaviour that does not override a
//                                         call is never visited for it; each entry says whether
//                                         the behaviour is active and enabled (Refresh), so a pass
//                                         touches only the behaviours it calls
// and the start queue: the behaviours that became active and enabled (OnEnable) and have not
// started, in a heap by creation order, so a frame's start pass looks only at those.
//
// A behaviour knows its index in each list: unregistering it only clears its entries. The lists
// close their gaps once per frame (EndFrame), and earlier when more than half of one is gaps and
// no pass is over it, so any number of destructions costs time linear in their number.
#include <cstddef>

namespace engine {

class Behaviour;

class Lifecycle {
public:
    static void Register(Behaviour* b);
    static void Unregister(Behaviour* b);
    // b became active and enabled (its OnEnable): it starts in the next start pass.
    static void QueueStart(Behaviour* b);
    // Whether b is active and enabled may have changed: its enabled flag, its object's activity in
    // the hierarchy or its pending destruction did.
    static void Refresh(Behaviour* b);

    static void RunStarts(); // Start of every enabled, awake behaviour that has not started
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunFocus(bool focus);
    static void RunPause(bool pause);
    static void RunQuit();
    // Closes the gaps of the lists; the frame loop calls it at the end of every frame.
    static void EndFrame();

    static std::size_t Count();
};

} // namespace engine
