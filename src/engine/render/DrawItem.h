#pragma once
// One thing a draw source draws for a camera (or for the overlay pass): what it is, where it sorts
// and how it draws itself.
//
// Sort (one comparator for RenderPipeline::RenderFrame, DrawOrder() and the UI raycast):
// 1. per camera, opaque items (renderQueue <= 2500) first: by queue, distance ascending, tie;
// 2. then the transparent items: by sorting-layer value, sorting order, queue, distance
//    descending (far first), tie ascending;
// 3. in the overlay pass: by sorting-layer value, sorting order, tie.
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Camera;
class RasterTarget;

struct DrawItem {
    Ref<Object> object; // the canvas or renderer (DrawOrder() reports it)
    std::string kind;   // "Canvas", "MeshRenderer", "SkinnedMeshRenderer", "SpriteRenderer"
    int sortingLayerID = 0;
    int sortingOrder = 0;
    int renderQueue = 3000;     // <= 2500: opaque
    float distance = 0;         // along the camera's forward axis (0 in the overlay pass)
    std::uint64_t tieBreak = 0; // the object's pre-order index over the scene (roots in creation order)
    // Draws into the camera's target (the screen in the overlay pass; camera null there).
    std::function<void(RasterTarget&, const Camera*)> draw;
};

} // namespace engine
