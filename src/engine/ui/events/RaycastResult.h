#pragma once
// One hit of a ray cast of the UI raycasters: the object hit and the keys it was ordered by.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Behaviour> module; // the raycaster (a BaseRaycaster)
    float distance = 0;    // along the event camera's ray (0 for overlay)
    float index = 0;       // order of discovery
    int depth = 0;         // draw index in its canvas (Graphic::depth)
    int sortingLayer = 0;  // the canvas's sorting-layer id
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    int drawRank = -1; // rank of its canvas in RenderPipeline::DrawOrder(); -1: not drawn

    // The object and the raycaster still alive.
    bool isValid() const { return gameObject && module; }
    // Every member back to its default.
    void Clear() { *this = RaycastResult{}; }
};

} // namespace engine
