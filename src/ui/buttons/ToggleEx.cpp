#include "ui/buttons/ToggleEx.h"

#include "engine/core/GameObject.h"

namespace Zor {

void ToggleEx::DeclareFields(engine::SerializedFields::Declarer<ToggleEx>& f) {
    f.Field("_toggle", &ToggleEx::_toggle)
        .Field("_asyncImage", &ToggleEx::_asyncImage)
        .Field("_onImageId", &ToggleEx::_onImageId)
        .Field("_offImageId", &ToggleEx::_offImageId)
        .Field("_toggleText", &ToggleEx::_toggleText)
        .Field("_onStyle", &ToggleEx::_onStyle)
        .Field("_offStyle", &ToggleEx::_offStyle);
}

engine::Toggle* ToggleEx::toggle() {
    if (!_toggle) {
        _toggle = GetComponent<engine::Toggle>();
    }
    return _toggle.get();
}

void ToggleEx::OnEnable() {
    if (engine::Toggle* t = toggle()) {
        _isOn = t->isOn();
        Apply();
    }
}

void ToggleEx::Update() {
    engine::Toggle* t = toggle();
    if (!t || t->isOn() == _isOn) {
        return;
    }
    _isOn = t->isOn();
    Apply();
}

void ToggleEx::Apply() {
    if (AsyncImage* image = _asyncImage.get()) {
        image->SetImageId(_isOn ? _onImageId : _offImageId);
    }
    if (TextStyle* style = _toggleText.get()) {
        style->SetId(_isOn ? _onStyle : _offStyle);
    }
}

} // namespace Zor
