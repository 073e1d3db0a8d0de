#pragma once
// The render layer's own draw source (RenderPipeline asks it first): for each camera the active,
// enabled MeshRenderer + MeshFilter (shared mesh), SkinnedMeshRenderer (its mesh in bind pose) and
// SpriteRenderer (one quad of the sprite, tinted) on an object whose layer is in the camera's
// culling mask; nothing in the overlay pass.
//
// Drawn unlit: main texture x "_Color" (white while unset) x vertex colour through the fragment
// program of the material's shader, the renderer's property block overriding "_MainTex" and
// "_Color"; uv0 through the main texture's tiling and offset; world to clip through the camera,
// triangles clipped at the near and far planes; depth tested, and written for opaque queues
// (<= 2500). Queue: the first material's renderQueue() (no material: 2000 for meshes, 3000 for
// sprites). Distance: the object's position along the camera's forward axis.
#include "engine/render/DrawSource.h"

namespace engine {

class RendererDrawSource final : public DrawSource {
public:
    void Collect(const Camera* camera, std::vector<DrawItem>& out) override;
};

} // namespace engine
