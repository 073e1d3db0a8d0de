#pragma once
// The queues of the canvas update: elements marked dirty during a frame are rebuilt once, in the
// CanvasRebuild phase (PerformUpdate), in this order:
// 1. canvases: every enabled root canvas (pre-order over the root objects) runs its
//    CanvasScaler and has its transform driven (docs/ui.md, "Space and layout"); a canvas whose
//    scale factor changed since its last update tells every graphic under it
//    OnCanvasScaleFactorChanged();
// 2. layout: the layout queue sorted by transform depth (parents first, stable); for each live
//    element Rebuild(Prelayout), Rebuild(Layout), Rebuild(PostLayout), then LayoutComplete() for
//    each; marks made during this step go to the next frame;
// 3. clipping: ClipperRegistry::Cull();
// 4. graphics: the graphic queue in insertion order, Rebuild(PreRender) then
//    Rebuild(LatePreRender), then GraphicUpdateComplete() for each; a font texture rebuilt during
//    this step queues the texts of that font into the same pass (each element is rebuilt at most
//    twice per frame for that reason, once otherwise); other marks go to the next frame;
// 5. the queues are emptied; dead entries are dropped silently.
// Entries keep the element's object life (ICanvasElement::elementObject()); an element whose
// object is gone or destroy-pending is skipped. An exception from a rebuild is logged
// ("<Class>.Rebuild") and the update goes on.
#include "engine/ui/ICanvasElement.h"

#include <cstdint>

namespace engine {

class CanvasUpdateRegistry {
public:
    // True when the element joined the queue (a mark made while that queue is being rebuilt joins
    // the next frame's); false when it was queued already (a second mark changes nothing).
    static bool RegisterForLayoutRebuild(ICanvasElement* element);
    static bool RegisterForGraphicRebuild(ICanvasElement* element);
    // On disable and destroy: out of both queues.
    static void Unregister(ICanvasElement* element);
    static bool IsRebuildingLayout();
    static bool IsRebuildingGraphics();
    // The CanvasRebuild-phase hook; Canvas::ForceUpdateCanvases runs it at once.
    static void PerformUpdate();

    struct Stats {
        std::int64_t layoutRebuilds = 0;  // elements rebuilt by the layout step
        std::int64_t graphicRebuilds = 0; // elements rebuilt by the graphic step
        std::int64_t updates = 0;         // PerformUpdate calls
    };
    static const Stats& stats();
    static void ResetStats();
    // Empty queues and stats (the UI module's shutdown).
    static void Reset();

private:
    // Step 1.
    static void UpdateCanvases();
};

} // namespace engine
