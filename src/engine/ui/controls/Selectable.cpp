#include "engine/ui/controls/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ControlRegistries.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Graphic.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

std::vector<Ref<Selectable>>& Enabled() {
    static std::vector<Ref<Selectable>> list;
    return list;
}

void Forget(const Selectable* s) {
    std::erase_if(Enabled(), [s](const Ref<Selectable>& r) { return !r || r.get() == s; });
}

// The centre of the object's rectangle (its position without one), in world space.
Vector3 WorldCentre(const Transform* t) {
    if (const auto* r = Cast<RectTransform>(const_cast<Transform*>(t))) {
        const Vector2 c = r->rect().center();
        return r->localToWorldMatrix().MultiplyPoint3x4(Vector3{c.x, c.y, 0});
    }
    return t->position();
}

} // namespace

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) {
        return;
    }
    interactable_ = on;
    if (!on) {
        EventSystem* es = EventSystem::current();
        if (es && es->currentSelectedGameObject() == gameObject() && !es->alreadySelecting()) {
            es->SetSelectedGameObject(nullptr);
        }
    }
    EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(transform());
}

Graphic* Selectable::targetGraphic() const {
    return targetGraphic_.get();
}

void Selectable::SetTargetGraphic(Graphic* g) {
    targetGraphic_ = g;
    EvaluateAndTransition(true);
}

Image* Selectable::image() const {
    return Cast<Image>(targetGraphic_.get());
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    if (!es || es->alreadySelecting()) {
        return;
    }
    es->SetSelectedGameObject(gameObject());
}

Selectable* Selectable::FindSelectable(const Vector3& worldDirection) const {
    const Vector3 dir = worldDirection.normalized();
    const Vector3 from = WorldCentre(transform());
    Selectable* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (Selectable* s : allSelectables()) {
        if (s == this || s->navigation.mode == Navigation::Mode::None || !s->IsInteractable()) {
            continue;
        }
        const Vector3 to = WorldCentre(s->transform()) - from;
        if (Vector3::Dot(dir, to) <= 0) {
            continue;
        }
        const float distance = to.sqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = s;
        }
    }
    return best;
}

Selectable* Selectable::FindAlong(bool horizontalMove, const Ref<Selectable>& explicitTarget,
                                  const Vector3& localDirection) const {
    switch (navigation.mode) {
    case Navigation::Mode::None:
        return nullptr;
    case Navigation::Mode::Explicit:
        return explicitTarget.get();
    case Navigation::Mode::Horizontal:
        if (!horizontalMove) {
            return nullptr;
        }
        break;
    case Navigation::Mode::Vertical:
        if (horizontalMove) {
            return nullptr;
        }
        break;
    case Navigation::Mode::Automatic:
        break;
    }
    return FindSelectable(transform()->rotation() * localDirection);
}

Selectable* Selectable::FindSelectableOnLeft() const {
    return FindAlong(true, navigation.selectOnLeft, Vector3::left);
}

Selectable* Selectable::FindSelectableOnRight() const {
    return FindAlong(true, navigation.selectOnRight, Vector3::right);
}

Selectable* Selectable::FindSelectableOnUp() const {
    return FindAlong(false, navigation.selectOnUp, Vector3::up);
}

Selectable* Selectable::FindSelectableOnDown() const {
    return FindAlong(false, navigation.selectOnDown, Vector3::down);
}

