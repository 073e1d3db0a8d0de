#include "world/FogGrid.h"

#include "core/util/Utility.h"
#include "engine/math/Color32.h"

#include <string>

namespace Zor {

engine::Color FogGrid::ColorOf(int cityId) {
    if (cityId <= 0) {
        return {1.0f, 1.0f, 1.0f, 0.5f};
    }
    const std::uint32_t crc = Utility::GetCRC32(std::string_view(std::to_string(cityId)));
    return engine::Color32(static_cast<std::uint8_t>(crc & 0xFF),
                           static_cast<std::uint8_t>((crc >> 8) & 0xFF),
                           static_cast<std::uint8_t>((crc >> 16) & 0xFF), 127);
}

void FogGrid::Update() {
    if (!_dirty) {
        return;
    }
    _dirty = false;
    if (engine::TextMesh* text = _text.get()) {
        text->text = std::to_string(_cityId);
    }
    if (engine::SpriteRenderer* tex = _tex.get()) {
        tex->color = ColorOf(_cityId);
    }
}

} // namespace Zor
