#include "engine/core/ObjectStore.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/CapsuleCollider.h"
#include "engine/world/MeshCollider.h"
#include "engine/world/Physics.h"
#include "engine/world/SphereCollider.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <array>

using namespace engine;

namespace {

struct PhysicsTest : enginetest::EngineTest {
    GameObject* Place(const char* name, const Vector3& position,
                      const Quaternion& rotation = Quaternion::identity,
                      const Vector3& scale = Vector3::one) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPositionAndRotation(position, rotation);
        go->transform()->SetLocalScale(scale);
        return go;
    }
    BoxCollider* Box(const char* name, const Vector3& position, const Vector3& size = Vector3(2, 2, 2)) {
        auto* box = Place(name, position)->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    Mesh* Quad(float z) {
        auto* mesh = ObjectStore::Create<Mesh>();
        const Vector3 v[] = {{-1, -1, z}, {-1, 1, z}, {1, 1, z}, {1, -1, z}};
        const int t[] = {0, 1, 2, 0, 2, 3};
        mesh->SetVertices(v);
        mesh->SetTriangles(t);
        return mesh;
    }
};

const Ray kForward(Vector3::zero, Vector3::forward);

TEST_F(PhysicsTest, EachShapeGivesItsEntryPointDistanceAndNormal) {
    struct Case {
        const char* what;
        std::function<void(PhysicsTest&)> build;
        Ray ray;
        bool hits;
        float distance;
        Vector3 normal;
    };
    const Case cases[] = {
        {"box",
         [](PhysicsTest& t) {
             t.Box("box", {0, 0, 10});
         },
         kForward,
         true,
         9,
         {0, 0, -1}},
        {"box turned a quarter and stretched along its own x",
         [](PhysicsTest& t) {
             auto* go = t.Place("box", {0, 0, 10}, Quaternion::Euler(0, 90, 0), {2, 1, 1});
             go->AddComponent<BoxCollider>()->size = {2, 2, 2};
         },
         kForward,
         true,
         8,
         {0, 0, -1}},
        {"box hit on its side",
         [](PhysicsTest& t) {
             t.Box("box", {5, 0, 0});
         },
         Ray({0, 0, 0}, Vector3::right),
         true,
         4,
         {-1, 0, 0}},
        {"sphere scaled twice",
         [](PhysicsTest& t) {
             t.Place("ball", {0, 0, 10}, Quaternion::identity, {2, 2, 2})
                 ->AddComponent<SphereCollider>()
                 ->radius = 1;
         },
         kForward,
         true,
         8,
         {0, 0, -1}},
        {"sphere missed beside it",
         [](PhysicsTest& t) {
             t.Place("ball", {0, 3, 10})->AddComponent<SphereCollider>()->radius = 1;
         },
         kForward,
         false,
         0,
         {}},
        {"capsule body",
         [](PhysicsTest& t) {
             auto* c = t.Place("pillar", {0, 0, 10})->AddComponent<CapsuleCollider>();
             c->radius = 0.5f;
             c->height = 4;
         },
         Ray({0, 1.5f, 0}, Vector3::forward),
         true,
         9.5f,
         {0, 0, -1}},
        {"capsule cap",
         [](PhysicsTest& t) {
             auto* c = t.Place("pillar", {0, 0, 10})->AddComponent<CapsuleCollider>();
             c->radius = 0.5f;
             c->height = 4;
         },
         Ray({0, 1.9f, 0}, Vector3::forward), true, 9.7f, Vector3(0, 0.4f, -0.3f) / 0.5f},
        {"capsule above its cap",
         [](PhysicsTest& t) {
             auto* c = t.Place("pillar", {0, 0, 10})->AddComponent<CapsuleCollider>();
             c->radius = 0.5f;
             c->height = 4;
         },
         Ray({0, 2.1f, 0}, Vector3::forward),
         false,
         0,
         {}},
        {"capsule lying along z, from its end",
         [](PhysicsTest& t) {
             auto* c = t.Place("log", {0, 0, 10})->AddComponent<CapsuleCollider>();
             c->direction = 2;
             c->height = 4;
             c->radius = 1;
         },
         kForward,
         true,
         8,
         {0, 0, -1}},
        {"mesh from the front",
         [](PhysicsTest& t) {
             t.Place("wall", Vector3::zero)->AddComponent<MeshCollider>()->SetSharedMesh(t.Quad(10));
         },
         kForward,
         true,
         10,
         {0, 0, -1}},
        {"mesh from behind",
         [](PhysicsTest& t) {
             t.Place("wall", Vector3::zero)->AddComponent<MeshCollider>()->SetSharedMesh(t.Quad(10));
         },
         Ray({0, 0, 20}, Vector3::back),
         true,
         10,
         {0, 0, 1}},
        {"mesh moved with its object",
         [](PhysicsTest& t) {
             t.Place("wall", {0, 0, 5})->AddComponent<MeshCollider>()->SetSharedMesh(t.Quad(10));
         },
         kForward,
         true,
         15,
         {0, 0, -1}},
        {"mesh without a mesh",
         [](PhysicsTest& t) { t.Place("wall", Vector3::zero)->AddComponent<MeshCollider>(); },
         kForward,
         false,
         0,
         {}},
        {"box the ray starts in",
         [](PhysicsTest& t) {
             t.Box("box", {0, 0, 0.5f});
         },
         kForward,
         false,
         0,
         {}},
        {"box behind the ray",
         [](PhysicsTest& t) {
             t.Box("box", {0, 0, -10});
         },
         kForward,
         false,
         0,
         {}},
    };
    for (const Case& c : cases) {
        ObjectStore::DestroySceneObjects();
        c.build(*this);
        RaycastHit hit;
        const bool hits = Physics::Raycast(c.ray, hit);
        ASSERT_EQ(hits, c.hits) << c.what;
        if (!hits) {
            continue;
        }
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
        EXPECT_EQ(hit.point, c.ray.GetPoint(c.distance)) << c.what;
        EXPECT_LT((hit.normal - c.normal.normalized()).magnitude(), 1e-4f) << c.what;
        ASSERT_NE(hit.collider, nullptr);
        EXPECT_EQ(hit.transform(), hit.collider->transform());
    }
}

TEST_F(PhysicsTest, MaxDistanceLayersAndActivityChooseWhatTakesPart) {
    auto* box = Box("box", {0, 0, 10});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(kForward, hit, 8.9f));
    EXPECT_TRUE(Physics::Raycast(kForward, hit, 9));

