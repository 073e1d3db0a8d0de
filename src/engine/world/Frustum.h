#pragma once
// The six planes of a view volume, read off a world-to-clip matrix (projection * view, with the
// clip conventions of Matrix4x4: x, y and z in [-w, w]). Every plane's normal points into the
// volume, so a point is inside when it lies on the positive side of all six. Works alike for
// perspective and orthographic projections.
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"

#include <array>

namespace engine {

class Camera;

class Frustum {
public:
    enum Side { Left, Right, Bottom, Top, Near, Far };

    Frustum() = default;
    explicit Frustum(const Matrix4x4& worldToClip);
    // The view volume of the camera with its own lens: projectionMatrix() * worldToCameraMatrix().
    static Frustum Of(const Camera& camera);

    const Plane& plane(Side side) const { return planes_[side]; }
    const std::array<Plane, 6>& planes() const { return planes_; }

    // True when any part of the sphere is inside (a sphere touching a plane from outside counts
    // as inside). Conservative near the volume's edges, as sphere-plane tests are.
    bool Intersects(const Vector3& center, float radius) const {
        for (const Plane& p : planes_) {
            if (p.GetDistanceToPoint(center) < -radius) {
                return false;
            }
        }
        return true;
    }
    bool Contains(const Vector3& point) const { return Intersects(point, 0.0f); }

private:
    std::array<Plane, 6> planes_{};
};

} // namespace engine
