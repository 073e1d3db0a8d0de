#pragma once
// A stand-in for the UI over the world: an event system and one raycaster that reports a hit on
// its panel object wherever the pointer is inside the panel's screen rectangle.
#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/ui/events/BaseRaycaster.h"
#include "engine/ui/events/EventSystem.h"

namespace worldtest {

class UiPanel final : public engine::BaseRaycaster {
    ZOR_OBJECT(UiPanel, engine::BaseRaycaster, "Test.UiPanel")
public:
    engine::Rect area;

    void Raycast(const engine::PointerEventData& e, std::vector<engine::RaycastResult>& out) override {
        if (area.Contains(e.position)) {
            engine::RaycastResult hit;
            hit.gameObject = gameObject();
            hit.module = this;
            hit.screenPosition = e.position;
            out.push_back(hit);
        }
    }
    const engine::Camera* eventCamera() const override { return nullptr; }

    // The event system and a panel over `area` (screen pixels).
    static UiPanel* Make(const engine::Rect& area) {
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        auto* panel = engine::GameObject::Create("Panel")->AddComponent<UiPanel>();
        panel->area = area;
        return panel;
    }
};

} // namespace worldtest
