#pragma once
// Scales a control up while it is pressed: a press of an interactable selectable on its object sets
// the target scale to _clickScale, a release back to _startScale; every frame, while interactable,
// the scale moves towards the target (factor frame time x 20, snapping within 0.001). Disabling it
// puts the start scale back at once. Without a selectable it does nothing.
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"
#include "engine/core/Transform.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventHandlers.h"

namespace Zor {

class UIClickAnim final : public engine::Behaviour,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
    ZOR_OBJECT(UIClickAnim, engine::Behaviour, "Zor.UIClickAnim")
public:
    engine::Ref<engine::Selectable> _selectable;
    engine::Ref<engine::Transform> _targetTrs;
    float _startScale = 1.0f;
    float _clickScale = 1.1f;
    float _curScale = 1.0f;
    float _targetScale = 1.0f;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    static void DeclareFields(engine::SerializedFields::Declarer<UIClickAnim>& f);

private:
    engine::Selectable* selectable();
    engine::Transform* target();
    bool Interactable();
    void ApplyScale();

    bool _lookedUp = false;
};

} // namespace Zor
