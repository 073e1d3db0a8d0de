#pragma once
// Alpha and input switches for every UI element under the object.
//
// The fields are plain values, read when drawing and when hit-testing; writing them is not a
// notice. Enabling, disabling and destroying a group tell its subtree OnCanvasGroupChanged.
#include "engine/core/Component.h"
#include "engine/ui/graphics/ICanvasRaycastFilter.h"

namespace engine {

class CanvasGroup final : public Behaviour, public ICanvasRaycastFilter {
    ZOR_OBJECT(CanvasGroup, Behaviour, "CanvasGroup")
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // blocksRaycasts: a group that does not block lets the pointer through to what lies below.
    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

    // The product of the alphas of the active, enabled groups from `t` up to (and including) the
    // first one with ignoreParentGroups; 1 without groups.
    static float EffectiveAlpha(const Transform* t);
    // The same walk: every group on it interactable.
    static bool AllowsInteraction(const Transform* t);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace engine
