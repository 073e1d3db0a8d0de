#pragma once
// Ray against simple shapes: the entry parameter t (the ray's point is origin + t * direction)
// and the outward surface normal at the entry. A ray that starts inside a solid shape, or meets
// it only behind its origin or beyond maxT, misses. The direction need not be of unit length
// (boxes and triangles are tested in a collider's local space, where the world ray's direction
// is scaled), so t stays the world distance of a unit world ray.
#include "engine/math/Vector3.h"

namespace engine::rayshapes {

struct Entry {
    float t = 0.0f;
    Vector3 normal;
};

bool Sphere(const Vector3& origin, const Vector3& direction, const Vector3& center, float radius, float maxT,
            Entry& entry);
// The axis-aligned box between min and max.
bool Box(const Vector3& origin, const Vector3& direction, const Vector3& min, const Vector3& max, float maxT,
         Entry& entry);
// The capsule around the segment a-b; a == b is a sphere.
bool Capsule(const Vector3& origin, const Vector3& direction, const Vector3& a, const Vector3& b,
             float radius, float maxT, Entry& entry);
// The triangle a, b, c from either side; the normal faces the origin.
bool Triangle(const Vector3& origin, const Vector3& direction, const Vector3& a, const Vector3& b,
              const Vector3& c, float maxT, Entry& entry);

} // namespace engine::rayshapes
