#include "engine/ui/graphics/MaskUtilities.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/RectMask.h"

namespace engine {

namespace {
// The object whose canvas ends the walks up from `t`: its root canvas's (null: none, the walk
// goes to the scene root).
const Transform* WalkEnd(const Transform* t) {
    const Canvas* nearest = Canvas::NearestCanvas(t);
    const Canvas* root = nearest ? nearest->rootCanvas() : nullptr;
    return root ? root->transform() : nullptr;
}

bool Usable(const Behaviour* b) {
    return b && !b->destroyPending() && b->isActiveAndEnabled();
}
} // namespace

RectMask* MaskUtilities::GetRectMaskForClippable(const Transform* t) {
    const Transform* end = WalkEnd(t);
    for (; t; t = t->parent()) {
        for (RectMask* mask : t->gameObject()->GetComponents<RectMask>()) {
            if (Usable(mask)) {
                return mask;
            }
        }
        if (t == end) {
            break;
        }
    }
    return nullptr;
}

std::vector<RectMask*> MaskUtilities::GetRectMasksForClip(const RectMask* mask) {
    std::vector<RectMask*> out;
    if (!mask) {
        return out;
    }
    const Transform* t = mask->transform();
    const Transform* end = WalkEnd(t);
    for (; t; t = t->parent()) {
        for (RectMask* m : t->gameObject()->GetComponents<RectMask>()) {
            if (m == mask || Usable(m)) {
                out.push_back(m);
            }
        }
        if (t == end) {
            break;
        }
    }
    return out;
}

int MaskUtilities::GetStencilDepth(const Transform* t, const Transform* stopAfter) {
    int depth = 0;
    if (!t) {
        return depth;
    }
    for (const Transform* p = t->parent(); p; p = p->parent()) {
        for (const Mask* mask : p->gameObject()->GetComponents<Mask>()) {
            if (mask->MaskEnabled()) {
                ++depth;
            }
        }
        if (p == stopAfter) {
            break;
        }
    }
    return depth;
}

Canvas* MaskUtilities::FindRootSortOverrideCanvas(const Transform* t) {
    Canvas* last = nullptr;
    for (; t; t = t->parent()) {
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>()) {
            if (!Usable(c)) {
                continue;
            }
            if (c->overrideSorting) {
                return c;
            }
            last = c;
        }
    }
    return last;
}

} // namespace engine
