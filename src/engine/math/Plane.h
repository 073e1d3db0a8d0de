#pragma once
// A plane: the points p with Dot(normal, p) + distance == 0, normal of unit length.
// The side the normal points to is the positive side.
#include "engine/math/MathFormat.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Plane {
    Vector3 normal = Vector3::up;
    float distance = 0.0f;

    Plane() = default;
    // Through inPoint with normal inNormal (normalised here).
    Plane(const Vector3& inNormal, const Vector3& inPoint) { SetNormalAndPosition(inNormal, inPoint); }
    Plane(const Vector3& inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    // Through three points, the normal following the left-hand rule: Cross(b - a, c - a).
    Plane(const Vector3& a, const Vector3& b, const Vector3& c) { Set3Points(a, b, c); }

    void SetNormalAndPosition(const Vector3& inNormal, const Vector3& inPoint) {
        normal = inNormal.normalized();
        distance = -Vector3::Dot(normal, inPoint);
    }
    void Set3Points(const Vector3& a, const Vector3& b, const Vector3& c) {
        normal = Vector3::Cross(b - a, c - a).normalized();
        distance = -Vector3::Dot(normal, a);
    }

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(const Vector3& p) const { return Vector3::Dot(normal, p) + distance; }
    bool GetSide(const Vector3& p) const { return GetDistanceToPoint(p) > 0.0f; }
    Vector3 ClosestPointOnPlane(const Vector3& p) const { return p - normal * GetDistanceToPoint(p); }

    // True when the ray hits the plane in front of its origin; enter is the distance along the
    // ray to the plane (negative when the plane is behind, 0 when the ray runs parallel).
    bool Raycast(const Ray& ray, float& enter) const {
        const float along = Vector3::Dot(ray.direction(), normal);
        const float toPlane = -Vector3::Dot(ray.origin(), normal) - distance;
        if (Mathf::Approximately(along, 0.0f)) {
            enter = 0.0f;
            return false;
        }
        enter = toPlane / along;
        return enter > 0.0f;
    }
};

} // namespace engine

// "(normal:(0.0, 1.0, 0.0), distance:0.0)"
template <> struct fmt::formatter<engine::Plane> : engine::detail::MathFormatter {
    template <typename Ctx> auto format(const engine::Plane& p, Ctx& ctx) const {
        return fmt::format_to(ctx.out(), "(normal:{}, distance:{:.1f})", p.normal,
                              engine::detail::Printable(p.distance, 1));
    }
};
