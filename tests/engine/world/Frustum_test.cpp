#include "engine/math/Matrix4x4.h"
#include "engine/world/Frustum.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct SphereCase {
    const char* what;
    Vector3 center;
    float radius;
    bool inside;
};

void Check(const Frustum& f, std::initializer_list<SphereCase> cases) {
    for (const SphereCase& c : cases) {
        EXPECT_EQ(f.Intersects(c.center, c.radius), c.inside) << c.what;
    }
}

} // namespace

TEST(FrustumTest, APerspectiveCameraSeesAheadWithinItsAngleAndPlanes) {
    // At the origin looking along +z, 60 degrees vertically, 16:9.
    const Frustum f(Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000) *
                    Matrix4x4::WorldToCamera(Vector3::zero, Quaternion::identity));
    Check(f, {
                 {"ahead", {0, 0, 10}, 0, true},
                 {"behind", {0, 0, -10}, 0, false},
                 {"before the near plane", {0, 0, 0.1f}, 0, false},
                 {"beyond the far plane", {0, 0, 1001}, 0, false},
                 {"above the top plane (5.77 at 10)", {0, 10, 10}, 0, false},
                 {"above the top plane, radius across it", {0, 10, 10}, 5, true},
                 {"above the top plane, radius short of it", {0, 10, 10}, 3, false},
                 {"right, inside the wider horizontal angle", {10, 0, 10}, 0, true},
                 {"left, outside", {-11, 0, 10}, 0, false},
                 {"behind, reaching the near plane", {0, 0, -1}, 1.5f, true},
             });
    EXPECT_TRUE(f.Contains({0, 0, 500}));
    EXPECT_NEAR(f.plane(Frustum::Near).GetDistanceToPoint({0, 0, 1.3f}), 1.0f, 1e-4f);
    // Read off float clip matrices, the far plane is good to a fraction of a unit at 1000.
    EXPECT_NEAR(f.plane(Frustum::Far).GetDistanceToPoint({0, 0, 900}), 100.0f, 0.5f);
}

TEST(FrustumTest, AnOrthographicCameraSeesABox) {
    const Frustum f(Matrix4x4::Ortho(-10, 10, -5, 5, 0.3f, 100) *
                    Matrix4x4::WorldToCamera(Vector3::zero, Quaternion::identity));
    Check(f, {
                 {"inside", {9, 4, 50}, 0, true},
                 {"right of it", {11, 0, 50}, 0, false},
                 {"right of it, radius across the side", {11, 0, 50}, 1.5f, true},
                 {"above", {0, 6, 50}, 0, false},
                 {"behind", {0, 0, -1}, 0, false},
                 {"before the near plane", {0, 0, 0.2f}, 0, false},
                 {"beyond the far plane", {0, 0, 101}, 0, false},
             });
    // The sides are parallel: a point at the edge stays at the edge however far away it is.
    EXPECT_NEAR(f.plane(Frustum::Right).GetDistanceToPoint({9, 0, 1}), 1.0f, 1e-4f);
    EXPECT_NEAR(f.plane(Frustum::Right).GetDistanceToPoint({9, 0, 90}), 1.0f, 1e-4f);
}

TEST(FrustumTest, FollowsTheCameraPlacement) {
    // Ten units up, looking straight down.
    const Frustum f(Matrix4x4::Perspective(60, 1, 0.3f, 1000) *
                    Matrix4x4::WorldToCamera({0, 10, 0}, Quaternion::Euler(90, 0, 0)));
    Check(f, {
                 {"the ground below", {0, 0, 0}, 0, true},
                 {"above the camera", {0, 20, 0}, 0, false},
                 {"far to the side on the ground", {50, 0, 0}, 0, false},
             });
}
