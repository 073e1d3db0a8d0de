#pragma once
// A light as data: its kind, colour, intensity, range and spot angle. Nothing is lit; effects and
// animations read and drive these values.
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Light final : public Behaviour {
    ZOR_OBJECT(Light, Behaviour, "Light")
public:
    enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };

    LightType type = LightType::Point;
    Color color = Color::white;
    float intensity = 1.0f;
    float bounceIntensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    float shadowStrength = 1.0f;
};

} // namespace engine
