#include "world/UiPressFilter.h"

#include "engine/core/Input.h"
#include "engine/ui/events/EventSystem.h"

#include <algorithm>

namespace Zor {

bool UiPressFilter::PointerOverUi(int pointerId) {
    const engine::EventSystem* events = engine::EventSystem::current();
    return events && events->IsPointerOverGameObject(pointerId);
}

void UiPressFilter::Update() {
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    std::erase_if(_overUi, [&](int id) {
        return std::none_of(touches.begin(), touches.end(), [id](const engine::Touch& t) {
            return t.fingerId == id && t.phase != engine::TouchPhase::Began;
        });
    });
    for (const engine::Touch& t : touches) {
        if (t.phase == engine::TouchPhase::Began && PointerOverUi(t.fingerId)) {
            _overUi.push_back(t.fingerId);
        }
    }
}

bool UiPressFilter::BeganOverUi(int fingerId) const {
    return std::find(_overUi.begin(), _overUi.end(), fingerId) != _overUi.end();
}

} // namespace Zor
