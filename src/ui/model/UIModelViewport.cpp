#include "ui/model/UIModelViewport.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/layout/RectTransformUtility.h"
#include "ui/PanelBehaviour.h"
#include "ui/model/ModelCameras.h"
#include "ui/model/ModelPlacement.h"
#include "ui/model/ModelSlots.h"
#include "ui/model/ViewportFollower.h"

#include <algorithm>

namespace Zor {

namespace {

engine::Ref<engine::Transform>& SharedRoot() {
    static engine::Ref<engine::Transform> root;
    return root;
}

} // namespace

engine::Transform* UIModelViewport::globalUIModelRoot() {
    return SharedModelRoot(SharedRoot(), "UIModelViewportRoot", {0.0f, kSharedRootY, 0.0f});
}

ModelSlots& UIModelViewport::s_slots() {
    static ModelSlots slots;
    return slots;
}

engine::Vector3 UIModelViewport::ModelRootPosition(int index) {
    return {static_cast<float>(index * 10), 200.0f, 0.0f};
}

void UIModelViewport::SetCameraDepth(int depth) {
    _cameraDepth = depth;
    EnsureCamera()->depth = static_cast<float>(_cameraDepth);
}

void UIModelViewport::SetScale(float scale) {
    _scale = scale;
    if (_model) {
        _model->transform()->SetLocalScale(engine::Vector3::one * _scale);
    }
}

void UIModelViewport::SetOffset(const engine::Vector3& offset) {
    _offset = offset;
    if (_model) {
        _model->transform()->SetLocalPosition(_offset);
    }
}

void UIModelViewport::SetAngles(const engine::Vector3& angles) {
    _angles = angles;
    if (_model) {
        _model->transform()->SetLocalEulerAngles(_angles);
    }
}

void UIModelViewport::SetOrthographic(bool on) {
    _orthographic = on;
    if (_renderCamera) {
        _renderCamera->orthographic = _orthographic;
    }
}

void UIModelViewport::SetModel(engine::GameObject* model) {
    _model = model;
    PlaceModel();
}

void UIModelViewport::UpdateViewport() {
    if (!engine::Application::isPlaying()) {
        return;
    }
    PanelBehaviour* panel = panelBehaviour();
    auto* rect = engine::Cast<engine::RectTransform>(transform());
    if (!panel || !panel->IsActive() || !rect || engine::Screen::width() <= 0 ||
        engine::Screen::height() <= 0) {
        return;
    }
    engine::Canvas* canvas = panel->canvas();
    const engine::Camera* camera = canvas ? canvas->worldCamera() : nullptr;
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool first = true;
    for (const engine::Vector3& corner : rect->GetWorldCorners()) {
        const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(camera, corner);
        xMin = first ? p.x : std::min(xMin, p.x);
        yMin = first ? p.y : std::min(yMin, p.y);
        xMax = first ? p.x : std::max(xMax, p.x);
        yMax = first ? p.y : std::max(yMax, p.y);
        first = false;
    }
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    EnsureCamera()->rect = engine::Rect(xMin / w, yMin / h, (xMax - xMin) / w, (yMax - yMin) / h);
}

void UIModelViewport::OnDrag(engine::PointerEventData& eventData) {
    if (_enableRotate) {
        _angles.y = DraggedYaw(_angles.y, eventData.delta.x);
        if (_model) {
            _model->transform()->SetLocalEulerAngles(_angles);
        }
    }
}

void UIModelViewport::OnEnable() {
    PanelSubRenderer::OnEnable();
    if (!engine::Application::isPlaying()) {
        return;
    }
    EnsureModelRoot()->gameObject()->SetActive(true);
    EnsureCamera();
    PlaceModel();
    UpdateViewport();
}

void UIModelViewport::OnDisable() {
    PanelSubRenderer::OnDisable();
    if (engine::Application::isPlaying() && _modelRoot) {
        _modelRoot->gameObject()->SetActive(false);
    }
}

void UIModelViewport::OnDestroy() {
    if (_renderCamera) {
        engine::Object::Destroy(_renderCamera->gameObject());
    }
    if (_modelRoot) {
        engine::Object::Destroy(_modelRoot->gameObject());
    }
    if (_modelIndex >= 0) {
        s_slots().Give(_modelIndex);
    }
    _renderCamera = nullptr;
    _modelRoot = nullptr;
    _model = nullptr;
    PanelSubRenderer::OnDestroy();
}

void UIModelViewport::OnRectTransformDimensionsChange() {
    PanelSubRenderer::OnRectTransformDimensionsChange();
    UpdateViewport();
}

void UIModelViewport::OnCanvasHierarchyChanged() {
    PanelSubRenderer::OnCanvasHierarchyChanged();
    UpdateViewport();
}

void UIModelViewport::OnCanvasGroupChanged() {
    PanelSubRenderer::OnCanvasGroupChanged();
    UpdateViewport();
}

void UIModelViewport::OnTransformParentChanged() {
    PanelSubRenderer::OnTransformParentChanged();
    UpdateViewport();
}

engine::Transform* UIModelViewport::EnsureModelRoot() {
    if (_modelIndex < 0) {
        _modelIndex = s_slots().Take();
    }
    if (!_modelRoot) {
        _modelRoot = MakeModelRoot("ModelViewportRoot_" + std::to_string(_modelIndex), globalUIModelRoot(),
                                   ModelRootPosition(_modelIndex));
    }
    return _modelRoot.get();
}

engine::Camera* UIModelViewport::EnsureCamera() {
    if (!_renderCamera) {
        ModelCameraSettings settings;
        settings.orthographic = _orthographic;
        settings.clearFlags = engine::CameraClearFlags::Depth;
        settings.background = {0, 0, 0, 0};
        _renderCamera = MakeModelCamera("RenderCamera", EnsureModelRoot(), settings);
        _renderCamera->depth = static_cast<float>(_cameraDepth);
        _renderCamera->gameObject()->AddComponent<ViewportFollower>()->Follow(this);
    }
    return _renderCamera.get();
}

void UIModelViewport::PlaceModel() {
    if (!_model) {
        return;
    }
    engine::Transform* root = EnsureModelRoot();
    Zor::PlaceModel(_model.get(), root,
                    {_offset, engine::Vector3::one * _scale, _angles, root->gameObject()->layer()});
}

} // namespace Zor
