#pragma once
// Sizes its own rect on an axis to its minimum or preferred size:
// SetSizeWithCurrentAnchors(axis, fit == MinSize ? GetMinSize : GetPreferredSize). Setters, enable,
// disable and size changes mark the layout dirty.
#include "engine/core/Component.h"
#include "engine/ui/layout/ILayoutController.h"

namespace engine {

class RectTransform;

class ContentSizeFitter final : public Behaviour, public ILayoutSelfController {
    ZOR_OBJECT(ContentSizeFitter, Behaviour, "UI.ContentSizeFitter")
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode m);
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode m);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

private:
    void SetDirty();

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

} // namespace engine
