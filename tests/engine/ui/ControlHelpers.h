#pragma once
// Helpers of the controls' tests: controls on rect objects hit by the event tests' rectangle
// raycaster, and a log of the values their events raise.
#include "EventHelpers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/UIEvent.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace uitest {

struct ControlTest : EventTest {
    std::vector<std::string> log;

    // A control T on a rect object of that size at `center` (screen = world on the scene root),
    // with an Image as its target graphic, hit inside its rectangle.
    template <typename T>
    T* MakeControl(const std::string& name, const engine::Vector2& center,
                   const engine::Vector2& size = {100, 40}) {
        engine::RectTransform* rect = MakeRect(name, nullptr, size);
        rect->SetLocalPosition({center.x, center.y, 0});
        rect->gameObject()->AddComponent<engine::Image>();
        T* control = rect->gameObject()->template AddComponent<T>();
        raycaster->Add(rect->gameObject(),
                       engine::Rect(center.x - size.x / 2, center.y - size.y / 2, size.x, size.y));
        return control;
    }

    // A listener that logs "<name> <value>".
    template <typename E> void Log(E& event, const std::string& name) {
        event.AddListener([this, name](auto... v) { log.push_back((name + ... + fmt::format(" {}", v))); });
    }
    void LogClicks(engine::UIEvent<>& event, const std::string& name) {
        event.AddListener([this, name] { log.push_back(name); });
    }
};

} // namespace uitest
