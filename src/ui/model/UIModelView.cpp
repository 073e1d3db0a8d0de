#include "ui/model/UIModelView.h"

#include "core/util/Utility.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/Transform.h"
#include "engine/render/Shader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "ui/model/ModelCameras.h"
#include "ui/model/ModelPlacement.h"
#include "ui/model/ModelSlots.h"
#include "ui/model/UIModelShader.h"

#include <algorithm>

namespace Zor {

namespace {

engine::Ref<engine::Transform>& SharedRoot() {
    static engine::Ref<engine::Transform> root;
    return root;
}

} // namespace

engine::Transform* UIModelView::globalUIModelRoot() {
    return SharedModelRoot(SharedRoot(), "UIModelRoot", engine::Vector3{});
}

ModelSlots& UIModelView::s_slots() {
    static ModelSlots slots;
    return slots;
}

engine::Vector3 UIModelView::ModelRootPosition(int index) {
    // Past 150 live views the pattern starts again 500 units further along x.
    return {static_cast<float>((index % 50) * 10 + (index / 150) * 500),
            static_cast<float>((index % 30) * 50 + 100), 0.0f};
}

void UIModelView::SetScale(float scale) {
    _scale = scale;
    if (_model) {
        _model->transform()->SetLocalScale(engine::Vector3::one * _scale);
    }
}

void UIModelView::SetOffset(const engine::Vector3& offset) {
    _offset = offset;
    if (_model) {
        _model->transform()->SetLocalPosition(_offset);
    }
}

void UIModelView::SetAngles(const engine::Vector3& angles) {
    _angles = angles;
    if (_model) {
        _model->transform()->SetLocalEulerAngles(_angles);
    }
}

void UIModelView::SetCameraFieldOfView(int degrees) {
    _cameraFieldOfView = degrees;
    for (engine::Camera* camera : {_blackCamera.get(), _whiteCamera.get()}) {
        if (camera) {
            camera->fieldOfView = static_cast<float>(_cameraFieldOfView);
        }
    }
}

void UIModelView::SetGrayValue(float value) {
    _grayValue = std::clamp(value, 0.0f, 1.0f);
    if (_material) {
        _material->SetFloat(UIModelShader::kGrayValue, _grayValue);
    }
}

void UIModelView::SetOrthographic(bool on) {
    _orthographic = on;
    for (engine::Camera* camera : {_blackCamera.get(), _whiteCamera.get()}) {
        if (camera) {
            camera->orthographic = _orthographic;
        }
    }
}

void UIModelView::SetModelName(const std::string& name) {
    _modelName = name;
    if (_model) {
        _model->SetName(_modelName);
    }
}

void UIModelView::SetModel(engine::GameObject* model) {
    _model = model;
    PlaceModel();
}

engine::RawImage* UIModelView::rawImage() {
    if (!_rawImage) {
        _rawImage = GetComponent<engine::RawImage>();
    }
    return _rawImage.get();
}

void UIModelView::OnDrag(engine::PointerEventData& eventData) {
    if (_enableRotate) {
        _angles.y = DraggedYaw(_angles.y, eventData.delta.x);
        if (_model) {
            _model->transform()->SetLocalEulerAngles(_angles);
        }
    }
}

void UIModelView::Awake() {
    EnsureMaterial();
}

void UIModelView::OnEnable() {
    EnsureMaterial();
    EnsureModelRoot();
    EnsureCameras();
    EnsureTextures();
    _blackCamera->SetTargetTexture(_blackRenderTexture.get());
    _whiteCamera->SetTargetTexture(_whiteRenderTexture.get());
    if (engine::RawImage* image = rawImage()) {
        image->SetTexture(_blackRenderTexture.get());
    }
    if (_material) {
        _material->SetTexture(UIModelShader::kWhiteTex, _whiteRenderTexture.get());
        _material->SetFloat(UIModelShader::kGrayValue, _grayValue);
    }
    _modelRoot->gameObject()->SetActive(true);
    PlaceModel();
}

void UIModelView::OnDisable() {
    if (_modelRoot) {
        _modelRoot->gameObject()->SetActive(false);
    }
    for (engine::Camera* camera : {_blackCamera.get(), _whiteCamera.get()}) {
        if (camera) {
            camera->SetTargetTexture(nullptr);
        }
    }
    ReleaseTextures();
}

void UIModelView::OnDestroy() {
    ReleaseTextures();
    for (engine::Camera* camera : {_blackCamera.get(), _whiteCamera.get()}) {
        if (camera) {
            engine::Object::Destroy(camera->gameObject());
        }
    }
    if (_modelRoot) {
        engine::Object::Destroy(_modelRoot->gameObject());
    }
    if (_material) {
        if (engine::RawImage* image = rawImage(); image && image->assignedMaterial() == _material.get()) {
            image->SetMaterial(nullptr);
        }
        engine::Object::Destroy(_material.get());
    }
    if (_modelIndex >= 0) {
        s_slots().Give(_modelIndex);
    }
    _blackCamera = nullptr;
    _whiteCamera = nullptr;
    _modelRoot = nullptr;
    _material = nullptr;
    _model = nullptr;
}

void UIModelView::EnsureMaterial() {
    engine::RawImage* image = rawImage();
    if (!_material && image) {
        _material = engine::ObjectStore::Create<engine::Material>(engine::Shader::Find(UIModelShader::kName));
        image->SetMaterial(_material.get());
    }
}

engine::Transform* UIModelView::EnsureModelRoot() {
    if (_modelIndex < 0) {
        _modelIndex = s_slots().Take();
    }
    if (!_modelRoot) {
        _modelRoot = MakeModelRoot("ModelRoot_" + std::to_string(_modelIndex), globalUIModelRoot(),
                                   ModelRootPosition(_modelIndex));
    }
    return _modelRoot.get();
}

void UIModelView::EnsureCameras() {
    ModelCameraSettings settings;
    settings.fieldOfView = static_cast<float>(_cameraFieldOfView);
    settings.orthographic = _orthographic;
    settings.clearFlags = engine::CameraClearFlags::SolidColor;
    if (!_blackCamera) {
        settings.background = {0, 0, 0, 1};
        _blackCamera = MakeModelCamera("BlackCamera", EnsureModelRoot(), settings);
    }
    if (!_whiteCamera) {
        settings.background = {1, 1, 1, 1};
        _whiteCamera = MakeModelCamera("WhiteCamera", EnsureModelRoot(), settings);
    }
}

void UIModelView::EnsureTextures() {
    if (_blackRenderTexture && _whiteRenderTexture) {
        return;
    }
    int width = 1, height = 1;
    if (auto* rect = engine::Cast<engine::RectTransform>(transform())) {
        const float uiScale = Utility::GetUIFontScale();
        // A rectangle not laid out yet (or of no size) still gets a texture to draw into.
        width = std::max(1, static_cast<int>(rect->rect().width * uiScale));
        height = std::max(1, static_cast<int>(rect->rect().height * uiScale));
    }
    auto make = [&](const char* name, engine::RenderTextureFormat format) {
        auto* texture = engine::ObjectStore::Create<engine::RenderTexture>(width, height, 24, format);
        texture->SetName(name);
        texture->filterMode = engine::FilterMode::Point;
        return texture;
    };
    if (!_blackRenderTexture) {
        _blackRenderTexture = make("Black", engine::RenderTextureFormat::ARGB32);
    }
    if (!_whiteRenderTexture) {
        _whiteRenderTexture = make("White", engine::RenderTextureFormat::R8);
    }
}

void UIModelView::ReleaseTextures() {
    for (engine::Ref<engine::RenderTexture>* texture : {&_blackRenderTexture, &_whiteRenderTexture}) {
        if (*texture) {
            engine::Object::Destroy(texture->get());
        }
        *texture = nullptr;
    }
    if (engine::RawImage* image = rawImage()) {
        image->SetTexture(nullptr);
    }
    if (_material) {
        _material->SetTexture(UIModelShader::kWhiteTex, nullptr);
    }
}

void UIModelView::PlaceModel() {
    if (!_model) {
        return;
    }
    engine::Transform* root = EnsureModelRoot();
    Zor::PlaceModel(_model.get(), root,
                    {_offset, engine::Vector3::one * _scale, _angles, root->gameObject()->layer()});
    _model->SetName(_modelName);
}

} // namespace Zor
