#pragma once
// Something that contributes draw items each frame: the render layer's renderers, the UI's
// canvases. RenderPipeline asks every source for every camera, then once for the overlay pass.
#include "engine/render/DrawItem.h"

#include <vector>

namespace engine {

class Camera;

class DrawSource {
public:
    virtual ~DrawSource() = default;
    // Appends what this source draws for `camera`; camera null: the overlay pass after every camera.
    virtual void Collect(const Camera* camera, std::vector<DrawItem>& out) = 0;
};

} // namespace engine
