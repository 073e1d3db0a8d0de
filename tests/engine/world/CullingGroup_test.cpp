#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/world/CullingGroup.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::string Text(const CullingGroupEvent& e) {
    std::string s = std::to_string(e.index);
    if (e.hasBecomeVisible()) {
        s += "+";
    }
    if (e.hasBecomeInvisible()) {
        s += "-";
    }
    if (e.currentDistance != e.previousDistance) {
        s += " " + std::to_string(e.previousDistance) + ">" + std::to_string(e.currentDistance);
    }
    return s;
}

struct CullingGroupTest : enginetest::EngineTest {
    std::array<BoundingSphere, 16> spheres{};
    CullingGroup group;
    Camera* camera = nullptr;
    std::vector<std::string> events;
    std::function<void(const CullingGroupEvent&)> also;

    void SetUp() override {
        EngineTest::SetUp();
        camera = GameObject::Create("camera")->AddComponent<Camera>(); // at the origin, looking along +z
        group.SetTargetCamera(camera);
        group.SetBoundingSpheres(spheres);
        const float bands[] = {50, 100, 150, 300, 1000};
        group.SetBoundingDistances(bands);
        group.SetStateChangedHandler([this](const CullingGroupEvent& e) {
            events.push_back(Text(e));
            if (also) {
                also(e);
            }
        });
    }
    void Spheres(std::initializer_list<BoundingSphere> list) {
        int i = 0;
        for (const auto& s : list) {
            spheres[static_cast<std::size_t>(i++)] = s;
        }
        group.SetBoundingSphereCount(i);
    }
    std::vector<std::string> Frame() {
        events.clear();
        engine->Step(0.016f);
        return events;
    }
};

using Events = std::vector<std::string>;

TEST_F(CullingGroupTest, BandsCountTheBoundariesAtOrBelowTheDistanceToTheSurface) {
    group.SetDistanceReferencePoint(Vector3::zero);
    struct Case {
        const char* what;
        BoundingSphere sphere;
        int band;
    };
    const Case cases[] = {
        {"centre just short of the first boundary", {{0, 0, 49.9f}, 0}, 0},
        {"centre at the first boundary", {{0, 0, 50}, 0}, 1},
        {"surface at the first boundary", {{0, 0, 60}, 10}, 1},
        {"surface just short of it", {{0, 0, 59.9f}, 10}, 0},
        {"between the third and fourth", {{0, 200, 0}, 0}, 3},
        {"beyond the last", {{0, 0, -2000}, 0}, 5},
        {"the reference point inside the sphere", {{0, 0, 20}, 30}, 0},
    };
    int i = 0;
    for (const Case& c : cases) {
        spheres[static_cast<std::size_t>(i++)] = c.sphere;
    }
    group.SetBoundingSphereCount(i);
    Frame();
    for (i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        EXPECT_EQ(group.GetDistance(i), cases[i].band) << cases[i].what;
    }
    EXPECT_EQ(group.GetDistance(i), -1) << "outside the live spheres";
    EXPECT_FALSE(group.IsVisible(-1));
}

TEST_F(CullingGroupTest, EventsComeOnlyForChangesInIndexOrder) {
    Spheres({{{0, 0, 10}, 1}, {{0, 0, -10}, 1}, {{0, 0, 120}, 1}, {{5, 0, 20}, 1}});
    EXPECT_EQ(Frame(), (Events{"0+", "2+ 0>2", "3+"})) << "new spheres start invisible in band 0";
    EXPECT_EQ(Frame(), Events{}) << "nothing changed";
    EXPECT_TRUE(group.IsVisible(0));
    EXPECT_FALSE(group.IsVisible(1));

    camera->transform()->SetRotation(Quaternion::Euler(0, 180, 0)); // now looking along -z
    EXPECT_EQ(Frame(), (Events{"0-", "1+", "2-", "3-"}));

    group.SetEnabled(false);
    camera->transform()->SetRotation(Quaternion::identity);
    EXPECT_EQ(Frame(), Events{}) << "a disabled group is not evaluated";
    group.SetEnabled(true);
    EXPECT_EQ(Frame(), (Events{"0+", "1-", "2+", "3+"}));
}

TEST_F(CullingGroupTest, TheFrustumIsTheCamerasOwnLens) {
    // Ahead at 20; beside the view at depth 2 (a 60 degree view is 1.15 high there); 4 up and 10
    // ahead; 200 ahead.
    Spheres({{{0, 0, 20}, 0.1f}, {{0, 3, 2}, 0.1f}, {{0, 4, 10}, 0.1f}, {{0, 0, 200}, 0.1f}});
    struct Case {
        const char* lens;
        std::function<void(Camera&)> set;
        std::vector<bool> visible;
    };
    const Case cases[] = {
        {"the default lens", [](Camera&) {}, {true, false, true, true}},
        {"a narrow view", [](Camera& c) { c.fieldOfView = 20; }, {true, false, false, true}},
        {"a near far plane", [](Camera& c) { c.farClipPlane = 100; }, {true, false, true, false}},
        {"orthographic, 5 high either way",
         [](Camera& c) { c.orthographic = true; },
         {true, true, true, true}},
        {"orthographic, 2 high",
         [](Camera& c) {
             c.orthographic = true;
             c.orthographicSize = 2;
         },
         {true, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lens);
        camera->fieldOfView = 60;
        camera->farClipPlane = 1000;
        camera->orthographic = false;
        camera->orthographicSize = 5;
        c.set(*camera);
        Frame();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(group.IsVisible(i), c.visible[static_cast<std::size_t>(i)]) << "sphere " << i;
        }
    }
}

