#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine {

namespace {

void Fit(Transform* t, ContentSizeFitter::FitMode fit, int axis) {
    auto* rect = Cast<RectTransform>(t);
    if (!rect || fit == ContentSizeFitter::FitMode::Unconstrained) {
        return;
    }
    const float size = fit == ContentSizeFitter::FitMode::MinSize
                           ? LayoutUtility::GetMinSize(rect, axis)
                           : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

} // namespace

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    if (horizontalFit_ != m) {
        horizontalFit_ = m;
        SetDirty();
    }
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
    if (verticalFit_ != m) {
        verticalFit_ = m;
        SetDirty();
    }
}

void ContentSizeFitter::SetLayoutHorizontal() {
    Fit(transform(), horizontalFit_, 0);
}

void ContentSizeFitter::SetLayoutVertical() {
    Fit(transform(), verticalFit_, 1);
}

void ContentSizeFitter::OnEnable() {
    SetDirty();
}

void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::MarkLayoutForRebuild(Cast<RectTransform>(transform()));
}

void ContentSizeFitter::OnRectTransformDimensionsChange() {
    // The size this fitter (or the pass it is in) just set is being laid out already.
    if (!LayoutRebuilder::LaysOut(Cast<RectTransform>(transform()))) {
        SetDirty();
    }
}

void ContentSizeFitter::SetDirty() {
    if (isActiveAndEnabled()) {
        LayoutRebuilder::MarkLayoutForRebuild(Cast<RectTransform>(transform()));
    }
}

} // namespace engine
