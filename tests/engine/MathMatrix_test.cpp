#include "MathTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;
using mathtest::Near;
using mathtest::SameRotation;

namespace {

struct Placement {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

const Placement kPlacements[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},           {{1, 2, 3}, {30, 45, 60}, {1, 1, 1}},
    {{-5, 0.5f, 10}, {10, 200, -30}, {2, 3, 4}}, {{0, 100, 0}, {90, 0, 0}, {0.5f, 0.5f, 0.5f}},
    {{3, -3, 3}, {0, 90, 0}, {-1, 1, 1}}, // mirrored
    {{3, -3, 3}, {20, 40, 60}, {1, -2, 1}},
};

} // namespace

TEST(MatrixTest, StorageIsColumnMajor) {
    Matrix4x4 m = Matrix4x4::Translate({7, 8, 9});
    EXPECT_EQ(m[12], 7.0f);
    EXPECT_EQ(m(1, 3), 8.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(7, 8, 9, 1));
    EXPECT_EQ(m.GetRow(2), Vector4(0, 0, 1, 9));
    m.SetRow(3, {1, 2, 3, 4});
    EXPECT_EQ(m.m31, 2.0f);
    m.SetColumn(0, {5, 6, 7, 8});
    EXPECT_EQ(m.m20, 7.0f);
    EXPECT_EQ(m.transpose().GetRow(0), Vector4(5, 6, 7, 8));
    EXPECT_EQ(m.transpose().transpose(), m);
    EXPECT_THROW(m(4, 0), std::out_of_range);
    EXPECT_THROW(m[16], std::out_of_range);
    EXPECT_EQ(Matrix4x4(), Matrix4x4::identity);
}

TEST(MatrixTest, TrsComposesScaleThenRotationThenTranslation) {
    const Vector3 p{0.5f, -1, 2};
    for (const Placement& c : kPlacements) {
        SCOPED_TRACE(fmt::format("TRS({}, {}, {})", c.position, c.euler, c.scale));
        const Quaternion q = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), c.position + q * Vector3::Scale(c.scale, p), 1e-4f));
        EXPECT_TRUE(Near(m.MultiplyPoint(p), m.MultiplyPoint3x4(p), 1e-4f));
        EXPECT_TRUE(Near(m.MultiplyVector(p), q * Vector3::Scale(c.scale, p), 1e-4f));
        EXPECT_TRUE(Near(
            m, Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(c.scale), 1e-5f));
        EXPECT_NEAR(m.determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-4f);
        EXPECT_TRUE(m.ValidTRS());

        // Inverse both ways.
        EXPECT_TRUE(Near(m * m.inverse(), Matrix4x4::identity, 1e-4f));
        EXPECT_TRUE(Near(m.inverse() * m, Matrix4x4::identity, 1e-4f));

        // Decomposition rebuilds the same matrix (mirroring comes back on x).
        EXPECT_EQ(m.GetPosition(), c.position);
        EXPECT_TRUE(Near(Matrix4x4::TRS(m.GetPosition(), m.rotation(), m.lossyScale()), m, 1e-5f));
        if (c.scale.x > 0 && c.scale.y > 0 && c.scale.z > 0) {
            EXPECT_TRUE(SameRotation(m.rotation(), q, 0.01f));
            EXPECT_TRUE(Near(m.lossyScale(), c.scale, 1e-5f));
        }
    }
}

TEST(MatrixTest, ProductOrderInverseAndValidity) {
    const Matrix4x4 a = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {1, 2, 1});
    const Matrix4x4 b = Matrix4x4::Perspective(60, 1.5f, 0.3f, 1000);
    const Vector3 p{0.2f, 0.3f, -4};
    // (a * b) applies b first.
    EXPECT_TRUE(Near((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p)), 1e-4f));
    EXPECT_TRUE(Near(b * b.inverse(), Matrix4x4::identity, 1e-4f));
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero);
    EXPECT_EQ(Matrix4x4::zero.determinant(), 0.0f);

    Matrix4x4 shear = Matrix4x4::identity;
    shear.m01 = 0.5f;
    struct Case {
        Matrix4x4 m;
        bool valid;
    };
    const Case cases[] = {{a, true},
                          {b, false},
                          {shear, false},
                          {Matrix4x4::Scale({1, 0, 1}), false},
                          {Matrix4x4::Scale({-1, 1, 1}), true}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.m.ValidTRS(), c.valid) << fmt::format("{}", c.m);
    }
}

