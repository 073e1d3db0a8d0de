#include "ResourcesFixture.h"
#include "engine/core/Transform.h"
#include "resources/ObjectLoadManager.h"

#include <gtest/gtest.h>

#include <set>

using namespace Zor;
using restest::ResourcesTest;

namespace {

const std::string kUnit = "Unit@units.ab";
const std::string kTower = "Tower@units.ab";

struct Delivery {
    int tag;
    engine::Ref<engine::GameObject> go;
    bool gotInstance;
    std::string assetId;
    int arg;
};

struct ObjectLoadTest : ResourcesTest {
    ObjectLoadManager* mgr = nullptr;
    engine::GameObject* root = nullptr;
    std::vector<Delivery> delivered;

    void SetUp() override {
        ResourcesTest::SetUp();
        WriteManifest({{"units.ab", {}}});
        WriteBundle("units.ab", "units", [](enginetest::BundleBuilder& b) {
            b.Json("Unit", "template", {{"name", "Unit"}, {"children", {{{"name", "Body"}}}}});
            b.Json("Tower", "template", {{"name", "Tower"}});
        });
        root = engine::GameObject::Create("pool root");
        mgr = engine::GameObject::Create("managers")->AddComponent<ObjectLoadManager>();
        mgr->root = root;
    }
    ObjectLoadCallback Record(std::function<void(engine::GameObject*)> also = {}) {
        return ObjectLoadCallback::FromFunction([this, also](const script::LuaValue& caller,
                                                             engine::GameObject* go, const std::string& id,
                                                             const script::LuaValue& arg) {
            delivered.push_back({static_cast<int>(caller.AsNumber()), go, go != nullptr, id,
                                 arg.IsNil() ? 0 : static_cast<int>(arg.AsNumber())});
            if (also) {
                also(go);
            }
        });
    }
    int Refs(const std::string& id) {
        auto t = assets().FindLoadTask(id);
        return t ? t->refCount : 0;
    }
    bool Deliveries(std::size_t n) {
        return Pump([&] { return delivered.size() >= n; });
    }
};

TEST_F(ObjectLoadTest, InstancesArriveInALaterFrameInactiveUnderRoot) {
    EXPECT_EQ(ObjectLoadManager::Instance(), mgr);
    auto* second = engine::GameObject::Create("m2")->AddComponent<ObjectLoadManager>();
    EXPECT_EQ(ObjectLoadManager::Instance(), mgr) << "the first manager stays the instance";
    (void)second;

    EXPECT_EQ(mgr->Load(kUnit, 7, Record(), 70), 1);
    EXPECT_EQ(mgr->Load(kUnit, 8, Record()), 2);
    EXPECT_TRUE(delivered.empty()) << "never from inside Load";
    ASSERT_TRUE(Deliveries(2));
    for (const auto& d : delivered) {
        ASSERT_TRUE(d.go);
        EXPECT_FALSE(d.go->activeSelf());
        EXPECT_EQ(d.go->transform()->parent(), root->transform());
        EXPECT_EQ(d.assetId, kUnit);
        EXPECT_EQ(d.go->transform()->childCount(), 1);
    }
    EXPECT_NE(delivered[0].go.get(), delivered[1].go.get());
    EXPECT_EQ(Refs(kUnit), 2) << "one reference per instance handed out";
}

TEST_F(ObjectLoadTest, HandedBackInstancesComeBackLastInFirstOut) {
    mgr->Load(kUnit, 1, Record());
    mgr->Load(kUnit, 2, Record());
    ASSERT_TRUE(Deliveries(2));
    engine::GameObject* a = delivered[0].go.get();
    engine::GameObject* b = delivered[1].go.get();
    a->SetActive(true);
    a->transform()->SetParent(nullptr);
    a->transform()->SetLocalPosition({5, 0, 0});
    mgr->Unload(kUnit, a, true);
    mgr->Unload(kUnit, b, true);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), root->transform());
    EXPECT_EQ(a->transform()->localPosition(), engine::Vector3(5, 0, 0)) << "local placement kept";
    EXPECT_EQ(Refs(kUnit), 2) << "the references moved into the pool";

    delivered.clear();
    EXPECT_EQ(mgr->Load(kUnit, 3, Record()), 3);
    EXPECT_EQ(mgr->Load(kUnit, 4, Record()), 4);
    EXPECT_TRUE(delivered.empty()) << "a pool hit is delivered in the next step too";
    engine->Step(0.016f);
    ASSERT_EQ(delivered.size(), 2u);
    std::set<engine::GameObject*> got{delivered[0].go.get(), delivered[1].go.get()};
    EXPECT_EQ(got, (std::set<engine::GameObject*>{a, b}));
    for (const auto& d : delivered) {
        EXPECT_EQ(d.go.get(), d.tag == 3 ? b : a) << "last in, first out";
    }
}

