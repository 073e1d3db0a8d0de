#pragma once
// The base of the controls: interactable or not, pressed, highlighted, selected, and the visible
// transition between those states.
//
// Transitions are instant (fadeDuration is kept as data): ColorTint sets
// targetGraphic->SetRendererColor(state colour * colorMultiplier); SpriteSwap sets the image's
// overrideSprite (null for Normal); Animation does nothing. targetGraphic defaults, at Awake, to a
// graphic on the same object. Pointer handlers react to the left button only. Selectables are
// listed (allSelectables) while enabled.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/ui/controls/ColorBlock.h"
#include "engine/ui/controls/Navigation.h"
#include "engine/ui/controls/SpriteState.h"
#include "engine/ui/events/AxisEventData.h"
#include "engine/ui/events/BaseEventData.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/PointerEventData.h"

#include <vector>

namespace engine {

class Graphic;
class Image;

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
    ZOR_OBJECT(Selectable, Behaviour, "UI.Selectable")
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    // The own flag; setting it re-evaluates the state.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // The own flag and CanvasGroup::AllowsInteraction of its object.
    virtual bool IsInteractable() const;
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);
    // targetGraphic as an Image (null otherwise).
    Image* image() const;

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    Navigation navigation;

    SelectionState currentSelectionState() const { return currentState_; }
    // Makes it the event system's selection (nothing without one, or while selecting).
    virtual void Select();
    virtual Selectable* FindSelectableOnLeft() const;
    virtual Selectable* FindSelectableOnRight() const;
    virtual Selectable* FindSelectableOnUp() const;
    virtual Selectable* FindSelectableOnDown() const;
    // The enabled selectables, in the order they were enabled.
    static std::vector<Selectable*> allSelectables();

    // Left button: selected (when interactable) and pressed.
    void OnPointerDown(PointerEventData& e) override;
    // Left button: not pressed.
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    // Selects the neighbour in the move direction (Navigation).
    void OnMove(AxisEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    // Clears pressed and highlighted.
    void OnDisable() override;
    void OnCanvasGroupChanged() override;
    void OnTransformParentChanged() override;
    // Losing focus clears pressed.
    void OnApplicationFocus(bool focus) override;

protected:
    bool IsPressed() const;
    bool IsHighlighted() const;
    virtual void DoStateTransition(SelectionState state, bool instant);

private:
    SelectionState EvaluateState() const;
    // The state from the flags, shown (nothing while inactive or disabled).
    void EvaluateAndTransition(bool instant);
    // The nearest interactable selectable whose centre lies in that direction.
    Selectable* FindSelectable(const Vector3& worldDirection) const;
    // The neighbour for a move in the navigation's mode (`localDirection` in its own space).
    Selectable* FindAlong(bool horizontalMove, const Ref<Selectable>& explicitTarget,
                          const Vector3& localDirection) const;

    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    SelectionState currentState_ = SelectionState::Normal;
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
};

} // namespace engine
