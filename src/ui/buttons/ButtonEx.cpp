#include "ui/buttons/ButtonEx.h"

#include "engine/core/GameObject.h"

namespace Zor {

void ButtonEx::DeclareFields(engine::SerializedFields::Declarer<ButtonEx>& f) {
    f.Field("_selectable", &ButtonEx::_selectable)
        .Field("_asyncImage", &ButtonEx::_asyncImage)
        .Field("_onImageId", &ButtonEx::_onImageId)
        .Field("_offImageId", &ButtonEx::_offImageId)
        .Field("_selectableText", &ButtonEx::_selectableText)
        .Field("_enableStyle", &ButtonEx::_enableStyle)
        .Field("_disableStyle", &ButtonEx::_disableStyle);
}

void ButtonEx::LookUp() {
    if (_lookedUp) {
        return;
    }
    _lookedUp = true;
    if (!_selectable) {
        _selectable = GetComponent<engine::Selectable>();
    }
    if (!_asyncImage) {
        _asyncImage = GetComponent<AsyncImage>();
    }
    if (!_selectableText) {
        _selectableText = GetComponentInChildren<TextStyle>();
    }
}

void ButtonEx::OnEnable() {
    LookUp();
    if (engine::Selectable* s = _selectable.get()) {
        _interactable = s->interactable();
        Apply();
    }
}

void ButtonEx::Update() {
    LookUp();
    engine::Selectable* s = _selectable.get();
    if (!s || s->interactable() == _interactable) {
        return;
    }
    _interactable = s->interactable();
    Apply();
}

void ButtonEx::Apply() {
    if (AsyncImage* image = _asyncImage.get()) {
        image->SetImageId(_interactable ? _onImageId : _offImageId);
    }
    if (TextStyle* style = _selectableText.get()) {
        style->SetId(_interactable ? _enableStyle : _disableStyle);
    }
}

} // namespace Zor