TEST_F(ObjectLoadTest, ACancelledRequestIsReleasedWhenItCompletes) {
    mgr->Load(kTower, 1, Record()); // keeps the bundle loaded meanwhile
    ASSERT_TRUE(Deliveries(1));
    const int before = Refs(kUnit);
    int serial = mgr->Load(kUnit, 2, Record());
    mgr->CancelLoad(serial);
    mgr->CancelLoad(999);
    ASSERT_TRUE(Pump([&] { return mgr->pendingCount() == 0; }));
    EXPECT_EQ(delivered.size(), 1u) << "no callback";
    EXPECT_EQ(Refs(kUnit), before);
    engine->Step(0.016f);
    EXPECT_EQ(root->transform()->childCount(), 1) << "the cancelled instance was destroyed";
}

TEST_F(ObjectLoadTest, FailuresAndDestroyedInstancesGiveTheirReferenceBack) {
    mgr->Load("Nope@units.ab", 1, Record());
    mgr->Load(kUnit, 2, Record([](engine::GameObject* go) { engine::Object::Destroy(go); }));
    ASSERT_TRUE(Deliveries(2));
    for (const auto& d : delivered) {
        EXPECT_EQ(d.gotInstance, d.tag == 2);
    }
    EXPECT_EQ(assets().FindLoadTask("Nope@units.ab"), nullptr);
    EXPECT_EQ(Refs(kUnit), 0) << "the callback destroyed its instance";

    mgr->Load(kUnit, 3, Record());
    mgr->Load(kUnit, 4, Record());
    ASSERT_TRUE(Deliveries(4));
    EXPECT_EQ(Refs(kUnit), 2);
    mgr->Unload(kUnit, nullptr, false);
    EXPECT_EQ(Refs(kUnit), 1) << "a null instance still releases one reference";
}

TEST_F(ObjectLoadTest, ClearCacheAndDeadPooledInstancesReleaseTheirReferences) {
    for (int i = 0; i < 3; ++i) {
        mgr->Load(i < 2 ? kUnit : kTower, i, Record());
    }
    ASSERT_TRUE(Deliveries(3));
    for (auto& d : delivered) {
        mgr->Unload(d.assetId, d.go.get(), true);
    }
    EXPECT_EQ(Refs(kUnit), 2);
    EXPECT_EQ(Refs(kTower), 1);

    // The unit pooled last is destroyed from outside: the next request finds it dead, gives its
    // reference back and takes the other pooled unit.
    std::vector<engine::GameObject*> units; // in the order they were pooled
    for (auto& d : delivered) {
        if (d.assetId == kUnit) {
            units.push_back(d.go.get());
        }
    }
    ASSERT_EQ(units.size(), 2u);
    engine::GameObject* other = units[0];
    engine::Object::DestroyImmediate(units[1]);
    delivered.clear();
    mgr->Load(kUnit, 9, Record());
    ASSERT_TRUE(Deliveries(1));
    EXPECT_EQ(delivered[0].go.get(), other);
    EXPECT_EQ(mgr->pooledCount(kUnit), 0);
    EXPECT_EQ(Refs(kUnit), 1) << "the handed-out one only";
    mgr->Unload(kUnit, other, true);

    // Destroyed after a request took it from the pool, before the request is delivered: a fresh
    // instance comes, and the dead one's reference is given back.
    delivered.clear();
    mgr->Load(kUnit, 10, Record());
    engine::Object::DestroyImmediate(other);
    ASSERT_TRUE(Deliveries(1));
    ASSERT_TRUE(delivered[0].go) << "a fresh instance";
    EXPECT_EQ(Refs(kUnit), 1) << "the fresh instance only";
    mgr->Unload(kUnit, delivered[0].go.get(), true);

    mgr->ClearCache();
    EXPECT_EQ(Refs(kUnit), 0);
    EXPECT_EQ(Refs(kTower), 0);
    EXPECT_EQ(mgr->pooledCount(kUnit), 0);
}

} // namespace
