#include "ui/drag/CanvasPoint.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/RectTransformUtility.h"

namespace Zor {

engine::Canvas* CanvasPoint::canvas(const engine::Component& self) {
    if (!_lookedUp || !_canvas) {
        _lookedUp = true;
        _canvas = self.GetComponentInParent<engine::Canvas>();
    }
    return _canvas.get();
}

engine::Vector2 CanvasPoint::Of(const engine::Component& self, const engine::PointerEventData& e) {
    engine::Canvas* c = canvas(self);
    if (!c) {
        return {};
    }
    auto* rect = engine::Cast<engine::RectTransform>(c->transform());
    engine::Vector2 local;
    if (!rect || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                     rect, e.position, e.pressEventCamera(), local)) {
        return {};
    }
    return local;
}

} // namespace Zor
