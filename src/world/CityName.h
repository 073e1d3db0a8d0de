#pragma once
// The label of a city marker: shows the name of its object's parent (the marker, named by its
// city id) in the text mesh on its own object, in the frame after `_dirty` is raised.
#include "engine/core/Component.h"

namespace Zor {

class CityName : public engine::Behaviour {
    ZOR_OBJECT(CityName, engine::Behaviour, "Zor.CityName")
public:
    void Update() override;

    bool _dirty = false;
};

} // namespace Zor
