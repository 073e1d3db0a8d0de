#pragma once
// A fresh engine with the world's components on a 1000 x 500 screen, and the map camera: one
// object with a camera and the controller. The input components are added by each test.
// `Frame(dt)` runs one frame (16 ms unless told otherwise).
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "support/EngineFixture.h"
#include "world/MainCameraController.h"
#include "world/WorldComponents.h"

#include <gtest/gtest.h>

namespace worldtest {

inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance,
                       const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what << ": x of " << fmt::format("{}", actual);
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what << ": y of " << fmt::format("{}", actual);
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what << ": z of " << fmt::format("{}", actual);
}
inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected,
                       const char* what = "") {
    ExpectNear(actual, expected, 1e-4f, what);
}

struct MapCameraTest : enginetest::EngineTest {
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 500;

    engine::GameObject* eye = nullptr;
    engine::Camera* camera = nullptr;
    Zor::MainCameraController* controller = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Zor::RegisterWorldComponents();
        engine::LayerMask::ResetLayerNames();
        engine::Screen::SetResolution(kWidth, kHeight);
        eye = engine::GameObject::Create("MapCamera");
        camera = eye->AddComponent<engine::Camera>();
        controller = eye->AddComponent<Zor::MainCameraController>();
    }
    void TearDown() override {
        engine::LayerMask::ResetLayerNames();
        EngineTest::TearDown();
    }

    void Frame(float dt = 0.016f) { engine->Step(dt); }
    // The focus point at `focus` and the offset `offset`, placed at once (one frame).
    void Place(const engine::Vector3& focus, const engine::Vector3& offset) {
        controller->SetFocusDistance(offset, true);
        controller->SetFocusPoint(focus, true);
        Frame();
    }
    engine::Vector3 EyePosition() const { return eye->transform()->position(); }
};

} // namespace worldtest
