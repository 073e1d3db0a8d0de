#include "ui/UIUtil.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/RectTransformUtility.h"
#include "engine/ui/text/Text.h"
#include "resources/AsyncImage.h"
#include "resources/UrlImage.h"
#include "ui/PanelLayerEnum.h"
#include "ui/UISubCanvas.h"
#include "ui/drag/UIDragItem.h"
#include "ui/imagefx/UIImageDissolve.h"
#include "ui/lists/UIItemList.h"
#include "ui/model/UIEffectContainer.h"
#include "ui/model/UIModelView.h"
#include "ui/richtext/RichText.h"
#include "ui/scroll/UIScrollList.h"
#include "ui/textstyle/TextStyle.h"
#include "ui/widgets/QRCodeImage.h"

#include <algorithm>
#include <cmath>

namespace Zor {

namespace {

using engine::Transform;

template <typename T> T* Child(Transform* trans, std::string_view subPath) {
    return UIUtil::GetChildComponent<T>(trans, subPath);
}

engine::RectTransform* ChildRect(Transform* trans, std::string_view subPath) {
    return engine::Cast<engine::RectTransform>(UIUtil::FindChild(trans, subPath));
}

// The scroll view's own rectangle stands in for a missing viewport.
engine::RectTransform* ViewportOf(const engine::ScrollRect& scroll) {
    engine::RectTransform* viewport = scroll.viewport();
    return viewport ? viewport : engine::Cast<engine::RectTransform>(scroll.transform());
}

} // namespace

Transform* UIUtil::FindChild(Transform* trans, std::string_view subPath) {
    return trans ? trans->Find(subPath) : nullptr;
}

engine::Component* UIUtil::GetChildComponent(Transform* trans, std::string_view subPath,
                                             std::string_view typeName) {
    Transform* child = FindChild(trans, subPath);
    return child ? child->gameObject()->GetComponent(typeName) : nullptr;
}

void UIUtil::SetChildActive(Transform* trans, std::string_view subPath, bool active) {
    if (Transform* child = FindChild(trans, subPath); child && child->gameObject()->activeSelf() != active) {
        child->gameObject()->SetActive(active);
    }
}

bool UIUtil::IsChildActive(Transform* trans, std::string_view subPath) {
    Transform* child = FindChild(trans, subPath);
    return child && child->gameObject()->activeSelf();
}

void UIUtil::SetText(Transform* trans, std::string_view subPath, const std::string& text) {
    if (auto* label = Child<engine::Text>(trans, subPath)) {
        label->SetText(text);
    }
}

std::string UIUtil::GetText(Transform* trans, std::string_view subPath) {
    auto* label = Child<engine::Text>(trans, subPath);
    return label ? label->text() : std::string();
}

void UIUtil::SetImage(Transform* trans, std::string_view subPath, engine::Sprite* sprite) {
    if (auto* image = Child<engine::Image>(trans, subPath)) {
        image->SetSprite(sprite);
    }
}

engine::Sprite* UIUtil::GetImage(Transform* trans, std::string_view subPath) {
    auto* image = Child<engine::Image>(trans, subPath);
    return image ? image->sprite() : nullptr;
}

void UIUtil::SetColor(Transform* trans, std::string_view subPath, const engine::Color& color) {
    if (auto* graphic = Child<engine::Graphic>(trans, subPath)) {
        graphic->SetColor(color);
    }
}

void UIUtil::SetColor(Transform* trans, std::string_view subPath, float r, float g, float b) {
    SetColor(trans, subPath, engine::Color(r, g, b, 1.0f));
}

void UIUtil::SetColor(Transform* trans, std::string_view subPath, float r, float g, float b, float a) {
    SetColor(trans, subPath, engine::Color(r, g, b, a));
}

engine::Color UIUtil::GetColor(Transform* trans, std::string_view subPath) {
    auto* graphic = Child<engine::Graphic>(trans, subPath);
    return graphic ? graphic->color() : engine::Color(0, 0, 0, 0);
}

void UIUtil::SetInteractable(Transform* trans, std::string_view subPath, bool on) {
    if (auto* selectable = Child<engine::Selectable>(trans, subPath)) {
        selectable->SetInteractable(on);
    }
}

bool UIUtil::IsInteractable(Transform* trans, std::string_view subPath) {
    auto* selectable = Child<engine::Selectable>(trans, subPath);
    return selectable && selectable->interactable();
}

void UIUtil::SetToggled(Transform* trans, std::string_view subPath, bool on) {
    if (auto* toggle = Child<engine::Toggle>(trans, subPath)) {
        toggle->SetIsOn(on);
    }
}

bool UIUtil::IsToggled(Transform* trans, std::string_view subPath) {
    auto* toggle = Child<engine::Toggle>(trans, subPath);
    return toggle && toggle->isOn();
}

void UIUtil::SetSliderValue(Transform* trans, std::string_view subPath, float value) {
    if (auto* slider = Child<engine::Slider>(trans, subPath)) {
        slider->SetValue(value);
    }
}

float UIUtil::GetSliderValue(Transform* trans, std::string_view subPath) {
    auto* slider = Child<engine::Slider>(trans, subPath);
    return slider ? slider->value() : 0.0f;
}

void UIUtil::SetScrollBarValue(Transform* trans, std::string_view subPath, float value) {
    if (auto* bar = Child<engine::Scrollbar>(trans, subPath)) {
        bar->SetValue(value);
    }
}

float UIUtil::GetScrollBarValue(Transform* trans, std::string_view subPath) {
    auto* bar = Child<engine::Scrollbar>(trans, subPath);
    return bar ? bar->value() : 0.0f;
}

void UIUtil::SetScrollRectValue(Transform* trans, std::string_view subPath, const engine::Vector2& value) {
    if (auto* scroll = Child<engine::ScrollRect>(trans, subPath)) {
        scroll->SetNormalizedPosition(value);
    }
}

engine::Vector2 UIUtil::GetScrollRectValue(Transform* trans, std::string_view subPath) {
    auto* scroll = Child<engine::ScrollRect>(trans, subPath);
    return scroll ? scroll->normalizedPosition() : engine::Vector2(0, 0);
}

void UIUtil::SetScrollRectValueH(Transform* trans, std::string_view subPath, float value) {
    if (auto* scroll = Child<engine::ScrollRect>(trans, subPath)) {
        scroll->SetHorizontalNormalizedPosition(value);
    }
}

float UIUtil::GetScrollRectValueH(Transform* trans, std::string_view subPath) {
    auto* scroll = Child<engine::ScrollRect>(trans, subPath);
    return scroll ? scroll->horizontalNormalizedPosition() : 0.0f;
}

void UIUtil::SetScrollRectValueV(Transform* trans, std::string_view subPath, float value) {
    if (auto* scroll = Child<engine::ScrollRect>(trans, subPath)) {
        scroll->SetVerticalNormalizedPosition(value);
    }
}

float UIUtil::GetScrollRectValueV(Transform* trans, std::string_view subPath) {
    auto* scroll = Child<engine::ScrollRect>(trans, subPath);
    return scroll ? scroll->verticalNormalizedPosition() : 0.0f;
}

void UIUtil::SetInputFieldText(Transform* trans, std::string_view subPath, const std::string& text) {
    if (auto* field = Child<engine::InputField>(trans, subPath)) {
        field->SetText(text);
    }
}

std::string UIUtil::GetInputFieldText(Transform* trans, std::string_view subPath) {
    auto* field = Child<engine::InputField>(trans, subPath);
    return field ? field->text() : std::string();
}

float UIUtil::GetWidth(Transform* trans, std::string_view subPath) {
    auto* rect = ChildRect(trans, subPath);
    return rect ? rect->rect().width : 0.0f;
}

float UIUtil::GetHeight(Transform* trans, std::string_view subPath) {
    auto* rect = ChildRect(trans, subPath);
    return rect ? rect->rect().height : 0.0f;
}

void UIUtil::SetWidth(Transform* trans, std::string_view subPath, float width) {
    if (auto* rect = ChildRect(trans, subPath)) {
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    }
}

void UIUtil::SetHeight(Transform* trans, std::string_view subPath, float height) {
    if (auto* rect = ChildRect(trans, subPath)) {
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
    }
}

engine::Vector3 UIUtil::GetScale(Transform* trans, std::string_view subPath) {
    auto* rect = ChildRect(trans, subPath);
    return rect ? rect->localScale() : engine::Vector3(0, 0, 0);
}

void UIUtil::SetScale(Transform* trans, std::string_view subPath, const engine::Vector3& scale) {
    if (auto* rect = ChildRect(trans, subPath)) {
        rect->SetLocalScale(scale);
    }
}

float UIUtil::GetImageFillAmount(Transform* trans, std::string_view subPath) {
    auto* image = Child<engine::Image>(trans, subPath);
    return image ? image->fillAmount() : 1.0f;
}

void UIUtil::SetImageFillAmount(Transform* trans, std::string_view subPath, float amount) {
    if (auto* image = Child<engine::Image>(trans, subPath)) {
        image->SetFillAmount(amount);
    }
}

engine::Vector2 UIUtil::GetTargetScrollRectValue(Transform* trans, Transform* targetTrans) {
    auto* scroll = trans ? trans->GetComponent<engine::ScrollRect>() : nullptr;
    if (!scroll) {
        return {0, 0};
    }
    const engine::Vector2 current = scroll->normalizedPosition();
    auto* target = engine::Cast<engine::RectTransform>(targetTrans);
    engine::RectTransform* viewport = ViewportOf(*scroll);
    engine::RectTransform* content = scroll->content();
    if (!target || !viewport || !content) {
        return current;
    }
    Transform* own = scroll->transform();
    const engine::Vector3 t = own->InverseTransformPoint(ClearPivotOffset(target));
    const engine::Vector3 v = own->InverseTransformPoint(ClearPivotOffset(viewport));
    const engine::Vector2 room(content->rect().width - viewport->rect().width,
                               content->rect().height - viewport->rect().height);
    // Content no larger than the viewport has no position to move to on that axis.
    auto axis = [](float now, float d, float span) {
        if (!(span > 0.0f)) {
            return now;
        }
        float next = now - d / span;
        return std::isfinite(next) ? std::clamp(next, 0.0f, 1.0f) : now;
    };
    return {axis(current.x, v.x - t.x, room.x), axis(current.y, v.y - t.y, room.y)};
}

engine::Vector3 UIUtil::ClearPivotOffset(engine::RectTransform* rec) {
    if (!rec) {
        return engine::Vector3(0, 0, 0);
    }
    const engine::Rect r = rec->rect();
    const engine::Vector3 offset((0.5f - rec->pivot().x) * r.width, (0.5f - rec->pivot().y) * r.height, 0.0f);
    const engine::Vector3 centre = rec->localPosition() + offset;
    return rec->parent() ? rec->parent()->TransformPoint(centre) : centre;
}

void UIUtil::SetPosToTouchPoint(Transform* trans, std::string_view subPath) {
    engine::RectTransform* child = ChildRect(trans, subPath);
    if (!child) {
        return;
    }
    auto* parentRect = engine::Cast<engine::RectTransform>(child->parent());
    engine::Canvas* canvas = engine::Canvas::NearestCanvas(child);
    if (!parentRect || !canvas) {
        return;
    }
    engine::Vector2 pointer;
    if (int touches = engine::Input::touchCount(); touches > 0) {
        pointer = engine::Input::GetTouch(touches - 1).position;
    } else {
        const engine::Vector3 mouse = engine::Input::mousePosition();
        pointer = engine::Vector2(mouse.x, mouse.y);
    }
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parentRect, pointer,
                                                                     canvas->eventCamera(), local);
    child->SetLocalPosition(engine::Vector3(local.x, local.y, 0.0f));
}

