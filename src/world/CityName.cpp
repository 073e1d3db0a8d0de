#include "world/CityName.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/TextMesh.h"

namespace Zor {

void CityName::Update() {
    if (!_dirty) {
        return;
    }
    _dirty = false;
    engine::Transform* parent = transform()->parent();
    if (auto* text = GetComponent<engine::TextMesh>(); text && parent) {
        text->text = parent->gameObject()->name();
    }
}

} // namespace Zor
