#include "engine/world/RayShapes.h"

#include <cmath>
#include <limits>

namespace engine::rayshapes {

namespace {

bool Accept(float t, float maxT) {
    return t >= 0.0f && t <= maxT;
}

} // namespace

bool Sphere(const Vector3& origin, const Vector3& direction, const Vector3& center, float radius, float maxT,
            Entry& entry) {
    const Vector3 m = origin - center;
    const float a = Vector3::Dot(direction, direction);
    const float b = Vector3::Dot(m, direction);
    const float c = Vector3::Dot(m, m) - radius * radius;
    if (c <= 0.0f || b > 0.0f || a <= 0.0f) {
        return false; // starts inside or on it, or heads away
    }
    const float disc = b * b - a * c;
    if (disc < 0.0f) {
        return false;
    }
    const float t = (-b - std::sqrt(disc)) / a;
    if (!Accept(t, maxT)) {
        return false;
    }
    entry.t = t;
    entry.normal = (origin + direction * t - center).normalized();
    return true;
}

bool Box(const Vector3& origin, const Vector3& direction, const Vector3& min, const Vector3& max, float maxT,
         Entry& entry) {
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float o = origin[i], d = direction[i];
        if (d == 0.0f) {
            if (o < min[i] || o > max[i]) {
                return false;
            }
            continue;
        }
        float t1 = (min[i] - o) / d, t2 = (max[i] - o) / d;
        float s = -1.0f; // entering through the min face
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1.0f;
        }
        if (t1 > tNear) {
            tNear = t1;
            axis = i;
            sign = s;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) {
            return false;
        }
    }
    if (axis < 0 || !Accept(tNear, maxT)) {
        return false; // starts inside, or the box is behind or too far
    }
    entry.t = tNear;
    entry.normal = Vector3::zero;
    entry.normal[axis] = sign;
    return true;
}

bool Capsule(const Vector3& origin, const Vector3& direction, const Vector3& a, const Vector3& b,
             float radius, float maxT, Entry& entry) {
    const Vector3 ba = b - a, oa = origin - a;
    const float baba = Vector3::Dot(ba, ba);
    if (baba <= 0.0f) {
        return Sphere(origin, direction, a, radius, maxT, entry);
    }
    // Inside: the origin is within the radius of the segment.
    const float along = Mathf::Clamp01(Vector3::Dot(oa, ba) / baba);
    if ((oa - ba * along).sqrMagnitude() <= radius * radius) {
        return false;
    }
    const float bard = Vector3::Dot(ba, direction);
    const float baoa = Vector3::Dot(ba, oa);
    const float rdoa = Vector3::Dot(direction, oa);
    const float oaoa = Vector3::Dot(oa, oa);
    const float rdrd = Vector3::Dot(direction, direction);
    const float qa = baba * rdrd - bard * bard;
    const float qb = baba * rdoa - baoa * bard;
    const float qc = baba * oaoa - baoa * baoa - radius * radius * baba;
    const float h = qb * qb - qa * qc;
    if (qa > 0.0f && h >= 0.0f) {
        const float t = (-qb - std::sqrt(h)) / qa;
        const float y = baoa + t * bard;
        if (y > 0.0f && y < baba) {
            if (!Accept(t, maxT)) {
                return false;
            }
            entry.t = t;
            entry.normal = (oa + direction * t - ba * (y / baba)).normalized();
            return true;
        }
    }
    Entry capA, capB;
    const bool hitA = Sphere(origin, direction, a, radius, maxT, capA);
    const bool hitB = Sphere(origin, direction, b, radius, maxT, capB);
    if (!hitA && !hitB) {
        return false;
    }
    entry = hitA && (!hitB || capA.t <= capB.t) ? capA : capB;
    return true;
}

bool Triangle(const Vector3& origin, const Vector3& direction, const Vector3& a, const Vector3& b,
              const Vector3& c, float maxT, Entry& entry) {
    const Vector3 e1 = b - a, e2 = c - a;
    const Vector3 p = Vector3::Cross(direction, e2);
    const float det = Vector3::Dot(e1, p);
    const float scale = e1.magnitude() * e2.magnitude() * direction.magnitude();
    if (!(std::abs(det) > 1e-7f * scale)) {
        return false; // parallel, or a degenerate triangle
    }
    const float inv = 1.0f / det;
    const Vector3 s = origin - a;
    const float u = Vector3::Dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f) {
        return false;
    }
    const Vector3 q = Vector3::Cross(s, e1);
    const float v = Vector3::Dot(direction, q) * inv;
    if (v < 0.0f || u + v > 1.0f) {
        return false;
    }
    const float t = Vector3::Dot(e2, q) * inv;
    if (!Accept(t, maxT)) {
        return false;
    }
    Vector3 n = Vector3::Cross(e1, e2).normalized();
    if (Vector3::Dot(n, direction) > 0.0f) {
        n = -n;
    }
    entry.t = t;
    entry.normal = n;
    return true;
}

} // namespace engine::rayshapes
