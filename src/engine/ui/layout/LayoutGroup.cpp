#include "engine/ui/layout/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ILayoutIgnorer.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine {

namespace {

bool IgnoresLayout(const GameObject& go) {
    for (const auto& c : go.components()) {
        auto* b = Cast<Behaviour>(c.get());
        auto* ignorer = dynamic_cast<ILayoutIgnorer*>(c.get());
        if (ignorer && b && b->isActiveAndEnabled() && ignorer->ignoreLayout()) {
            return true;
        }
    }
    return false;
}

// No active, enabled layout group on the parent: nothing above lays this one out.
bool IsRootGroup(const Transform* t) {
    const Transform* parent = t->parent();
    if (!parent) {
        return true;
    }
    for (const auto& c : parent->gameObject()->components()) {
        auto* b = Cast<Behaviour>(c.get());
        if (b && b->isActiveAndEnabled() && dynamic_cast<ILayoutGroup*>(c.get())) {
            return false;
        }
    }
    return true;
}

} // namespace

void LayoutGroup::SetPadding(const RectOffset& p) {
    if (padding_ != p) {
        padding_ = p;
        SetDirty();
    }
}

void LayoutGroup::SetChildAlignment(TextAnchor a) {
    if (childAlignment_ != a) {
        childAlignment_ = a;
        SetDirty();
    }
}

RectTransform* LayoutGroup::rectTransform() const {
    return Cast<RectTransform>(transform());
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> children;
    const Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        auto* child = Cast<RectTransform>(t->GetChild(i));
        if (child && child->gameObject()->activeInHierarchy() && !IgnoresLayout(*child->gameObject())) {
            children.push_back(child);
        }
    }
    return children;
}

void LayoutGroup::SetDirty() {
    if (isActiveAndEnabled()) {
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
}

void LayoutGroup::OnEnable() {
    SetDirty();
}

void LayoutGroup::OnDisable() {
    // No longer a group: the layout above (if any) sees the change.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    // A nested group is sized by the group above, whose pass reaches it anyway; a size the running
    // layout pass gave this rect is laid out by that pass.
    if (IsRootGroup(transform()) && !LayoutRebuilder::LaysOut(rectTransform())) {
        SetDirty();
    }
}

void LayoutGroup::OnTransformChildrenChanged() {
    SetDirty();
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (child) {
        SetChildAlongAxis(child, axis, pos, child->size()[axis]);
    }
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (child) {
        child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                             pos, size);
    }
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float padding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = rectTransform() ? rectTransform()->size()[axis] : 0.0f;
    const float surplus = available - (requiredSpaceWithoutPadding + padding);
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMinSize_[axis] = totalMin;
    totalPreferredSize_[axis] = totalPreferred;
    totalFlexibleSize_[axis] = totalFlexible;
}

} // namespace engine
