#include "WorldFixture.h"
#include "world/CullingBehaviour.h"
#include "world/CullingObject.h"

#include <gtest/gtest.h>

using namespace Zor;
using engine::Vector3;

namespace {

// A proxy that writes what it hears into a shared journal; `react` runs inside its reactions.
struct Probe final : ICulling {
    Probe(std::string name_, Vector3 pos_, std::vector<std::string>& journal_, float radius_ = 1)
        : name(std::move(name_)), pos(pos_), radius(radius_), journal(journal_) {}
    int GetCullingIndex() const override { return index; }
    void SetCullingIndex(int i) override { index = i; }
    Vector3 GetPosition() const override { return pos; }
    float GetRadius() const override { return radius; }
    void OnVisible(const engine::CullingGroupEvent& e) override { Hear("visible", e); }
    void OnInvisible(const engine::CullingGroupEvent& e) override { Hear("invisible", e); }
    void OnDistanceChanged(const engine::CullingGroupEvent& e) override {
        Hear("band " + std::to_string(e.previousDistance) + ">" + std::to_string(e.currentDistance), e);
    }
    void Hear(const std::string& what, const engine::CullingGroupEvent& e) {
        journal.push_back(name + " " + what);
        if (react) {
            react(what, e);
        }
    }

    std::string name;
    Vector3 pos;
    float radius;
    int index = -1;
    std::vector<std::string>& journal;
    std::function<void(const std::string&, const engine::CullingGroupEvent&)> react;
};

using Lines = std::vector<std::string>;

struct CullingManagerTest : worldtest::WorldTest {
    Lines journal;
    Lines Frame() {
        journal.clear();
        engine->Step(0.016f);
        return journal;
    }
};

TEST_F(CullingManagerTest, AMovingCameraBringsVisibilityAndBandEventsInIndexOrder) {
    Probe a("a", {0, 0, 30}, journal), b("b", {0, 0, 130}, journal), c("c", {40, 0, 30}, journal);
    for (Probe* p : {&a, &b, &c}) {
        ASSERT_TRUE(culling->AddCullingProxy(*p));
    }
    EXPECT_EQ(Frame(), (Lines{"a visible", "b visible", "b band 0>2"}));
    EXPECT_EQ(Frame(), Lines{});
    EXPECT_TRUE(culling->IsVisible(a.index));
    EXPECT_FALSE(culling->IsVisible(c.index));
    EXPECT_EQ(culling->GetDistance(b.index), 2);

    MoveCamera({40, 0, 0});
    EXPECT_EQ(Frame(), (Lines{"a invisible", "c visible"}));
    MoveCamera({0, 0, -280});
    EXPECT_EQ(Frame(), (Lines{"a visible", "a band 0>4", "b band 2>4", "c band 0>4"}));
    MoveCamera({0, 0, 2000});
    EXPECT_EQ(Frame(),
              (Lines{"a invisible", "a band 4>5", "b invisible", "b band 4>5", "c invisible", "c band 4>5"}));
}

TEST_F(CullingManagerTest, RemovalMovesTheLastProxyIntoTheHole) {
    Probe a("a", {0, 0, 30}, journal), b("b", {0, 0, 40}, journal), c("c", {0, 0, -30}, journal);
    for (Probe* p : {&a, &b, &c}) {
        culling->AddCullingProxy(*p);
    }
    Frame();
    ASSERT_TRUE(culling->RemoveCullingProxy(a));
    EXPECT_EQ(culling->curSphereCount(), 2);
    EXPECT_EQ(c.index, 0) << "the last proxy takes the freed index";
    EXPECT_EQ(culling->ProxyAt(0), &c);
    EXPECT_EQ(culling->ProxyAt(1), &b);
    EXPECT_EQ(culling->BoundSphere(0).position, Vector3(0, 0, -30));
    EXPECT_EQ(a.index, 0) << "the removed proxy's own index is its StopCulling's business";
    EXPECT_EQ(Frame(), Lines{}) << "the moved sphere kept its state";

    camera->transform()->SetRotation(engine::Quaternion::Euler(0, 180, 0));
    EXPECT_EQ(Frame(), (Lines{"c visible", "b invisible"})) << "events reach the proxy now at each index";

    ASSERT_TRUE(culling->RemoveCullingProxy(b));
    EXPECT_EQ(culling->curSphereCount(), 1) << "removing the last one only shrinks the count";
    EXPECT_EQ(culling->ProxyAt(0), &c);
}

TEST_F(CullingManagerTest, CallbacksMayAddAndRemoveProxies) {
    Probe a("a", {0, 0, 30}, journal), b("b", {0, 0, 40}, journal), c("c", {0, 0, 50}, journal),
        d("d", {0, 0, 60}, journal);
    culling->AddCullingProxy(a);
    culling->AddCullingProxy(b);
    culling->AddCullingProxy(c);
    a.react = [&](const std::string& what, const engine::CullingGroupEvent&) {
        if (what == "visible") {
            culling->RemoveCullingProxy(b); // c moves into b's slot, ahead of the pass
            culling->AddCullingProxy(d);    // appended: seen in the same pass
        }
    };
    EXPECT_EQ(Frame(), (Lines{"a visible", "c visible", "d visible", "d band 0>1"}));
    EXPECT_EQ(culling->ProxyAt(1), &c);
    EXPECT_EQ(culling->ProxyAt(2), &d);
    EXPECT_EQ(Frame(), Lines{});
}

TEST_F(CullingManagerTest, AProxyRemovedDuringDispatchHearsNoMoreAndItsSuccessorNothing) {
    Probe a("a", {0, 0, 30}, journal), z("z", {0, 0, 20}, journal);
    culling->AddCullingProxy(a);
    culling->AddCullingProxy(z);
    Frame();
    // a becomes invisible and changes band in one event; its first reaction removes it, and z takes
    // its slot: the band change is neither a's any more nor z's.
    a.pos = {0, 0, -80};
    culling->UpdateBoundSphere(a.index, a.pos, a.radius);
    a.react = [&](const std::string& what, const engine::CullingGroupEvent&) {
        if (what == "invisible") {
            culling->RemoveCullingProxy(a);
        }
    };
    EXPECT_EQ(Frame(), Lines{"a invisible"});
    EXPECT_EQ(culling->ProxyAt(0), &z);
}

TEST_F(CullingManagerTest, AddingBeyondTheCapacityIsRefused) {
    auto* small = MakeCullingManager(1);
    std::vector<std::unique_ptr<Probe>> probes;
    for (int i = 0; i < CullingManager::MAX_SPHERE_COUNT; ++i) {
        probes.push_back(std::make_unique<Probe>("p", Vector3(0, 0, 10), journal));
        ASSERT_TRUE(small->AddCullingProxy(*probes.back()));
    }
    Probe extra("extra", {0, 0, 10}, journal);
    engine::LogCapture log;
    EXPECT_FALSE(small->AddCullingProxy(extra));
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "AddCullingProxy: no room for more proxies!!capacity = 1024"));
    EXPECT_EQ(extra.index, -1);
    EXPECT_EQ(small->curSphereCount(), 1024);
    EXPECT_EQ(small->ProxyAt(1023), probes.back().get());
}