void UIUtil::SetDropdownOptions(Transform* trans, std::string_view subPath,
                                const std::vector<std::optional<std::string>>& options) {
    auto* dropdown = Child<engine::Dropdown>(trans, subPath);
    if (!dropdown) {
        return;
    }
    std::vector<std::string> texts;
    texts.reserve(options.size());
    for (const auto& option : options) {
        texts.push_back(option.value_or(std::string()));
    }
    dropdown->ClearOptions();
    dropdown->AddOptions(texts);
}

void UIUtil::TriggerVibrate() {
    engine::Handheld::Vibrate();
}

int UIUtil::NameToLayer(std::string_view str) {
    return static_cast<int>(PanelLayerFromName(str).value_or(PanelLayerEnum::MaxUILayerNum));
}

// ---- the host's widgets

void UIUtil::SetTextStyle(Transform* trans, std::string_view subPath, int id) {
    if (auto* style = Child<TextStyle>(trans, subPath)) {
        style->SetId(id);
    }
}

int UIUtil::GetTextStyle(Transform* trans, std::string_view subPath) {
    auto* style = Child<TextStyle>(trans, subPath);
    return style ? style->id() : 0;
}

void UIUtil::SetRichText(Transform* trans, std::string_view subPath, const std::string& text) {
    if (auto* rich = Child<RichText>(trans, subPath)) {
        rich->SetText(text);
    }
}

