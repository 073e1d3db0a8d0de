#include "engine/core/SerializedFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"

namespace engine {

namespace {

void DeclareSpace() {
    SerializedFields::Declare<RectTransform>([](auto& f) {
        f.Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
            .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
            .Property("anchoredPosition", &RectTransform::anchoredPosition,
                      &RectTransform::SetAnchoredPosition)
            .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
            .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot);
    });
    SerializedFields::Declare<Canvas>([](auto& f) {
        f.Field("renderMode", &Canvas::renderMode)
            .Property("sortingLayerID", &Canvas::sortingLayerID, &Canvas::SetSortingLayerID)
            .Field("sortingOrder", &Canvas::sortingOrder)
            .Field("overrideSorting", &Canvas::overrideSorting)
            .Property("worldCamera", &Canvas::worldCamera, &Canvas::SetWorldCamera)
            .Field("scaleFactor", &Canvas::scaleFactor)
            .Field("additionalShaderChannels", &Canvas::additionalShaderChannels)
            .Field("planeDistance", &Canvas::planeDistance)
            .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit)
            .Field("pixelPerfect", &Canvas::pixelPerfect);
    });
    SerializedFields::Declare<CanvasGroup>([](auto& f) {
        f.Field("alpha", &CanvasGroup::alpha)
            .Field("interactable", &CanvasGroup::interactable)
            .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
            .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    });
    SerializedFields::Declare<CanvasScaler>([](auto& f) {
        f.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
            .Field("scaleFactor", &CanvasScaler::scaleFactor)
            .Field("referenceResolution", &CanvasScaler::referenceResolution)
            .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
            .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
            .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit)
            .Field("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI)
            .Field("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI)
            .Field("dynamicPixelsPerUnit", &CanvasScaler::dynamicPixelsPerUnit);
    });
}

void DeclareLayout() {
    SerializedFields::Declare<LayoutGroup>([](auto& f) {
        f.Property("padding", &LayoutGroup::padding, &LayoutGroup::SetPadding)
            .Property("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::SetChildAlignment);
    });
    using HV = HorizontalOrVerticalLayoutGroup;
    SerializedFields::Declare<HV>([](auto& f) {
        f.Property("spacing", &HV::spacing, &HV::SetSpacing)
            .Property("childForceExpandWidth", &HV::childForceExpandWidth, &HV::SetChildForceExpandWidth)
            .Property("childForceExpandHeight", &HV::childForceExpandHeight, &HV::SetChildForceExpandHeight)
            .Property("childControlWidth", &HV::childControlWidth, &HV::SetChildControlWidth)
            .Property("childControlHeight", &HV::childControlHeight, &HV::SetChildControlHeight)
            .Property("childScaleWidth", &HV::childScaleWidth, &HV::SetChildScaleWidth)
            .Property("childScaleHeight", &HV::childScaleHeight, &HV::SetChildScaleHeight)
            .Property("reverseArrangement", &HV::reverseArrangement, &HV::SetReverseArrangement);
    });
    SerializedFields::Declare<HorizontalLayoutGroup>([](auto&) {});
    SerializedFields::Declare<VerticalLayoutGroup>([](auto&) {});
    using Grid = GridLayoutGroup;
    SerializedFields::Declare<Grid>([](auto& f) {
        f.Property("startCorner", &Grid::startCorner, &Grid::SetStartCorner)
            .Property("startAxis", &Grid::startAxis, &Grid::SetStartAxis)
            .Property("cellSize", &Grid::cellSize, &Grid::SetCellSize)
            .Property("spacing", &Grid::spacing, &Grid::SetSpacing)
            .Property("constraint", &Grid::constraint, &Grid::SetConstraint)
            .Property("constraintCount", &Grid::constraintCount, &Grid::SetConstraintCount);
    });
    SerializedFields::Declare<ContentSizeFitter>([](auto& f) {
        f.Property("horizontalFit", &ContentSizeFitter::horizontalFit, &ContentSizeFitter::SetHorizontalFit)
            .Property("verticalFit", &ContentSizeFitter::verticalFit, &ContentSizeFitter::SetVerticalFit);
    });
    SerializedFields::Declare<LayoutElement>([](auto& f) {
        f.Property("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::SetIgnoreLayout)
            .Property("minWidth", &LayoutElement::minWidth, &LayoutElement::SetMinWidth)
            .Property("minHeight", &LayoutElement::minHeight, &LayoutElement::SetMinHeight)
            .Property("preferredWidth", &LayoutElement::preferredWidth, &LayoutElement::SetPreferredWidth)
            .Property("preferredHeight", &LayoutElement::preferredHeight, &LayoutElement::SetPreferredHeight)
            .Property("flexibleWidth", &LayoutElement::flexibleWidth, &LayoutElement::SetFlexibleWidth)
            .Property("flexibleHeight", &LayoutElement::flexibleHeight, &LayoutElement::SetFlexibleHeight)
            .Property("layoutPriority", &LayoutElement::layoutPriority, &LayoutElement::SetLayoutPriority);
    });
}

} // namespace

void RegisterLayoutComponents(UiModuleParts& module) {
    DeclareSpace();
    DeclareLayout();
    module.attach.push_back([](Engine& e) {
        e.AddPhaseHook(FramePhase::CanvasRebuild, [] { CanvasUpdateRegistry::PerformUpdate(); });
    });
    module.shutdown.push_back([] {
        CanvasUpdateRegistry::Reset();
        LayoutRebuilder::Reset();
    });
}

} // namespace engine
