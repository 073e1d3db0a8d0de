#pragma once
// Clips the maskable graphics below it to its rectangle (in its canvas's space, minus padding).
//
// PerformClipping (each canvas update, ClipperRegistry::Cull): clip = the intersection of
// canvasRect() of this mask and of every active, enabled RectMask above it up to its canvas; each
// registered clippable whose clip (or validity) differs from the last one sent, or that is new,
// gets SetClipRect(clip, true) and Cull(clip, true). When the mask is disabled or destroyed each
// clippable gets SetClipRect(Rect::zero, false) once and registers with the next mask above.
// Hits outside canvasRect() are refused.
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/ui/graphics/ICanvasRaycastFilter.h"

#include <memory>
#include <vector>

namespace engine {

class IClippable;
class RectTransform;

class RectMask : public Behaviour, public ICanvasRaycastFilter {
    ZOR_OBJECT(RectMask, Behaviour, "UI.RectMask")
public:
    Vector4 padding; // left, bottom, right, top, canvas units

    RectTransform* rectTransform() const;
    // Its own rect in its canvas's space, minus padding.
    Rect canvasRect() const;
    // `owner` is the clippable's object (the entry lives as long as it does).
    void AddClippable(IClippable* c, Object* owner);
    void RemoveClippable(IClippable* c);
    void PerformClipping();
    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformParentChanged() override;
    void OnCanvasHierarchyChanged() override;

private:
    struct Clippable {
        std::shared_ptr<detail::ObjectLife> owner;
        IClippable* clippable;
        Rect sent;
        bool sentValid = false;
        bool isNew = true;
    };
    std::vector<Clippable> clippables_;
};

} // namespace engine
