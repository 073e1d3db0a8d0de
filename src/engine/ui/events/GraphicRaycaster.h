#pragma once
// Hit-tests the graphics of its canvas, and of every nested canvas below it that has no raycaster
// of its own.
//
// Candidates, in the canvas's draw order (CanvasDrawSource::DrawList): active, enabled and not
// destroy-pending graphics with raycastTarget on, not culled, whose rect contains the point
// (RectTransformUtility::RectangleContainsScreenPoint through the event camera) and whose
// Graphic::Raycast passes; with ignoreReversedGraphics only those facing the camera (overlay:
// facing +z). The point must lie in the event camera's pixel rect (the screen for overlay).
// distance = along the camera's ray to the graphic's plane (0 for overlay); hits behind the camera
// are dropped. Each result carries the canvas's sorting, the graphic's depth and the canvas's
// drawRank (its position in RenderPipeline::DrawOrder()).
#include "engine/ui/events/BaseRaycaster.h"

namespace engine {

class Canvas;

class GraphicRaycaster final : public BaseRaycaster {
    ZOR_OBJECT(GraphicRaycaster, BaseRaycaster, "UI.GraphicRaycaster")
public:
    bool ignoreReversedGraphics = true;

    // The canvas on the same object (a raycaster without one finds nothing).
    Canvas* canvas() const;
    // The canvas's eventCamera().
    const Camera* eventCamera() const override;
    void Raycast(const PointerEventData& e, std::vector<RaycastResult>& out) override;
};

} // namespace engine
