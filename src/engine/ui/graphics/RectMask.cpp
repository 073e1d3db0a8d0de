#include "engine/ui/graphics/RectMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/ClipperRegistry.h"
#include "engine/ui/graphics/IClippable.h"
#include "engine/ui/graphics/MaskUtilities.h"
#include "engine/ui/layout/RectTransformUtility.h"

#include <algorithm>

namespace engine {

namespace {
const Transform* RootCanvasTransform(const Transform* t) {
    const Canvas* nearest = Canvas::NearestCanvas(t);
    const Canvas* root = nearest ? nearest->rootCanvas() : nullptr;
    return root ? root->transform() : nullptr;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin());
    const float yMin = std::max(a.yMin(), b.yMin());
    const float xMax = std::max(xMin, std::min(a.xMax(), b.xMax()));
    const float yMax = std::max(yMin, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// Every IClippable on the active objects of the subtree of `t`.
std::vector<std::pair<Ref<Component>, IClippable*>> ClippablesBelow(const GameObject& go) {
    std::vector<std::pair<Ref<Component>, IClippable*>> out;
    go.VisitPreOrder(false, [&out](const GameObject& o) {
        for (const auto& c : o.components()) {
            if (auto* clippable = dynamic_cast<IClippable*>(c.get())) {
                out.emplace_back(c.get(), clippable);
            }
        }
        return true;
    });
    return out;
}
} // namespace

RectTransform* RectMask::rectTransform() const {
    return Cast<RectTransform>(transform());
}

Rect RectMask::canvasRect() const {
    const RectTransform* rect = rectTransform();
    if (!rect) {
        return Rect::zero;
    }
    const Rect local = rect->rect();
    Vector2 lo = local.min();
    Vector2 hi = local.max();
    if (const Transform* space = RootCanvasTransform(transform())) {
        const Matrix4x4 toCanvas = space->worldToLocalMatrix() * rect->localToWorldMatrix();
        const Vector3 corners[4] = {{local.xMin(), local.yMin(), 0},
                                    {local.xMin(), local.yMax(), 0},
                                    {local.xMax(), local.yMax(), 0},
                                    {local.xMax(), local.yMin(), 0}};
        for (std::size_t i = 0; i < 4; ++i) {
            const Vector3 p = toCanvas.MultiplyPoint3x4(corners[i]);
            if (i == 0) {
                lo = hi = {p.x, p.y};
            } else {
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
        }
    }
    const float xMin = lo.x + padding.x;
    const float yMin = lo.y + padding.y;
    return Rect::MinMaxRect(xMin, yMin, std::max(xMin, hi.x - padding.z), std::max(yMin, hi.y - padding.w));
}

void RectMask::AddClippable(IClippable* c, Object* owner) {
    if (!c || !owner) {
        return;
    }
    auto same = [c](const Clippable& e) {
        return e.clippable == c;
    };
    if (std::find_if(clippables_.begin(), clippables_.end(), same) != clippables_.end()) {
        return;
    }
    clippables_.push_back({owner->Life(), c, Rect::zero, false, true});
}

void RectMask::RemoveClippable(IClippable* c) {
    std::erase_if(clippables_, [c](const Clippable& e) { return e.clippable == c; });
}

void RectMask::PerformClipping() {
    std::erase_if(clippables_, [](const Clippable& e) { return !e.owner->object; });
    Rect clip = canvasRect();
    for (const RectMask* above : MaskUtilities::GetRectMasksForClip(this)) {
        if (above != this) {
            clip = Intersect(clip, above->canvasRect());
        }
    }
    // A snapshot: a clippable's SetClipRect may register or leave (host classes follow it).
    const std::vector<Clippable> snapshot = clippables_;
    for (const Clippable& entry : snapshot) {
        const Object* owner = entry.owner->object;
        if (!owner || owner->destroyPending()) {
            continue;
        }
        auto live = std::find_if(clippables_.begin(), clippables_.end(),
                                 [&entry](const Clippable& e) { return e.clippable == entry.clippable; });
        if (live == clippables_.end()) {
            continue;
        }
        if (live->isNew || !live->sentValid || !(live->sent == clip)) {
            live->isNew = false;
            live->sent = clip;
            live->sentValid = true;
            entry.clippable->SetClipRect(clip, true);
        }
        // Culling follows the clippable's own movement too, so it is checked every time.
        entry.clippable->Cull(clip, true);
    }
}

bool RectMask::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const {
    const RectTransform* rect = rectTransform();
    if (!rect || !isActiveAndEnabled()) {
        return true;
    }
    Vector3 world;
    if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, screenPoint, eventCamera, world)) {
        return false;
    }
    const Transform* space = RootCanvasTransform(transform());
    const Vector3 p = space ? space->InverseTransformPoint(world) : rect->InverseTransformPoint(world);
    return canvasRect().Contains(p);
}

void RectMask::OnEnable() {
    ClipperRegistry::Register(this);
    // The clippables below register with the nearest mask, which may now be this one.
    for (const auto& [owner, clippable] : ClippablesBelow(*gameObject())) {
        if (owner) {
            clippable->RecalculateClipping();
        }
    }
}

void RectMask::OnDisable() {
    ClipperRegistry::Unregister(this);
    std::vector<Clippable> gone;
    gone.swap(clippables_);
    for (const Clippable& entry : gone) {
        if (!entry.owner->object) {
            continue;
        }
        entry.clippable->SetClipRect(Rect::zero, false);
        entry.clippable->Cull(Rect::zero, false);
    }
    // Each registers with the next mask above (this one no longer counts).
    for (const Clippable& entry : gone) {
        if (entry.owner->object) {
            entry.clippable->RecalculateClipping();
        }
    }
}

void RectMask::OnDestroy() {
    ClipperRegistry::Unregister(this);
    clippables_.clear();
}

void RectMask::OnTransformParentChanged() {
    for (Clippable& entry : clippables_) {
        entry.isNew = true;
    }
}

void RectMask::OnCanvasHierarchyChanged() {
    for (Clippable& entry : clippables_) {
        entry.isNew = true;
    }
}

} // namespace engine
