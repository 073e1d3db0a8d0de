#pragma once
// A queued layout root: the rebuild of the layout below it, at most once per frame.
//
// The Layout stage over the root's subtree: layout inputs horizontal (children first), controllers
// horizontal (parents first), inputs vertical, controllers vertical. Only active objects and
// active, enabled components take part.
#include "engine/core/Object.h"
#include "engine/ui/ICanvasElement.h"

namespace engine {

class RectTransform;

class LayoutRebuilder final : public ICanvasElement {
public:
    // From `rect`, moves up to the parent while the parent carries an active, enabled
    // ILayoutGroup, and queues the last rect reached (once per frame), unless that is `rect`
    // itself and it carries no active, enabled ILayoutController.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Runs the Layout stage for `rect`'s subtree now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Drops the rebuilders kept for queued roots (the UI module's shutdown).
    static void Reset();

    explicit LayoutRebuilder(RectTransform* root);
    void Rebuild(CanvasUpdate stage) override;
    Transform* elementTransform() const override;
    Object* elementObject() override;

private:
    friend class LayoutGroup;
    friend class ContentSizeFitter;
    // True while the Layout stage of the root `rect` belongs to runs: a size change of `rect`
    // then is one the stage itself made, and its controllers are still to come in it.
    static bool LaysOut(const RectTransform* rect);
    // The rect that MarkLayoutForRebuild queues for `rect` (see above), or null.
    static RectTransform* LayoutRootOf(RectTransform* rect);
    // Inputs children first, on the objects that have layout elements (or groups).
    static void CalculateInputs(RectTransform* rect, bool horizontal);
    // Controllers parents first (self controllers before groups), on the objects that have them.
    static void Control(RectTransform* rect, bool horizontal);

    Ref<RectTransform> root_;
};

} // namespace engine
