#pragma once
// One cell of the fog grid: shows its city id as text and a colour made from the id (white at half
// alpha for no city, else the bytes 0-7, 8-15 and 16-23 of the CRC-32 of the id's decimal text as
// red, green and blue with alpha 127). Redrawn in the frame after `cityId` changes.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/world/TextMesh.h"

namespace Zor {

class FogGrid : public engine::Behaviour {
    ZOR_OBJECT(FogGrid, engine::Behaviour, "Zor.FogGrid")
public:
    int cityId() const { return _cityId; }
    void SetCityId(int cityId) {
        _cityId = cityId;
        _dirty = true;
    }

    static engine::Color ColorOf(int cityId);

    void Update() override;

    engine::Ref<engine::TextMesh> _text;
    engine::Ref<engine::SpriteRenderer> _tex;
    int _column = 0;
    int _row = 0;
    float _gridSize = 10.0f;
    bool _dirty = false;

private:
    int _cityId = -1;
};

} // namespace Zor
