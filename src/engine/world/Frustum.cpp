#include "engine/world/Frustum.h"

#include "engine/render/Camera.h"

namespace engine {

namespace {

// The plane a x + b y + c z + d >= 0 of a combination of the matrix's rows, normalised.
Plane PlaneOf(const Vector4& row) {
    const Vector3 n{row.x, row.y, row.z};
    const float length = n.magnitude();
    Plane p;
    if (length > 0.0f) {
        p.normal = n / length;
        p.distance = row.w / length;
    }
    return p;
}

} // namespace

Frustum::Frustum(const Matrix4x4& m) {
    const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    planes_[Left] = PlaneOf(r3 + r0);
    planes_[Right] = PlaneOf(r3 - r0);
    planes_[Bottom] = PlaneOf(r3 + r1);
    planes_[Top] = PlaneOf(r3 - r1);
    planes_[Near] = PlaneOf(r3 + r2);
    planes_[Far] = PlaneOf(r3 - r2);
}

Frustum Frustum::Of(const Camera& camera) {
    return Frustum(camera.projectionMatrix() * camera.worldToCameraMatrix());
}

} // namespace engine
