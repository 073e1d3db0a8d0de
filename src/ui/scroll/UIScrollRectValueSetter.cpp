#include "ui/scroll/UIScrollRectValueSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <cmath>

namespace Zor {

bool UIScrollRectValueSetter::Accepts(float value, const char* which) const {
    if (std::isfinite(value)) {
        return true;
    }
    engine::Log::Warning("UIScrollRectValueSetter on {} refuses {} = {}", gameObject()->name(), which, value);
    return false;
}

void UIScrollRectValueSetter::SetValueV(float value) {
    if (Accepts(value, "valueV")) {
        _valueV = value;
        _vDirty = true;
    }
}

void UIScrollRectValueSetter::SetValueH(float value) {
    if (Accepts(value, "valueH")) {
        _valueH = value;
        _hDirty = true;
    }
}

void UIScrollRectValueSetter::Update() {
    if (!_lookedUp) {
        _lookedUp = true;
        _scrollRect = GetComponent<engine::ScrollRect>();
    }
    engine::ScrollRect* scrollRect = _scrollRect.get();
    if (!scrollRect) {
        return;
    }
    if (_vDirty) {
        _vDirty = false;
        scrollRect->SetVerticalNormalizedPosition(_valueV);
    }
    if (_hDirty) {
        _hDirty = false;
        scrollRect->SetHorizontalNormalizedPosition(_valueH);
    }
}

void UIScrollRectValueSetter::DeclareFields(engine::SerializedFields::Declarer<UIScrollRectValueSetter>& f) {
    f.Field("_vDirty", &UIScrollRectValueSetter::_vDirty)
        .Field("_valueV", &UIScrollRectValueSetter::_valueV)
        .Field("_hDirty", &UIScrollRectValueSetter::_hDirty)
        .Field("_valueH", &UIScrollRectValueSetter::_valueH);
}

} // namespace Zor
