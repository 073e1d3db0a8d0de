#include "engine/ui/controls/InputField.h"

#include "engine/core/Input.h"
#include "engine/core/KeyCode.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/Utf8.h"

#include <algorithm>

namespace engine {

namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

} // namespace

Text* InputField::textComponent() const {
    return textComponent_.get();
}

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    UpdateLabel();
}

Graphic* InputField::placeholder() const {
    return placeholder_.get();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    UpdateLabel();
}

bool InputField::Accepts(const std::u32string& text, std::size_t at, char32_t c) const {
    if (c == U'\n' || c == U'\r') {
        return lineType == LineType::MultiLineNewline;
    }
    switch (contentType) {
    case ContentType::IntegerNumber:
    case ContentType::DecimalNumber: {
        if (IsDigit(c)) {
            return !(at == 0 && !text.empty() && text[0] == U'-'); // nothing before a leading '-'
        }
        if (c == U'-') {
            return at == 0 && std::find(text.begin(), text.end(), U'-') == text.end();
        }
        if (c == U'.' && contentType == ContentType::DecimalNumber) {
            return std::find(text.begin(), text.end(), U'.') == text.end() &&
                   !(at == 0 && !text.empty() && text[0] == U'-');
        }
        return false;
    }
    case ContentType::Alphanumeric:
        return IsDigit(c) || IsAsciiLetter(c);
    case ContentType::Pin:
        return IsDigit(c);
    default:
        return true;
    }
}

std::string InputField::Filtered(const std::string& v) const {
    std::u32string out;
    for (char32_t c : utf8::Decode(v)) {
        if (characterLimit_ > 0 && static_cast<int>(out.size()) >= characterLimit_) {
            break;
        }
        if (Accepts(out, out.size(), c)) {
            out.push_back(c);
        }
    }
    return utf8::Encode(out);
}

void InputField::SetText(std::string v) {
    Store(Filtered(v), true);
}

void InputField::SetTextWithoutNotify(std::string v) {
    Store(Filtered(v), false);
}

void InputField::Store(std::string v, bool sendCallback) {
    if (v == text_) {
        return;
    }
    text_ = std::move(v);
    caretPosition_ = std::min(caretPosition_, static_cast<int>(utf8::CodePointCount(text_)));
    UpdateLabel();
    if (sendCallback) {
        onValueChanged_.Invoke(text_);
    }
}

void InputField::SetCharacterLimit(int n) {
    characterLimit_ = std::max(0, n);
    SetText(text_);
}

void InputField::SetCaretPosition(int p) {
    caretPosition_ = std::clamp(p, 0, static_cast<int>(utf8::CodePointCount(text_)));
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled()) {
        return;
    }
    focused_ = true;
    caretPosition_ = static_cast<int>(utf8::CodePointCount(text_));
    EventSystem* es = EventSystem::current();
    if (es && es->currentSelectedGameObject() != gameObject() && !es->alreadySelecting()) {
        es->SetSelectedGameObject(gameObject());
    }
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::OnUpdateSelected(BaseEventData& e) {
    if (!focused_) {
        return;
    }
    e.Use();
    if (Input::GetKeyDown(KeyCode::Escape)) {
        DeactivateInputField();
        return;
    }
    if (readOnly) {
        return;
    }
    auto life = Life();
    const std::u32string typed = utf8::Decode(Input::inputString());
    for (char32_t c : typed) {
        std::u32string now = utf8::Decode(text_);
        const std::size_t caret =
            static_cast<std::size_t>(std::clamp(caretPosition_, 0, static_cast<int>(now.size())));
        if (c == U'\b') {
            if (caret == 0) {
                continue;
            }
            now.erase(caret - 1, 1);
            caretPosition_ = static_cast<int>(caret) - 1;
        } else if ((c == U'\n' || c == U'\r') && lineType != LineType::MultiLineNewline) {
            DeactivateInputField();
            return; // the rest of the frame's text is dropped
        } else {
            if ((characterLimit_ > 0 && static_cast<int>(now.size()) >= characterLimit_) ||
                !Accepts(now, caret, c)) {
                continue;
            }
            now.insert(caret, 1, c);
            caretPosition_ = static_cast<int>(caret) + 1;
        }
        text_ = utf8::Encode(now);
        UpdateLabel();
        onValueChanged_.Invoke(text_);
        if (!life->object || !focused_) {
            return;
        }
    }
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) {
        return;
    }
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData& /*e*/) {
    if (!focused_ && isActiveAndEnabled() && IsInteractable()) {
        ActivateInputField();
    }
}

void InputField::OnDeselect(BaseEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

// Dragging over the field selects nothing; handling the drag keeps it from a scroll list below.
void InputField::OnBeginDrag(PointerEventData& /*e*/) {}
void InputField::OnDrag(PointerEventData& /*e*/) {}
void InputField::OnEndDrag(PointerEventData& /*e*/) {}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::UpdateLabel() {
    if (Graphic* p = placeholder_.get()) {
        p->SetEnabled(text_.empty());
    }
    Text* label = textComponent_.get();
    if (!label) {
        return;
    }
    if (contentType == ContentType::Password || contentType == ContentType::Pin) {
        label->SetText(utf8::Encode(std::u32string(utf8::CodePointCount(text_), asteriskChar)));
    } else {
        label->SetText(text_);
    }
}

} // namespace engine
