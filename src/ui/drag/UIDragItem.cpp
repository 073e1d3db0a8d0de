#include "ui/drag/UIDragItem.h"

#include "core/util/Utility.h"
#include "engine/assets/ObjectTree.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Zor {

void UIDragItem::DestroyCopy() {
    if (engine::RectTransform* copy = _dragTransform.get()) {
        engine::Object::DestroyImmediate(copy->gameObject());
    }
    _dragTransform = nullptr;
}

void UIDragItem::OnBeginDrag(engine::PointerEventData& e) {
    DestroyCopy();
    if (!dragBeginCallback) {
        return;
    }
    auto* source = engine::Cast<engine::RectTransform>(dragBeginCallback(this));
    if (!source) {
        return;
    }
    engine::Canvas* canvas = _canvas.canvas(*this);
    _draging = true;
    engine::GameObject* copy = engine::Instantiate(source->gameObject());
    auto* rect = engine::Cast<engine::RectTransform>(copy->transform());
    _dragTransform = rect;
    if (!rect) {
        return;
    }
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta({source->rect().width, source->rect().height});
    rect->SetParent(canvas ? canvas->transform() : nullptr, false);
    copy->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    const engine::Vector2 p = _canvas.Of(*this, e);
    rect->SetLocalPosition({p.x, p.y, 0.0f});
}

void UIDragItem::OnDrag(engine::PointerEventData& e) {
    if (!_draging) {
        return;
    }
    if (engine::RectTransform* rect = _dragTransform.get()) {
        const engine::Vector2 p = _canvas.Of(*this, e);
        rect->SetLocalPosition({p.x, p.y, 0.0f});
    }
    if (dragingCallback) {
        dragingCallback(this);
    }
}

void UIDragItem::OnEndDrag(engine::PointerEventData& e) {
    if (!_draging) {
        return;
    }
    _draging = false;
    DestroyCopy();
    if (dragEndCallback) {
        engine::GameObject* over = e.pointerCurrentRaycast.gameObject.get();
        dragEndCallback(this, over ? over->GetComponent<UIDragItem>() : nullptr);
    }
}

void UIDragItem::OnPointerClick(engine::PointerEventData& e) {
    if (_draging) {
        return;
    }
    const engine::Vector2 p = _canvas.Of(*this, e);
    DestroyCopy();
    if (pointerClickCallback) {
        pointerClickCallback(this, p);
    }
}

void UIDragItem::OnEnable() {
    _draging = false;
    DestroyCopy();
}

void UIDragItem::OnDestroy() {
    DestroyCopy();
    Utility::DestoryDelegate(dragBeginCallback.Erased());
    Utility::DestoryDelegate(dragingCallback.Erased());
    Utility::DestoryDelegate(dragEndCallback.Erased());
    Utility::DestoryDelegate(pointerClickCallback.Erased());
}

} // namespace Zor