TEST_F(CullingManagerTest, StartingARegisteredProxyAgainDoesNothing) {
    auto* go = engine::GameObject::Create("unit");
    go->transform()->SetPosition({0, 0, 30});
    auto* behaviour = go->AddComponent<CullingBehaviour>();
    behaviour->StartCulling();
    behaviour->StartCulling();
    EXPECT_EQ(culling->curSphereCount(), 1) << "one sphere, not an orphan second one";
    engine::LogCapture log;
    EXPECT_FALSE(culling->AddCullingProxy(*behaviour));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "AddCullingProxy: proxy already added!!index = 0"));
    behaviour->StopCulling();
    EXPECT_EQ(culling->curSphereCount(), 0);
    EXPECT_EQ(behaviour->GetCullingIndex(), -1);
    engine::Object::DestroyImmediate(go);
    Frame(); // nothing left that could call into the destroyed proxy
}

TEST_F(CullingManagerTest, RemovalChecksTheIndexBelongsToThatProxyAndItsManager) {
    Probe a("a", {0, 0, 30}, journal), b("b", {0, 0, 40}, journal);
    culling->AddCullingProxy(a);
    culling->AddCullingProxy(b);
    ASSERT_TRUE(culling->RemoveCullingProxy(a));
    engine::LogCapture log;
    EXPECT_FALSE(culling->RemoveCullingProxy(a)) << "a still reports index 0, which is b's now";
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "RemoveCullingProxy: no such proxy!!index = 0"));
    EXPECT_EQ(culling->ProxyAt(0), &b);
    EXPECT_EQ(culling->curSphereCount(), 1);

    // A behaviour registered with a manager that went away is not removed from the next one.
    auto* unit = engine::GameObject::Create("unit")->AddComponent<CullingBehaviour>();
    unit->StartCulling();
    EXPECT_EQ(unit->GetCullingIndex(), 1);
    engine::Object::DestroyImmediate(culling->gameObject());
    auto* next = MakeCullingManager(1);
    Probe c("c", {0, 0, 30}, journal), d("d", {0, 0, 30}, journal);
    next->AddCullingProxy(c);
    next->AddCullingProxy(d);
    unit->StopCulling();
    EXPECT_EQ(next->curSphereCount(), 2) << "its stale index 1 names d in the new manager";
    EXPECT_EQ(next->ProxyAt(1), &d);
    unit->StartCulling();
    EXPECT_EQ(next->ProxyAt(2), unit) << "it registers with the live manager anew";
}

