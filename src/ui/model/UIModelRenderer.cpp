#include "ui/model/UIModelRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/graphics/MaskUtilities.h"
#include "ui/PanelBehaviour.h"
#include "ui/model/ModelPlacement.h"

namespace Zor {

const int UIModelRenderer::s_clipRectNameId = engine::Shader::PropertyToID("_ClipRect");
const int UIModelRenderer::s_useUIRectClipNameId = engine::Shader::PropertyToID("_UseUIRectClip");

void UIModelRenderer::SetModelScale(float scale) {
    _modelScale = scale;
    if (_model) {
        _model->transform()->SetLocalScale(placedScale());
    }
}

void UIModelRenderer::SetScaleScale(const engine::Vector3& scale) {
    _scaleScale = scale;
    if (_model) {
        _model->transform()->SetLocalScale(placedScale());
    }
}

void UIModelRenderer::SetModelOffset(const engine::Vector3& offset) {
    _modelOffset = offset;
    if (_model) {
        _model->transform()->SetLocalPosition(_modelOffset);
    }
}

void UIModelRenderer::SetModelAngles(const engine::Vector3& angles) {
    _modelAngles = angles;
    if (_model) {
        _model->transform()->SetLocalEulerAngles(_modelAngles);
    }
}

void UIModelRenderer::SetSortingOrderOffset(int offset) {
    _sortingOrderOffset = offset;
    AdjustModelRenderers();
}

void UIModelRenderer::SetEnableClip(bool on) {
    _enableClip = on;
    AdjustModelRenderers();
}

void UIModelRenderer::SetModel(engine::GameObject* model) {
    _model = model;
    OnModelChanged();
}

void UIModelRenderer::OnModelChanged() {
    if (!_model) {
        return;
    }
    PanelBehaviour* panel = panelBehaviour();
    // Outside any panel the element's own layer stands in for the panel's.
    const int layer = panel ? panel->gameObject()->layer() : gameObject()->layer();
    PlaceModel(_model.get(), transform(), {_modelOffset, placedScale(), _modelAngles, layer});
    AdjustModelRenderers();
}

void UIModelRenderer::AdjustModelRenderers() {
    PanelBehaviour* panel = panelBehaviour();
    if (!_model || !panel) {
        return;
    }
    const std::string layerName = panel->panelLayerName();
    const bool clip = _enableClip && _validClipRect;
    int i = 0;
    for (engine::Renderer* renderer : _model->GetComponentsInChildren<engine::Renderer>(true)) {
        renderer->SetSortingLayerName(layerName);
        renderer->SetSortingOrder(panel->sortingOrder() + _sortingOrderOffset + i);
        ++i;
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        if (clip) {
            block.SetVector(s_clipRectNameId, _clipRect);
            block.SetFloat(s_useUIRectClipNameId, 1.0f);
        } else {
            if (!block.HasProperty(s_clipRectNameId) && !block.HasProperty(s_useUIRectClipNameId)) {
                continue;
            }
            // Only the clip's own properties go; what other components set stays.
            block.Remove(s_clipRectNameId);
            block.Remove(s_useUIRectClipNameId);
        }
        renderer->SetPropertyBlock(block);
    }
}

void UIModelRenderer::OnPanelSortingOrderChanged() {
    AdjustModelRenderers();
}

void UIModelRenderer::SetClipRect(const engine::Rect& value, bool validRect) {
    PanelSubRenderer::SetClipRect(value, validRect);
    _validClipRect = engine::MaskUtilities::GetRectMaskForClippable(transform()) != nullptr;
    PanelBehaviour* panel = panelBehaviour();
    const float scale = panel ? panel->transform()->lossyScale().x : 1.0f;
    _clipRect = engine::Vector4(value.xMin(), value.yMin(), value.xMax(), value.yMax()) * scale;
    if (_enableClip) {
        AdjustModelRenderers();
    }
}

void UIModelRenderer::OnDrag(engine::PointerEventData& eventData) {
    if (_enableDragRotate) {
        _modelAngles.y = DraggedYaw(_modelAngles.y, eventData.delta.x);
        if (_model) {
            _model->transform()->SetLocalEulerAngles(_modelAngles);
        }
    }
}

} // namespace Zor
