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
    Ref<RectTransform> root_;
};

} // namespace engine
