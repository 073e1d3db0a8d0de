// The shape tests of the four colliders.
#include "engine/world/BoxCollider.h"
#include "engine/world/CapsuleCollider.h"
#include "engine/world/MeshCollider.h"
#include "engine/world/RayShapes.h"
#include "engine/world/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The local ray of a world ray: the same parameter t names the same point in both spaces.
struct LocalRay {
    Vector3 origin, direction;
    Matrix4x4 toLocal;
};

bool ToLocal(const Ray& ray, const Matrix4x4& toWorld, LocalRay& local) {
    local.toLocal = toWorld.inverse();
    if (local.toLocal == Matrix4x4::zero) {
        return false; // a zero scale: the shape has no volume
    }
    local.origin = local.toLocal.MultiplyPoint3x4(ray.origin());
    local.direction = local.toLocal.MultiplyVector(ray.direction());
    return true;
}

void Fill(const Ray& ray, const rayshapes::Entry& entry, const Vector3& worldNormal, RaycastHit& hit) {
    hit.distance = entry.t;
    hit.point = ray.GetPoint(entry.t);
    hit.normal = worldNormal;
}

// A local normal in world space (through the inverse transpose, so it stays perpendicular to
// the surface under a non-uniform scale).
Vector3 WorldNormal(const LocalRay& local, const Vector3& normal) {
    return local.toLocal.transpose().MultiplyVector(normal).normalized();
}

float AbsScale(const Matrix4x4& m, int axis) {
    return m.MultiplyVector(axis == 0   ? Vector3::right
                            : axis == 1 ? Vector3::up
                                        : Vector3::forward)
        .magnitude();
}

} // namespace

bool BoxCollider::Cast(const Ray& ray, const Matrix4x4& toWorld, float maxDistance, RaycastHit& hit) const {
    LocalRay local;
    rayshapes::Entry entry;
    const Vector3 half = Vector3::Max(size, -size) * 0.5f;
    if (!ToLocal(ray, toWorld, local) ||
        !rayshapes::Box(local.origin, local.direction, center - half, center + half, maxDistance, entry)) {
        return false;
    }
    Fill(ray, entry, WorldNormal(local, entry.normal), hit);
    return true;
}

bool SphereCollider::Cast(const Ray& ray, const Matrix4x4& toWorld, float maxDistance,
                          RaycastHit& hit) const {
    const float scale = std::max({AbsScale(toWorld, 0), AbsScale(toWorld, 1), AbsScale(toWorld, 2)});
    rayshapes::Entry entry;
    if (!rayshapes::Sphere(ray.origin(), ray.direction(), toWorld.MultiplyPoint3x4(center),
                           std::abs(radius) * scale, maxDistance, entry)) {
        return false;
    }
    Fill(ray, entry, entry.normal, hit);
    return true;
}

bool CapsuleCollider::Cast(const Ray& ray, const Matrix4x4& toWorld, float maxDistance,
                           RaycastHit& hit) const {
    const int axis = std::clamp(direction, 0, 2);
    const float radiusScale = std::max(AbsScale(toWorld, (axis + 1) % 3), AbsScale(toWorld, (axis + 2) % 3));
    const float worldRadius = std::abs(radius) * radiusScale;
    Vector3 localAxis = Vector3::zero;
    localAxis[axis] = 1.0f;
    const Vector3 worldAxis = toWorld.MultiplyVector(localAxis);
    const float axisScale = worldAxis.magnitude();
    const float halfSegment = std::max(0.0f, std::abs(height) * axisScale * 0.5f - worldRadius);
    const Vector3 mid = toWorld.MultiplyPoint3x4(center);
    const Vector3 along = worldAxis.normalized() * halfSegment;
    rayshapes::Entry entry;
    if (!rayshapes::Capsule(ray.origin(), ray.direction(), mid - along, mid + along, worldRadius, maxDistance,
                            entry)) {
        return false;
    }
    Fill(ray, entry, entry.normal, hit);
    return true;
}

bool MeshCollider::Cast(const Ray& ray, const Matrix4x4& toWorld, float maxDistance, RaycastHit& hit) const {
    const Mesh* mesh = mesh_.get();
    LocalRay local;
    if (!mesh || !ToLocal(ray, toWorld, local)) {
        return false;
    }
    const auto& vertices = mesh->vertices();
    const auto& triangles = mesh->triangles();
    bool found = false;
    rayshapes::Entry best;
    float limit = maxDistance;
    const auto vertex = [&](std::size_t i, Vector3& v) {
        const auto index = static_cast<std::size_t>(triangles[i]);
        if (index >= vertices.size()) {
            return false; // vertices replaced by fewer after the triangles were set
        }
        v = vertices[index];
        return true;
    };
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Vector3 a, b, c;
        rayshapes::Entry entry;
        if (vertex(i, a) && vertex(i + 1, b) && vertex(i + 2, c) &&
            rayshapes::Triangle(local.origin, local.direction, a, b, c, limit, entry)) {
            best = entry;
            limit = entry.t;
            found = true;
        }
    }
    if (!found) {
        return false;
    }
    Vector3 normal = WorldNormal(local, best.normal);
    if (Vector3::Dot(normal, ray.direction()) > 0.0f) {
        normal = -normal;
    }
    Fill(ray, best, normal, hit);
    return true;
}

} // namespace engine