std::string UIUtil::GetRichText(Transform* trans, std::string_view subPath) {
    const auto* rich = Child<RichText>(trans, subPath);
    return rich ? rich->text() : std::string();
}

float UIUtil::GetImageDissolveValue(Transform* trans, std::string_view subPath) {
    auto* dissolve = Child<UIImageDissolve>(trans, subPath);
    return dissolve ? dissolve->dissolveValue() : 1.0f;
}

void UIUtil::SetImageDissolveValue(Transform* trans, std::string_view subPath, float value) {
    if (auto* dissolve = Child<UIImageDissolve>(trans, subPath)) {
        dissolve->SetDissolveValue(value);
    }
}

QRCodeImage* UIUtil::GetQRCodeImage(Transform* trans, std::string_view subPath) {
    return Child<QRCodeImage>(trans, subPath);
}

void UIUtil::SetQRCodeImage(Transform* trans, std::string_view subPath, const std::string& code) {
    if (auto* qr = Child<QRCodeImage>(trans, subPath)) {
        qr->SetCode(code);
    }
}

void UIUtil::SetAsyncImage(Transform* trans, std::string_view subPath, const std::string& imageId) {
    if (auto* image = Child<AsyncImage>(trans, subPath)) {
        image->SetImageId(imageId);
    }
}

