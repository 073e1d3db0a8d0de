#include "ui/buttons/UIClickAnim.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace Zor {

namespace {
constexpr float kSnap = 0.001f;
constexpr float kSpeed = 20.0f;
} // namespace

engine::Selectable* UIClickAnim::selectable() {
    if (!_lookedUp) {
        _lookedUp = true;
        if (!_selectable) {
            _selectable = GetComponent<engine::Selectable>();
        }
    }
    return _selectable.get();
}

engine::Transform* UIClickAnim::target() {
    if (!_targetTrs) {
        _targetTrs = transform();
    }
    return _targetTrs.get();
}

bool UIClickAnim::Interactable() {
    engine::Selectable* s = selectable();
    return s && s->IsInteractable();
}

void UIClickAnim::ApplyScale() {
    if (engine::Transform* t = target()) {
        t->SetLocalScale({_curScale, _curScale, _curScale});
    }
}

void UIClickAnim::Start() {
    _curScale = _targetScale = _startScale;
    ApplyScale();
}

void UIClickAnim::OnPointerDown(engine::PointerEventData&) {
    if (Interactable()) {
        _targetScale = _clickScale;
    }
}

void UIClickAnim::OnPointerUp(engine::PointerEventData&) {
    if (Interactable()) {
        _targetScale = _startScale;
    }
}

void UIClickAnim::Update() {
    if (!Interactable() || std::fabs(_targetScale - _curScale) < kSnap) {
        return;
    }
    _curScale = engine::Mathf::Lerp(_curScale, _targetScale, engine::Time::deltaTime() * kSpeed);
    if (std::fabs(_targetScale - _curScale) <= kSnap) {
        _curScale = _targetScale;
    }
    ApplyScale();
}

void UIClickAnim::OnDisable() {
    _curScale = _targetScale = _startScale;
    ApplyScale();
}

void UIClickAnim::DeclareFields(engine::SerializedFields::Declarer<UIClickAnim>& f) {
    f.Field("_selectable", &UIClickAnim::_selectable)
        .Field("_targetTrs", &UIClickAnim::_targetTrs)
        .Field("_startScale", &UIClickAnim::_startScale)
        .Field("_clickScale", &UIClickAnim::_clickScale)
        .Field("_curScale", &UIClickAnim::_curScale)
        .Field("_targetScale", &UIClickAnim::_targetScale);
}

} // namespace Zor