TEST_F(CullingGroupTest, DistancesAreMeasuredFromTheReferencePoint) {
    Spheres({{{0, 0, 10}, 0}});
    EXPECT_EQ(Frame(), Events{"0+"}) << "from the camera by default";
    auto* anchor = GameObject::Create("anchor");
    anchor->transform()->SetPosition({0, 0, 170});
    group.SetDistanceReferencePoint(anchor->transform());
    EXPECT_EQ(Frame(), Events{"0 0>3"});
    anchor->transform()->SetPosition({0, 0, 60});
    EXPECT_EQ(Frame(), Events{"0 3>1"}) << "the reference object is read at every evaluation";
    Object::DestroyImmediate(anchor);
    EXPECT_EQ(Frame(), Events{"0 1>0"}) << "a destroyed reference object falls back to the camera";
}

TEST_F(CullingGroupTest, EraseSwapBackMovesTheLastSphereWithItsState) {
    Spheres({{{0, 0, 10}, 1}, {{0, 0, -10}, 1}, {{0, 0, 20}, 1}});
    Frame();
    group.EraseSwapBack(0);
    EXPECT_EQ(group.boundingSphereCount(), 2);
    EXPECT_EQ(spheres[0].position, Vector3(0, 0, 20));
    EXPECT_TRUE(group.IsVisible(0)) << "the moved sphere kept its state";
    EXPECT_EQ(Frame(), Events{}) << "so the move raises nothing";

    group.EraseSwapBack(5);
    EXPECT_EQ(group.boundingSphereCount(), 2) << "an index outside the live spheres does nothing";
    group.SetBoundingSphereCount(3); // slot 2 is live again: it starts afresh
    spheres[2] = {{0, 0, 30}, 1};
    EXPECT_EQ(Frame(), Events{"2+"});
}

TEST_F(CullingGroupTest, TheHandlerMayAddAndEraseSpheres) {
    Spheres({{{0, 0, 10}, 1}, {{0, 0, 11}, 1}, {{0, 0, 12}, 1}, {{0, 0, 13}, 1}});
    also = [this](const CullingGroupEvent& e) {
        if (e.index == 0) {
            spheres[4] = {{0, 0, 14}, 1}; // added: visited in this pass
            group.SetBoundingSphereCount(5);
            group.EraseSwapBack(1); // sphere 4 moves to 1, ahead of the pass: visited in it
        }
        if (e.index == 2) {
            group.EraseSwapBack(0); // sphere 3 moves to 0, behind the pass: next frame
        }
    };
    EXPECT_EQ(Frame(), (Events{"0+", "1+", "2+"}));
    EXPECT_EQ(spheres[0].position, Vector3(0, 0, 13));
    also = nullptr;
    EXPECT_EQ(Frame(), Events{"0+"}) << "the sphere moved behind the pass is seen one frame later";
    EXPECT_EQ(Frame(), Events{});
}

TEST_F(CullingGroupTest, EvaluationRunsAfterLateUpdate) {
    struct Mover : Behaviour {
        ZOR_OBJECT(Mover, Behaviour, "Test.Mover")
    public:
        std::array<BoundingSphere, 16>* spheres = nullptr;
        CullingGroup* group = nullptr;
        bool visibleInUpdate = true;
        void Update() override { visibleInUpdate = group->IsVisible(0); }
        void LateUpdate() override { (*spheres)[0] = {{0, 0, 10}, 1}; }
    };
    Spheres({{{0, 0, -10}, 1}});
    auto* mover = GameObject::Create("mover")->AddComponent<Mover>();
    mover->spheres = &spheres;
    mover->group = &group;
    EXPECT_EQ(Frame(), Events{"0+"}) << "a sphere moved in LateUpdate is evaluated in the same frame";
    EXPECT_FALSE(mover->visibleInUpdate) << "Update still saw the last frame's state";
}

TEST_F(CullingGroupTest, DisposingInTheHandlerEndsThePassAndALostCameraSeesNothing) {
    Spheres({{{0, 0, 10}, 1}, {{0, 0, 20}, 1}});
    also = [this](const CullingGroupEvent&) {
        group.Dispose();
    };
    EXPECT_EQ(Frame(), Events{"0+"});
    EXPECT_TRUE(group.disposed());
    EXPECT_EQ(Frame(), Events{});

    CullingGroup other;
    std::vector<int> seen;
    other.SetTargetCamera(camera);
    other.SetBoundingSpheres(spheres);
    other.SetBoundingSphereCount(1);
    other.SetStateChangedHandler([&](const CullingGroupEvent& e) { seen.push_back(e.isVisible ? 1 : 0); });
    Frame();
    Object::DestroyImmediate(camera->gameObject());
    Frame();
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
}

TEST_F(CullingGroupTest, AThrowingHandlerIsLoggedAndThePassGoesOn) {
    Spheres({{{0, 0, 10}, 1}, {{0, 0, 20}, 1}});
    also = [](const CullingGroupEvent& e) {
        if (e.index == 0) {
            throw std::runtime_error("boom");
        }
    };
    LogCapture log;
    EXPECT_EQ(Frame(), (Events{"0+", "1+"}));
    EXPECT_TRUE(log.Contains(LogType::Exception, "boom"));
}

} // namespace
