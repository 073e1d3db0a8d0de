#pragma once
// Layout values set by hand on an object, overriding (by its priority, 1) what its other layout
// elements say; -1 leaves a value unset. Every setter whose value changes marks the layout of the
// parent dirty, as do enable, disable and a parent change.
#include "engine/core/Component.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/ILayoutIgnorer.h"

namespace engine {

class LayoutElement final : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
    ZOR_OBJECT(LayoutElement, Behaviour, "UI.LayoutElement")
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool on);
    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float v);
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float v);
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float v);
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float v);
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v);
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float v);
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int v);

    // Nothing to compute: the values are set.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    void SetDirty();

    bool ignoreLayout_ = false;
    float minWidth_ = -1;
    float minHeight_ = -1;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float flexibleWidth_ = -1;
    float flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

} // namespace engine
