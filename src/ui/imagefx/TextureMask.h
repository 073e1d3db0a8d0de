#pragma once
// Gives each quad of its graphic's mesh its own 0..1 coordinates in uv1 for the shader: the four
// vertices of every quad get (0, 0), (0, 1), (1, 1) and (1, 0). Only while enabled.
#include "engine/ui/graphics/BaseMeshEffect.h"

namespace Zor {

class TextureMask final : public engine::BaseMeshEffect {
    ZOR_OBJECT(TextureMask, engine::BaseMeshEffect, "Zor.TextureMask")
public:
    void ModifyMesh(engine::VertexHelper& vh) override;
};

} // namespace Zor
