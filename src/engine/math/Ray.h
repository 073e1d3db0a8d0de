#pragma once
// A half-line from origin along a unit direction. The direction is normalised when set.
#include "engine/math/MathFormat.h"
#include "engine/math/Vector3.h"

namespace engine {

class Ray {
public:
    Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction)
        : origin_(origin), direction_(direction.normalized()) {}

    const Vector3& origin() const { return origin_; }
    const Vector3& direction() const { return direction_; }
    void SetOrigin(const Vector3& origin) { origin_ = origin; }
    void SetDirection(const Vector3& direction) { direction_ = direction.normalized(); }

    Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

private:
    Vector3 origin_;
    Vector3 direction_ = Vector3::forward;
};

} // namespace engine

// "Origin: (0.0, 0.0, 0.0), Dir: (0.0, 0.0, 1.0)"
template <> struct fmt::formatter<engine::Ray> : engine::detail::MathFormatter {
    template <typename Ctx> auto format(const engine::Ray& r, Ctx& ctx) const {
        return fmt::format_to(ctx.out(), "Origin: {}, Dir: {}", r.origin(), r.direction());
    }
};