std::vector<Selectable*> Selectable::allSelectables() {
    std::vector<Selectable*> out;
    for (const Ref<Selectable>& ref : Enabled()) {
        Selectable* s = ref.get();
        if (s && !s->destroyPending() && s->isActiveAndEnabled()) {
            out.push_back(s);
        }
    }
    return out;
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) {
        return;
    }
    if (IsInteractable()) {
        if (EventSystem* es = EventSystem::current(); es && !es->alreadySelecting()) {
            es->SetSelectedGameObject(gameObject(), &e);
        }
    }
    isPointerDown_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) {
        return;
    }
    isPointerDown_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData& /*e*/) {
    isPointerInside_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData& /*e*/) {
    isPointerInside_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnSelect(BaseEventData& /*e*/) {
    hasSelection_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnDeselect(BaseEventData& /*e*/) {
    hasSelection_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnMove(AxisEventData& e) {
    Selectable* next = nullptr;
    switch (e.moveDir) {
    case MoveDirection::Left:
        next = FindSelectableOnLeft();
        break;
    case MoveDirection::Right:
        next = FindSelectableOnRight();
        break;
    case MoveDirection::Up:
        next = FindSelectableOnUp();
        break;
    case MoveDirection::Down:
        next = FindSelectableOnDown();
        break;
    case MoveDirection::None:
        return;
    }
    if (next && next->isActiveAndEnabled()) {
        e.Use();
        next->Select();
    }
}

void Selectable::Awake() {
    if (!targetGraphic_) {
        targetGraphic_ = GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    Forget(this);
    Enabled().emplace_back(this);
    EventSystem* es = EventSystem::current();
    hasSelection_ = es && es->currentSelectedGameObject() == gameObject();
    isPointerDown_ = false;
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    Forget(this);
    isPointerInside_ = false;
    isPointerDown_ = false;
    hasSelection_ = false;
    // The Normal state shows.
    switch (transition) {
    case Transition::ColorTint:
        if (Graphic* g = targetGraphic_.get()) {
            g->SetRendererColor(colors.normalColor * colors.colorMultiplier);
        }
        break;
    case Transition::SpriteSwap:
        if (Image* i = image()) {
            i->SetOverrideSprite(nullptr);
        }
        break;
    case Transition::None:
    case Transition::Animation:
        break;
    }
    currentState_ = SelectionState::Normal;
}

void Selectable::OnCanvasGroupChanged() {
    EvaluateAndTransition(true);
}

void Selectable::OnTransformParentChanged() {
    EvaluateAndTransition(true);
}

void Selectable::OnApplicationFocus(bool focus) {
    if (!focus && isPointerDown_) {
        isPointerDown_ = false;
        EvaluateAndTransition(false);
    }
}

bool Selectable::IsPressed() const {
    return isActiveAndEnabled() && isPointerDown_;
}

bool Selectable::IsHighlighted() const {
    return isActiveAndEnabled() && isPointerInside_ && !isPointerDown_;
}

Selectable::SelectionState Selectable::EvaluateState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (isPointerDown_) {
        return SelectionState::Pressed;
    }
    if (hasSelection_) {
        return SelectionState::Selected;
    }
    if (isPointerInside_) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
    if (!isActiveAndEnabled()) {
        return;
    }
    currentState_ = EvaluateState();
    DoStateTransition(currentState_, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool /*instant*/) {
    if (!isActiveAndEnabled()) {
        return;
    }
    Color tint = colors.normalColor;
    Sprite* sprite = nullptr;
    switch (state) {
    case SelectionState::Normal:
        break;
    case SelectionState::Highlighted:
        tint = colors.highlightedColor;
        sprite = spriteState.highlightedSprite.get();
        break;
    case SelectionState::Pressed:
        tint = colors.pressedColor;
        sprite = spriteState.pressedSprite.get();
        break;
    case SelectionState::Selected:
        tint = colors.selectedColor;
        sprite = spriteState.selectedSprite.get();
        break;
    case SelectionState::Disabled:
        tint = colors.disabledColor;
        sprite = spriteState.disabledSprite.get();
        break;
    }
    switch (transition) {
    case Transition::ColorTint:
        if (Graphic* g = targetGraphic_.get()) {
            g->SetRendererColor(tint * colors.colorMultiplier);
        }
        break;
    case Transition::SpriteSwap:
        if (Image* i = image()) {
            i->SetOverrideSprite(sprite);
        }
        break;
    case Transition::None:
    case Transition::Animation:
        break;
    }
}

void detail::ResetSelectables() {
    Enabled().clear();
}

} // namespace engine