    box->gameObject()->SetLayer(Physics::kIgnoreRaycastLayer);
    EXPECT_FALSE(Physics::Raycast(kForward, hit)) << "\"Ignore Raycast\" is left out by default";
    EXPECT_TRUE(Physics::Raycast(kForward, hit, Mathf::Infinity, Physics::AllLayers));
    box->gameObject()->SetLayer(8);
    EXPECT_FALSE(Physics::Raycast(kForward, hit, Mathf::Infinity, 1 << 0));
    EXPECT_TRUE(Physics::Raycast(kForward, hit, Mathf::Infinity, 1 << 8));

    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(kForward, hit));
    box->SetEnabled(true);
    box->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(kForward, hit));
    box->gameObject()->SetActive(true);
    Object::Destroy(box->gameObject());
    EXPECT_FALSE(Physics::Raycast(kForward, hit)) << "pending destruction";
    engine->Step(0.016f);
    EXPECT_TRUE(Collider::All().empty());
}

TEST_F(PhysicsTest, TheFixedBufferGetsTheNearestHitsNearestFirst) {
    for (float z : {50.0f, 20.0f, 40.0f, 10.0f, 30.0f}) {
        Box("box", {0, 0, z});
    }
    std::array<RaycastHit, 3> buffer;
    auto* marker = GameObject::Create("untouched")->AddComponent<BoxCollider>();
    buffer.fill(RaycastHit{{}, {}, -1, marker});
    EXPECT_EQ(Physics::RaycastNonAlloc(kForward, std::span(buffer).first(2)), 2);
    EXPECT_FLOAT_EQ(buffer[0].distance, 9);
    EXPECT_FLOAT_EQ(buffer[1].distance, 19);
    EXPECT_EQ(buffer[2].collider, marker) << "entries past the count are left alone";

    EXPECT_EQ(Physics::RaycastNonAlloc(kForward, buffer, 25), 2);
    EXPECT_EQ(Physics::RaycastNonAlloc(kForward, buffer), 3);
    EXPECT_FLOAT_EQ(buffer[2].distance, 29);

    const auto all = Physics::RaycastAll(kForward);
    ASSERT_EQ(all.size(), 5u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_FLOAT_EQ(all[i].distance, 9 + 10 * static_cast<float>(i));
    }
}

} // namespace
