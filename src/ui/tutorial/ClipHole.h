#pragma once
// The tutorial mask's hole over a target and the gate for the touches the mask catches. Every
// frame the hole follows the target (1.2 times its size). Down, up, click and begin drag are passed
// to the target only when a ray cast under the pointer hits the target's own object (right button
// as left); a press that went down on the target always gets its pointer up there. In drag mode a
// drag that begins on the source is forwarded, and its end reports whether it ended on the drop
// area's own object. Clicks report to the script callback whether they reached the target; without
// a target a click is reported as not in the target.
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventHandlers.h"
#include "script/LuaValue.h"
#include "ui/tutorial/ClipImage.h"

namespace Zor {

class ClipHole final : public engine::Behaviour,
                       public engine::IPointerClickHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
    ZOR_OBJECT(ClipHole, engine::Behaviour, "Zor.ClipHole")
public:
    enum class PassEventEnum : int { None = 0, Down = 1, Up = 2, Click = 3, Submit = 4 };
    using OnClickClipHoleCallback = Callbacks::ClipHole_OnClickClipHoleCallback;

    static constexpr float kHoleScale = 1.2f;

    void OnClipTarget(engine::RectTransform* target, OnClickClipHoleCallback callback,
                      script::LuaValue caller);
    void SetDragTarget(engine::RectTransform* srcRect, engine::RectTransform* dragRect,
                       OnClickClipHoleCallback callback, script::LuaValue caller);
    void OffClipTarget();
    void UpdateClip();

    engine::RectTransform* targetRect() const { return _targetRect.get(); }
    void SetTargetRect(engine::RectTransform* target) { _targetRect = target; }
    ClipImage* image();
    PassEventEnum passEventType() const { return _passEventType; }
    bool targetIsDowning() const { return _targetIsDowning; }
    bool isDraging() const { return _isDraging; }

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void Update() override;
    void OnDestroy() override;

private:
    // Passes the event to the target when a ray cast under the pointer hits its own object.
    bool PassToTarget(engine::PointerEventData& e, engine::EventKind kind);
    bool HitsOwnObject(const engine::PointerEventData& e, const engine::GameObject* object) const;
    void Report(bool inTarget);
    void ReleaseCallback();

    engine::Ref<engine::RectTransform> _targetRect;
    engine::Ref<ClipImage> _image;
    PassEventEnum _passEventType = PassEventEnum::None;
    bool _targetIsDowning = false;
    OnClickClipHoleCallback _onClickcallback;
    script::LuaValue _onClickCaller;
    bool _isDraging = false;
    engine::Ref<engine::RectTransform> _dragRect;
};

} // namespace Zor
