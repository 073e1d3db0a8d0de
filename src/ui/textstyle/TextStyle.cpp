#include "ui/textstyle/TextStyle.h"

#include "engine/core/GameObject.h"
#include "engine/core/SerializedFields.h"
#include "engine/ui/graphics/Shadow.h"
#include "engine/ui/text/Text.h"
#include "ui/textstyle/OutlineEx.h"
#include "ui/textstyle/TextGradient.h"
#include "ui/textstyle/TextStyleManager.h"

namespace Zor {

namespace {

template <typename T> T* Live(engine::Ref<T>& ref) {
    T* t = ref.get();
    return t && !t->destroyPending() ? t : nullptr;
}

template <typename T> void DestroyAll(engine::GameObject* go, bool disableFirst) {
    for (T* t : go->GetComponents<T>()) {
        if (disableFirst) {
            t->SetEnabled(false);
        }
        engine::Object::DestroyImmediate(t);
    }
}

} // namespace

void TextStyle::DeclareFields(engine::SerializedFields::Declarer<TextStyle>& f) {
    f.Field("_id", &TextStyle::_id)
        .Field("_outLineEx", &TextStyle::_outLineEx)
        .Field("_textGradient", &TextStyle::_textGradient);
}

engine::Text* TextStyle::text() {
    if (!Live(_text)) {
        _text = GetComponent<engine::Text>();
    }
    return Live(_text);
}

OutlineEx* TextStyle::outLineEx() {
    if (!Live(_outLineEx)) {
        _outLineEx = GetComponent<OutlineEx>();
    }
    return Live(_outLineEx);
}

void TextStyle::SetOutLineEx(OutlineEx* outline) {
    _outLineEx = outline;
}

TextGradient* TextStyle::textGradient() {
    if (!Live(_textGradient)) {
        _textGradient = GetComponent<TextGradient>();
    }
    return Live(_textGradient);
}

void TextStyle::SetTextGradient(TextGradient* gradient) {
    _textGradient = gradient;
}

void TextStyle::SetId(int id) {
    _id = id;
    UpdateText();
}

void TextStyle::UpdateText() {
    const std::shared_ptr<TextStyleInfo> info = TextStyleManager::GetTextStyleInfo(_id);
    engine::GameObject* go = gameObject();
    if (engine::Text* t = text()) {
        t->SetFontSize(info->fontSize);
        t->SetColor(info->color);
    }

    DestroyAll<TextGradient>(go, false);
    _textGradient = nullptr;
    if (info->hasGradient) {
        auto* gradient = go->AddComponent<TextGradient>();
        gradient->SetEnabled(true);
        gradient->topColor = info->topColor;
        gradient->bottomColor = info->bottomColor;
        gradient->useTextStyle = true;
        _textGradient = gradient;
    }

    DestroyAll<engine::Shadow>(go, true);
    if (info->hasShadow) {
        auto* shadow = go->AddComponent<engine::Shadow>();
        shadow->SetEnabled(true);
        shadow->SetEffectColor(info->shadowColor);
        shadow->SetEffectDistance(info->shadowDistance);
    }

    DestroyAll<OutlineEx>(go, false);
    _outLineEx = nullptr;
    if (info->hasOutline) {
        auto* outline = go->AddComponent<OutlineEx>();
        outline->SetEnabled(true);
        outline->SetEffectColor(info->outlineColor);
        outline->SetEffectDistance(info->outlineDistance);
        outline->useTextStyle = true;
        _outLineEx = outline;
    }
    if (engine::Graphic* g = graphic()) {
        g->SetVerticesDirty();
    }
}

void TextStyle::ModifyMesh(engine::VertexHelper& vh) {
    if (TextGradient* gradient = textGradient(); gradient && gradient->useTextStyle) {
        gradient->ApplyGradient(vh);
    }
    if (OutlineEx* outline = outLineEx(); outline && outline->useTextStyle) {
        outline->ApplyOutline(vh);
    }
}

} // namespace Zor
