#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Visits the active, enabled groups from `t` up: each object's groups, then its parent's, until
// `visit` returns false or a group ignoring its parents ends the walk (after its object).
template <typename F> void ForEachGroup(const Transform* t, F&& visit) {
    for (; t; t = t->parent()) {
        bool last = false;
        for (const auto& c : t->gameObject()->components()) {
            auto* group = Cast<CanvasGroup>(c.get());
            if (!group || !group->isActiveAndEnabled()) {
                continue;
            }
            if (!visit(*group)) {
                return;
            }
            last = last || group->ignoreParentGroups;
        }
        if (last) {
            return;
        }
    }
}

} // namespace

bool CanvasGroup::IsRaycastLocationValid(const Vector2& /*screenPoint*/,
                                         const Camera* /*eventCamera*/) const {
    return blocksRaycasts;
}

float CanvasGroup::EffectiveAlpha(const Transform* t) {
    float alpha = 1.0f;
    ForEachGroup(t, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const Transform* t) {
    bool allowed = true;
    ForEachGroup(t, [&](const CanvasGroup& g) {
        allowed = g.interactable;
        return allowed;
    });
    return allowed;
}

void CanvasGroup::OnEnable() {
    gameObject()->BroadcastToSubtree(&Behaviour::OnCanvasGroupChanged);
}

void CanvasGroup::OnDisable() {
    gameObject()->BroadcastToSubtree(&Behaviour::OnCanvasGroupChanged);
}

void CanvasGroup::OnDestroy() {
    // Nothing more: a group is disabled before it is destroyed, and that told its subtree.
}

} // namespace engine
