#pragma once
// Lookups masks and clippables share.
#include <vector>

namespace engine {

class Canvas;
class RectMask;
class Transform;

class MaskUtilities {
public:
    // The nearest active, enabled RectMask on `t` or an ancestor (below its canvas's root); null
    // when none.
    static RectMask* GetRectMaskForClippable(const Transform* t);
    // `mask` and the active, enabled RectMasks above it, nearest first, up to its canvas.
    static std::vector<RectMask*> GetRectMasksForClip(const RectMask* mask);
    // The active, enabled Masks on the ancestors of `t` (not on `t` itself), counted up to and
    // including `stopAfter` (null: up to the root).
    static int GetStencilDepth(const Transform* t, const Transform* stopAfter);
    // The highest canvas above `t` that overrides sorting, else the root canvas.
    static Canvas* FindRootSortOverrideCanvas(const Transform* t);
};

} // namespace engine
