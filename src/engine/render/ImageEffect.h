#pragma once
// Mixed into a Behaviour on a camera's object: a step of the camera's image-effect chain
// (RenderPipeline::RenderFrame). The active and enabled effects of the camera object, in
// component order, each read the image so far and write the next one. An exception is logged
// ("<Class>.OnRenderImage") and the chain goes on with what the destination holds.
namespace engine {

class RenderTexture;

class ImageEffect {
public:
    virtual ~ImageEffect() = default;
    // Writes the effected `source` into `destination`. Both are real textures, never null (the
    // screen is a texture too); `source` is released by the pipeline afterwards.
    virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination) = 0;
};

} // namespace engine
