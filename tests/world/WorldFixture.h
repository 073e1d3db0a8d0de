#pragma once
// The resources fixture plus the world's services on objects kept across scene loads: a camera at
// the origin looking along +z, the object loader (its pool under the keeper) and the culling
// manager on that camera.
#include "ResourcesFixture.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "resources/ObjectLoadManager.h"
#include "world/CullingManager.h"
#include "world/SceneDynamicNode.h"
#include "world/WorldComponents.h"

namespace worldtest {

struct WorldTest : restest::ResourcesTest {
    engine::GameObject* keeper = nullptr;
    engine::Camera* camera = nullptr;
    Zor::ObjectLoadManager* objects = nullptr;
    Zor::CullingManager* culling = nullptr;

    void SetUp() override {
        ResourcesTest::SetUp();
        Zor::RegisterWorldComponents();
        WriteBundles(); // before the loaders read the manifest
        keeper = engine::GameObject::Create("keeper");
        engine::Object::DontDestroyOnLoad(keeper);
        auto* pool = engine::GameObject::Create("pool");
        pool->transform()->SetParent(keeper->transform());
        objects = keeper->AddComponent<Zor::ObjectLoadManager>();
        objects->root = pool;
        auto* eye = engine::GameObject::Create("camera");
        engine::Object::DontDestroyOnLoad(eye);
        camera = eye->AddComponent<engine::Camera>();
        culling = MakeCullingManager(64);
    }
    void TearDown() override {
        engine.reset();
        EXPECT_EQ(Zor::SceneDynamicNode::loadingCount, 0) << "every load in flight was counted back";
        Zor::SceneDynamicNode::loadingCount = 0;
        ResourcesTest::TearDown();
    }

    // The manifest and bundles of a fixture that has any.
    virtual void WriteBundles() {}

    // A culling manager made as a scene makes it: its fields set before it awakes.
    Zor::CullingManager* MakeCullingManager(int multiplyingNum) {
        auto* go = engine::GameObject::Create("culling");
        go->SetActive(false);
        engine::Object::DontDestroyOnLoad(go);
        auto* m = go->AddComponent<Zor::CullingManager>();
        m->_camera = camera;
        m->_multiplyingNum = multiplyingNum;
        go->SetActive(true);
        return m;
    }
    void Frames(int n) { engine->Steps(n, 0.016f); }
    void MoveCamera(const engine::Vector3& p) { camera->transform()->SetPosition(p); }
};

} // namespace worldtest
