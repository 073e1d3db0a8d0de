#include "ui/imagefx/UIImageTransition.h"

#include "core/util/Utility.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"
#include "engine/ui/RectTransform.h"

namespace Zor {

int UIImageTransition::s_paramCenterX = -1;
int UIImageTransition::s_paramCenterY = -1;
int UIImageTransition::s_paramRadius = -1;
int UIImageTransition::s_paramUvRect = -1;

void UIImageTransition::DeclareFields(engine::SerializedFields::Declarer<UIImageTransition>& f) {
    f.Field("_transitionSpeed", &UIImageTransition::_transitionSpeed);
}

engine::Image* UIImageTransition::image() {
    if (!_image) {
        _image = GetComponent<engine::Image>();
    }
    return _image.get();
}

void UIImageTransition::Awake() {
    if (s_paramCenterX == -1) {
        s_paramCenterX = engine::Shader::PropertyToID("_CenterX");
        s_paramCenterY = engine::Shader::PropertyToID("_CenterY");
        s_paramRadius = engine::Shader::PropertyToID("_Radius");
        s_paramUvRect = engine::Shader::PropertyToID("_UvRect");
    }
    _material = engine::ObjectStore::Create<engine::Material>(engine::Shader::Find(kShaderName));
    if (engine::Image* img = image()) {
        img->SetMaterial(_material.get());
    }
}

void UIImageTransition::OnEnable() {
    BaseMeshEffect::OnEnable();
    StartTransition();
}

void UIImageTransition::StartTransition() {
    engine::Image* img = image();
    if (!img || !_material) {
        return;
    }
    const engine::Vector2 pivot = img->rectTransform()->pivot();
    _material->SetFloat(s_paramCenterX, pivot.x);
    _material->SetFloat(s_paramCenterY, pivot.y);
    _material->SetVector(s_paramUvRect, Utility::GetSpriteUvRect(img->sprite()));
    _targetRadius = 0;
}

void UIImageTransition::ModifyMesh(engine::VertexHelper&) {
    StartTransition();
}

void UIImageTransition::SetTransitionSpeed(float speed) {
    _transitionSpeed = speed;
    _targetRadius = 0;
}

void UIImageTransition::Update() {
    engine::Image* img = image();
    if (!img || !img->sprite() || !_material || _targetRadius > MAX_RADIUS) {
        return;
    }
    _material->SetFloat(s_paramRadius, _targetRadius);
    _targetRadius += _transitionSpeed / 100.0f * engine::Time::deltaTime();
}

void UIImageTransition::OnDisable() {
    BaseMeshEffect::OnDisable();
    if (_material) {
        _material->SetFloat(s_paramRadius, 0);
    }
}

void UIImageTransition::OnDestroy() {
    BaseMeshEffect::OnDestroy();
    if (_image && _image->assignedMaterial() == _material.get()) {
        _image->SetMaterial(nullptr);
    }
    if (_material) {
        engine::Object::DestroyImmediate(_material.get());
    }
    _material = nullptr;
}

} // namespace Zor
