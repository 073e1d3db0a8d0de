#pragma once
// A float curve over time, given by its keys (Keyframe).
//
// Evaluation: between two keys k0 and k1 the curve is the cubic Hermite segment through their
// values with the slopes k0.outTangent and k1.inTangent (scaled by the segment's length); when
// either of those tangents is infinite the segment holds k0's value (a step). Before the first key
// the curve is the first key's value and after the last key the last key's value (clamped; no
// wrapping). No keys: 0; one key: its value. Keys are kept sorted by time (a stable sort, so keys
// of equal time keep their order; between two keys of the same time the later one's value holds).
#include "engine/math/Keyframe.h"

#include <span>
#include <vector>

namespace engine {

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Two keys joined by a straight line (tangents equal to its slope).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // One value for every time.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    std::span<const Keyframe> keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    // Inserts the key at its place by time; returns its index.
    int AddKey(const Keyframe& key);

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    std::vector<Keyframe> keys_;
};

} // namespace engine