TEST_F(CullingManagerTest, QueriesOutsideTheLiveSpheresAnswerFalseAndMinusOne) {
    Probe a("a", {0, 0, 30}, journal);
    culling->AddCullingProxy(a);
    Frame();
    EXPECT_TRUE(culling->IsVisible(0));
    for (int index : {-1, 1, 65535, 65536, 1 << 30}) {
        EXPECT_FALSE(culling->IsVisible(index)) << index;
        EXPECT_EQ(culling->GetDistance(index), -1) << index;
    }
    culling->UpdateBoundSphere(1, {0, 0, 0}, 5);
    culling->UpdateBoundSphere(-1, {0, 0, 0}, 5);
    EXPECT_EQ(culling->BoundSphere(1).radius, 0) << "out of range: nothing written";
}

TEST_F(CullingManagerTest, AnInvalidDistanceLevelIsRefusedBeforeItIsStored) {
    EXPECT_EQ(culling->GetBoundingDistanceLevel(), 2);
    EXPECT_EQ(culling->cullingGroup()->boundingDistances().front(), 50);
    culling->SetBoundingDistanceLevel(0);
    EXPECT_EQ(culling->cullingGroup()->boundingDistances().front(), 25);
    for (int level : {5, -1}) {
        EXPECT_THROW(culling->SetBoundingDistanceLevel(level), std::out_of_range);
        EXPECT_EQ(culling->GetBoundingDistanceLevel(), 0) << level;
        EXPECT_EQ(culling->cullingGroup()->boundingDistances().front(), 25) << level;
    }
    culling->SetBoundingDistanceLevel(4);
    EXPECT_EQ(culling->cullingGroup()->boundingDistances(), (std::vector<float>{100, 200, 250, 400, 1000}));
}

TEST_F(CullingManagerTest, DynamicBehavioursRewriteTheirSphereEveryFrame) {
    auto* moving = engine::GameObject::Create("moving");
    auto* dynamic = moving->AddComponent<CullingBehaviour>();
    dynamic->_dynamic = true;
    dynamic->_radius = 2;
    auto* still = engine::GameObject::Create("still")->AddComponent<CullingBehaviour>();
    dynamic->StartCulling();
    still->StartCulling();
    int visible = 0, invisible = 0;
    dynamic->onVisibleCallback = CullingBehaviour::OnVisibleCallback::FromFunction([&] { ++visible; });
    dynamic->onInvisibleCallback = CullingBehaviour::OnInvisibleCallback::FromFunction([&] { ++invisible; });
    moving->transform()->SetPosition({0, 0, 30});
    still->transform()->SetPosition({0, 0, 30});
    Frames(2);
    EXPECT_EQ(culling->BoundSphere(dynamic->GetCullingIndex()).position, Vector3(0, 0, 30));
    EXPECT_EQ(culling->BoundSphere(dynamic->GetCullingIndex()).radius, 2);
    EXPECT_EQ(culling->BoundSphere(still->GetCullingIndex()).position, Vector3(0, 0, 0));
    EXPECT_EQ(visible, 1);
    moving->transform()->SetPosition({0, 0, -30});
    Frames(1);
    EXPECT_EQ(invisible, 1);
}

TEST_F(CullingManagerTest, ADisabledManagerRaisesNothing) {
    Probe a("a", {0, 0, 30}, journal);
    culling->AddCullingProxy(a);
    culling->SetEnabled(false);
    EXPECT_EQ(Frame(), Lines{});
    culling->SetEnabled(true);
    EXPECT_EQ(Frame(), Lines{"a visible"});
}

TEST_F(CullingManagerTest, ProxiesThatGoAwayLeaveTheManager) {
    auto* go = engine::GameObject::Create("unit");
    auto* behaviour = go->AddComponent<CullingBehaviour>();
    behaviour->StartCulling();
    behaviour->SetCullingIndex(7); // a script may write it; the manager still knows its proxy
    {
        CullingObject object({0, 0, 30}, 1, 42);
        object.StartCulling();
        EXPECT_EQ(culling->curSphereCount(), 2);
    }
    EXPECT_EQ(culling->curSphereCount(), 1);
    engine::Object::DestroyImmediate(go);
    EXPECT_EQ(culling->curSphereCount(), 0);
    Frame();
}

} // namespace