void UIUtil::SetSubCanvasSortingOrderOffset(Transform* trans, std::string_view subPath, int offset) {
    if (auto* canvas = Child<UISubCanvas>(trans, subPath)) {
        canvas->SetSortingOrderOffset(offset);
    }
}

int UIUtil::GetSubCanvasSortingOrderOffset(Transform* trans, std::string_view subPath) {
    auto* canvas = Child<UISubCanvas>(trans, subPath);
    return canvas ? canvas->sortingOrderOffset() : 0;
}

UIItemList* UIUtil::GetItemList(Transform* trans, std::string_view subPath) {
    return Child<UIItemList>(trans, subPath);
}

UIScrollList* UIUtil::GetScrollList(Transform* trans, std::string_view subPath) {
    return Child<UIScrollList>(trans, subPath);
}

UrlImage* UIUtil::GetUrlImage(Transform* trans, std::string_view subPath) {
    return Child<UrlImage>(trans, subPath);
}

void UIUtil::SetUrlImage(Transform* trans, std::string_view subPath, const std::string& url) {
    if (auto* image = Child<UrlImage>(trans, subPath)) {
        image->SetUrl(url);
    }
}

UIModelView* UIUtil::GetUIModelView(Transform* trans, std::string_view subPath) {
    return Child<UIModelView>(trans, subPath);
}

UIEffectContainer* UIUtil::GetUIEffect(Transform* trans, std::string_view subPath) {
    return Child<UIEffectContainer>(trans, subPath);
}

void UIUtil::SetUIEffect(Transform* trans, std::string_view subPath, const std::string& assetId) {
    if (auto* effect = Child<UIEffectContainer>(trans, subPath)) {
        effect->SetAssetId(assetId);
    }
}

UIDragItem* UIUtil::GetDragItem(Transform* trans, std::string_view subPath) {
    return Child<UIDragItem>(trans, subPath);
}

int UIUtil::GetDragType(Transform* trans, std::string_view subPath) {
    auto* item = Child<UIDragItem>(trans, subPath);
    return item ? item->dragType() : -1;
}

void UIUtil::SetDragType(Transform* trans, std::string_view subPath, int type) {
    if (auto* item = Child<UIDragItem>(trans, subPath)) {
        item->SetDragType(type);
    }
}

int UIUtil::GetDragIndex(Transform* trans, std::string_view subPath) {
    auto* item = Child<UIDragItem>(trans, subPath);
    return item ? item->dragIndex() : -1;
}

void UIUtil::SetDragIndex(Transform* trans, std::string_view subPath, int index) {
    if (auto* item = Child<UIDragItem>(trans, subPath)) {
        item->SetDragIndex(index);
    }
}

} // namespace Zor
