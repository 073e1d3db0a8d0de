#pragma once
// The RectMasks the canvas update asks to clip (step 3 of CanvasUpdateRegistry::PerformUpdate).
namespace engine {

class RectMask;

class ClipperRegistry {
public:
    // RectMask registers itself while enabled.
    static void Register(RectMask* mask);
    static void Unregister(RectMask* mask);
    // PerformClipping of every live, active and enabled mask, in registration order.
    static void Cull();
    static void Reset();
};

} // namespace engine
