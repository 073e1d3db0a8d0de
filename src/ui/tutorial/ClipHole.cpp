#include "ui/tutorial/ClipHole.h"

#include "core/util/Utility.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/layout/RectTransformUtility.h"

#include <cmath>
#include <utility>
#include <vector>

namespace Zor {

using engine::EventKind;
using engine::PointerEventData;

ClipImage* ClipHole::image() {
    if (!_image) {
        _image = GetComponent<ClipImage>();
    }
    return _image.get();
}

void ClipHole::ReleaseCallback() {
    Utility::DestoryDelegate(_onClickcallback.Erased());
    Utility::DisposeObjectAsLuaTable(_onClickCaller);
    _onClickcallback = {};
    _onClickCaller = {};
}

void ClipHole::OnClipTarget(engine::RectTransform* target, OnClickClipHoleCallback callback,
                            script::LuaValue caller) {
    _targetRect = target;
    _dragRect = nullptr;
    _onClickcallback = std::move(callback);
    _onClickCaller = std::move(caller);
}

void ClipHole::SetDragTarget(engine::RectTransform* srcRect, engine::RectTransform* dragRect,
                             OnClickClipHoleCallback callback, script::LuaValue caller) {
    _targetRect = srcRect;
    _dragRect = dragRect;
    _onClickcallback = std::move(callback);
    _onClickCaller = std::move(caller);
}

void ClipHole::OffClipTarget() {
    _targetRect = nullptr;
    _dragRect = nullptr;
    _onClickcallback = {};
    _onClickCaller = {};
}

void ClipHole::UpdateClip() {
    ClipImage* mask = image();
    if (!mask) {
        return;
    }
    engine::RectTransform* target = _targetRect.get();
    engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    const engine::Vector2 none{0.0f, 0.0f};
    if (!target || !canvas) {
        mask->SetClipUV(none, none);
        return;
    }
    const float s = canvas->scaleFactor;
    const engine::Vector2 p =
        engine::RectTransformUtility::WorldToScreenPoint(canvas->worldCamera(), target->position());
    const engine::Rect targetRect = target->rect();
    const engine::Rect maskRect = mask->rectTransform()->rect();
    const engine::Vector2 pivot = target->pivot();
    const float maskW = maskRect.width * s;
    const float maskH = maskRect.height * s;
    const engine::Vector2 center{((0.5f - pivot.x) * targetRect.width * s + p.x) / maskW,
                                 ((0.5f - pivot.y) * targetRect.height * s + p.y) / maskH};
    const engine::Vector2 size{targetRect.width * kHoleScale / maskRect.width,
                               targetRect.height * kHoleScale / maskRect.height};
    // A mask of no size (or a target far off) has no hole to show.
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(size.x) ||
        !std::isfinite(size.y)) {
        mask->SetClipUV(none, none);
        return;
    }
    mask->SetClipUV(center, size);
}

void ClipHole::Update() {
    UpdateClip();
}

bool ClipHole::HitsOwnObject(const PointerEventData& e, const engine::GameObject* object) const {
    engine::EventSystem* es = engine::EventSystem::current();
    if (!es || !object) {
        return false;
    }
    std::vector<engine::RaycastResult> results;
    es->RaycastAll(e, results);
    for (const engine::RaycastResult& r : results) {
        if (r.gameObject.get() == object) {
            return true;
        }
    }
    return false;
}

bool ClipHole::PassToTarget(PointerEventData& e, EventKind kind) {
    engine::RectTransform* target = _targetRect.get();
    if (!target) {
        return false;
    }
    if (e.button == PointerEventData::InputButton::Right) {
        e.button = PointerEventData::InputButton::Left;
    }
    engine::GameObject* object = target->gameObject();
    if (!HitsOwnObject(e, object)) {
        return false;
    }
    engine::ExecuteEvents::Execute(object, e, kind);
    return true;
}

void ClipHole::Report(bool inTarget) {
    if (_onClickcallback && !_onClickCaller.IsNil()) {
        _onClickcallback(_onClickCaller, _targetRect.get(), inTarget);
    }
}

void ClipHole::OnPointerDown(PointerEventData& e) {
    _passEventType = PassEventEnum::Down;
    if (!_targetRect) {
        _targetIsDowning = true;
    } else if (_dragRect) {
        _targetIsDowning = false;
    } else {
        _targetIsDowning = PassToTarget(e, EventKind::PointerDown);
    }
}

void ClipHole::OnPointerUp(PointerEventData& e) {
    _passEventType = PassEventEnum::Up;
    if (!_targetRect || _dragRect) {
        return;
    }
    if (!PassToTarget(e, EventKind::PointerUp) && _targetIsDowning) {
        // A press that began on the target ends there.
        engine::ExecuteEvents::Execute(_targetRect->gameObject(), e, EventKind::PointerUp);
    }
}

void ClipHole::OnPointerClick(PointerEventData& e) {
    _passEventType = PassEventEnum::Click;
    const bool inTarget = _targetRect && !_dragRect && PassToTarget(e, EventKind::PointerClick);
    Report(inTarget);
}

void ClipHole::OnBeginDrag(PointerEventData& e) {
    if (_targetRect && _dragRect && PassToTarget(e, EventKind::BeginDrag)) {
        _isDraging = true;
    }
}

void ClipHole::OnDrag(PointerEventData& e) {
    if (_targetRect && _dragRect && _isDraging) {
        engine::ExecuteEvents::Execute(_targetRect->gameObject(), e, EventKind::Drag);
    }
}

void ClipHole::OnEndDrag(PointerEventData& e) {
    if (!_targetRect || !_dragRect || !_isDraging) {
        return;
    }
    engine::GameObject* drop = _dragRect->gameObject();
    const bool inTarget = HitsOwnObject(e, drop);
    if (inTarget) {
        e.pointerEnter = drop;
    }
    engine::ExecuteEvents::Execute(_targetRect->gameObject(), e, EventKind::EndDrag);
    _isDraging = false;
    Report(inTarget);
}

void ClipHole::OnDestroy() {
    ReleaseCallback();
}

} // namespace Zor