TEST(MatrixTest, PerspectiveAndOrthoMapToGlClipSpace) {
    // View space looks down -z; after the divide x, y, z are in [-1, 1], near -> -1, far -> +1.
    const Matrix4x4 persp = Matrix4x4::Perspective(90, 2, 1, 11);
    const Matrix4x4 ortho = Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 100);
    struct Case {
        const Matrix4x4* projection;
        Vector3 view;
        Vector3 clip;
    };
    const Case cases[] = {
        {&persp, {0, 0, -1}, {0, 0, -1}},         {&persp, {0, 0, -11}, {0, 0, 1}},
        {&persp, {2, 1, -1}, {1, 1, -1}},         // tan(45) * aspect at the near plane: the corner
        {&persp, {-10, -5, -5}, {-1, -1, 0.76f}}, // depth is not linear: half way is already 0.76
        {&ortho, {2, 1, -0.1f}, {1, 1, -1}},      {&ortho, {-2, -1, -100}, {-1, -1, 1}},
        {&ortho, {0, 0, -50.05f}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{}", c.view));
        EXPECT_TRUE(Near(c.projection->MultiplyPoint(c.view), c.clip, 1e-5f));
    }
    // Without the divide the perspective point keeps its homogeneous coordinates; w = -z.
    EXPECT_TRUE(Near(persp * Vector4(2, 1, -5, 1), {1, 1, 3.8f, 5}, 1e-5f));
    EXPECT_TRUE(Near(persp.MultiplyPoint({2, 1, -5}), {0.2f, 0.2f, 0.76f}, 1e-5f));
    EXPECT_TRUE(Near(persp.MultiplyPoint3x4({2, 1, -5}), {1, 1, 3.8f}, 1e-5f));
}

TEST(MatrixTest, CameraViewSeesItsForwardAndRight) {
    const Matrix4x4 projection = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
    struct Case {
        Vector3 cameraPosition;
        Vector3 cameraEuler;
        Vector3 world;
        float clipX; // sign: -1 left of centre, 0 centre, 1 right
        bool inFront;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 5}, 0, true},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, -5}, 0, false},
        {{0, 0, -10}, {0, 0, 0}, {1, 0, 0}, 1, true},
        {{0, 0, -10}, {0, 0, 0}, {-1, 0, 0}, -1, true},
        {{0, 0, 0}, {0, 90, 0}, {5, 0, 0}, 0, true},
        {{0, 0, 0}, {0, 90, 0}, {5, 0, -1}, 1, true}, // the camera's right is world -z
        {{0, 10, 0}, {90, 0, 0}, {0, 0, 0}, 0, true}, // looking straight down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("camera {} {} sees {}", c.cameraPosition, c.cameraEuler, c.world));
        const Matrix4x4 view = Matrix4x4::WorldToCamera(c.cameraPosition, Quaternion::Euler(c.cameraEuler));
        const Vector4 clip = projection * (view * Vector4(c.world, 1.0f));
        EXPECT_EQ(clip.w > 0, c.inFront);
        if (c.inFront) {
            const Vector3 ndc = Vector3(clip.x, clip.y, clip.z) / clip.w;
            EXPECT_TRUE(ndc.z > -1 && ndc.z < 1) << ndc.z;
            EXPECT_EQ(ndc.x > 1e-6f ? 1.0f : (ndc.x < -1e-6f ? -1.0f : 0.0f), c.clipX) << ndc.x;
            EXPECT_NEAR(ndc.y, 0.0f, 1e-5f);
        }
    }
    // The view matrix is the inverse of the camera's placement with z flipped.
    const Vector3 pos{1, 2, 3};
    const Quaternion rot = Quaternion::Euler(20, 30, 40);
    EXPECT_TRUE(Near(Matrix4x4::WorldToCamera(pos, rot),
                     Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::TRS(pos, rot, Vector3::one).inverse(), 1e-5f));
}

TEST(MatrixTest, LookAtPlacesAnObjectFacingTheTarget) {
    const Matrix4x4 m = Matrix4x4::LookAt({0, 5, -5}, {0, 0, 0}, Vector3::up);
    EXPECT_EQ(m.GetPosition(), Vector3(0, 5, -5));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward), Vector3(0, -1, 1).normalized()));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::right), Vector3::right));
    // Straight down: the pitch-only turn, so the object's up points along world +z.
    const Matrix4x4 down = Matrix4x4::LookAt({0, 10, 0}, {0, 0, 0}, Vector3::up);
    EXPECT_TRUE(Near(down.MultiplyVector(Vector3::forward), Vector3::down));
    EXPECT_TRUE(Near(down.MultiplyVector(Vector3::up), Vector3::forward));
    // From == to keeps the identity rotation.
    EXPECT_TRUE(Near(Matrix4x4::LookAt({1, 1, 1}, {1, 1, 1}, Vector3::up), Matrix4x4::Translate({1, 1, 1})));
}
