#pragma once
// Mixed into a Behaviour on a camera's object: told before and after that camera draws each
// frame (RenderPipeline::RenderFrame). Only active and enabled behaviours hear it, in component
// order, over a snapshot (a listener may disable or destroy components); an exception is logged
// ("<Class>.OnPreRender") and the next listener runs.
namespace engine {

class CameraListener {
public:
    virtual ~CameraListener() = default;
    // Before the camera resolves its target: redirecting the target here takes effect this frame.
    virtual void OnPreRender() {}
    // After the camera drew and its image effects ran.
    virtual void OnPostRender() {}
};

} // namespace engine
