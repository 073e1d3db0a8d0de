#include "engine/ui/layout/LayoutElement.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine {

namespace {

template <typename T> bool Store(T& field, const T& value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

} // namespace

void LayoutElement::SetIgnoreLayout(bool on) {
    if (Store(ignoreLayout_, on)) {
        SetDirty();
    }
}
void LayoutElement::SetMinWidth(float v) {
    if (Store(minWidth_, v)) {
        SetDirty();
    }
}
void LayoutElement::SetMinHeight(float v) {
    if (Store(minHeight_, v)) {
        SetDirty();
    }
}
void LayoutElement::SetPreferredWidth(float v) {
    if (Store(preferredWidth_, v)) {
        SetDirty();
    }
}
void LayoutElement::SetPreferredHeight(float v) {
    if (Store(preferredHeight_, v)) {
        SetDirty();
    }
}
void LayoutElement::SetFlexibleWidth(float v) {
    if (Store(flexibleWidth_, v)) {
        SetDirty();
    }
}
void LayoutElement::SetFlexibleHeight(float v) {
    if (Store(flexibleHeight_, v)) {
        SetDirty();
    }
}
void LayoutElement::SetLayoutPriority(int v) {
    if (Store(layoutPriority_, v)) {
        SetDirty();
    }
}

void LayoutElement::OnEnable() {
    SetDirty();
}

void LayoutElement::OnDisable() {
    // Its values no longer count: the layout above sees the change.
    LayoutRebuilder::MarkLayoutForRebuild(Cast<RectTransform>(transform()));
}

void LayoutElement::OnTransformParentChanged() {
    SetDirty();
}

void LayoutElement::SetDirty() {
    if (isActiveAndEnabled()) {
        LayoutRebuilder::MarkLayoutForRebuild(Cast<RectTransform>(transform()));
    }
}

} // namespace engine
