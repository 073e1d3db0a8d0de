#pragma once
// One key of a float curve: its time, its value and the slopes (value per second) with which the
// curve arrives at it (inTangent) and leaves it (outTangent). An infinite tangent makes the segment
// next to it a step.
namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

} // namespace engine
