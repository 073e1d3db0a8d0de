#pragma once
// One line of RenderPipeline::DrawOrder(): what is drawn, by which camera, and the keys it was
// sorted by.
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

#include <string>

namespace engine {

struct DrawOrderEntry {
    Ref<Object> object;
    std::string kind;
    Ref<Camera> camera; // null: the overlay pass
    std::string sortingLayerName;
    int sortingLayerValue = 0;
    int sortingOrder = 0;
    int renderQueue = 3000;
    float distance = 0;
    // "Canvas 'Panel' cam=UICamera UINormal/50"; the overlay pass shows "cam=overlay".
    std::string ToString() const;
};

} // namespace engine
