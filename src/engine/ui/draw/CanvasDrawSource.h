#pragma once
// The UI's draw source: an item per canvas that draws (docs/ui.md, "Drawing, image effects and
// tweens").
//
// Items: one per root canvas and per nested canvas with overrideSorting, when enabled and active
// (nested canvases without it are drawn inline by the canvas above). Overlay canvases (and camera
// mode without a camera) go to the overlay pass; camera mode to its camera only, when the
// camera's culling mask holds the canvas object's layer (distance = planeDistance); world mode to
// every camera whose mask holds its layer (distance = the canvas pivot's view depth). A nested
// override canvas takes its root's mode and camera. Sorting: the canvas's (root or override)
// sorting layer and order, queue 3000, tie = the canvas object's pre-order index over the scene.
//
// Inside an item: a pre-order walk of the canvas's subtree in sibling order, skipping inactive
// objects and the subtrees of nested enabled canvases with overrideSorting; on each object every
// Graphic, in component order, that is active and enabled, not destroy-pending and whose nearest
// canvas is this one or an inline nested one, gets the next index as its depth(). A graphic is
// rasterised when it is not culled, its mesh is not empty and its canvas-group alpha is above 0:
// the built mesh through its localToWorld to target pixels (overlay: world is pixels), tint =
// rendererColor x (1, 1, 1, CanvasGroup::EffectiveAlpha), material = materialForRendering(),
// texture = mainTexture(), scissor = its clip rect's pixel bounds when valid, stencil per the
// Masks above it. Each canvas drawn gets its renderOrder() for the frame.
#include "engine/core/Object.h"
#include "engine/render/DrawSource.h"

#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
struct UiModuleParts;

class CanvasDrawSource final : public DrawSource {
public:
    void Collect(const Camera* camera, std::vector<DrawItem>& out) override;
    // The graphics of one canvas item in draw order (what the raycast and Collect walk); valid for
    // the current call only.
    static std::vector<Graphic*> DrawList(const Canvas* canvas);

private:
    friend void RegisterDrawAndTween(UiModuleParts& module);
    // At the first draw of a new frame: what the last frame numbered (render orders, depths) reads
    // -1 again until drawn. Collecting (DrawOrder(), the raycast) changes nothing.
    void BeginFrameIfNew();
    // After the frame's Render phase: a frame that drew no canvas leaves nothing numbered.
    void EndFrame();
    void DrawCanvas(Canvas& canvas, RasterTarget& target, const Camera* camera, bool world);

    std::int64_t frame_ = -1;
    int nextRenderOrder_ = 0;
    std::vector<Ref<Canvas>> drawnCanvases_;
    std::vector<Ref<Graphic>> drawnGraphics_;
};

} // namespace engine
