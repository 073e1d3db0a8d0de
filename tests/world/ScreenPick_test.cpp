// Screen picking with replayed touches and mouse clicks: the press callbacks, the travel limits,
// the nearest collider's listener, and presses over the UI. The camera sits at the origin looking
// along +z over a 1000 x 500 screen; the screen's centre looks straight down the z axis.
#include "MapCameraFixture.h"
#include "UiPanel.h"
#include "engine/core/Log.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Physics.h"
#include "world/ScreenPickListener.h"
#include "world/ScreenPickManager.h"

#include <string>
#include <vector>

namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;
using Zor::ScreenPickListener;
using Zor::ScreenPickManager;

constexpr Vector2 kCentre{500, 250};

struct ScreenPickTest : worldtest::MapCameraTest {
    ScreenPickManager* picker = nullptr;
    std::vector<std::string> heard; // "begin (x, y)", "click ...", "end ...", "<name> picked (x, y, z)"

    void SetUp() override {
        MapCameraTest::SetUp();
        engine::Object::DestroyImmediate(controller); // a plain camera here
        controller = nullptr;
        picker = eye->AddComponent<ScreenPickManager>();
        picker->onClickScreenBeginCallback = ScreenPickManager::OnClickScreenBeginCallback::FromFunction(
            [this](const Vector2& p) { heard.push_back(fmt::format("begin {}", p)); });
        picker->onClickScreenCallback = ScreenPickManager::OnClickScreenCallback::FromFunction(
            [this](const Vector2& p) { heard.push_back(fmt::format("click {}", p)); });
        picker->onClickScreenEndCallback = ScreenPickManager::OnClickScreenEndCallback::FromFunction(
            [this](const Vector2& p) { heard.push_back(fmt::format("end {}", p)); });
    }

    // A 20 x 20 x 2 wall across the view, its front face at depth z - 1; with a listener when named.
    engine::GameObject* Wall(const std::string& name, float z, bool pickable = true) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition({0, 0, z});
        go->AddComponent<engine::BoxCollider>()->size = {20, 20, 2};
        if (pickable) {
            go->AddComponent<ScreenPickListener>()->onPickCallback =
                ScreenPickListener::OnPickCallback::FromFunction([this, name](const Vector3& p) {
                    heard.push_back(fmt::format("{} picked {}", name, p));
                });
        }
        return go;
    }
    void Tap(const Vector2& from, const Vector2& to) {
        Input::BeginTouch(0, from);
        Frame();
        if (!(from == to)) {
            Input::MoveTouch(0, to);
            Frame();
        }
        Input::EndTouch(0);
        Frame();
        Frame();
    }
    void Click(const Vector2& at) {
        Input::MoveMouse(at);
        Input::PressMouseButton(0);
        Frame();
        Input::ReleaseMouseButton(0);
        Frame();
    }
    std::vector<std::string> Picks() const {
        std::vector<std::string> picks;
        for (const std::string& h : heard) {
            if (h.find(" picked ") != std::string::npos) {
                picks.push_back(h);
            }
        }
        return picks;
    }
};

TEST_F(ScreenPickTest, ATapCallsTheNearestCollidersListenerWithTheHitPoint) {
    Wall("Far", 20);
    Wall("Near", 10);
    Wall("Ignored", 5)->SetLayer(engine::Physics::kIgnoreRaycastLayer);
    engine::LogCapture log;
    Tap(kCentre, kCentre);
    EXPECT_EQ(heard, (std::vector<std::string>{"begin (500.0, 250.0)", "click (500.0, 250.0)",
                                               "end (500.0, 250.0)", "Near picked (0.0, 0.0, 9.0)"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Near:OnPick:(0.0, 0.0, 9.0)"));
}

TEST_F(ScreenPickTest, OnlyTheNearestColliderCounts) {
    Wall("Far", 20);
    Wall("Plain", 10, false);
    Click(kCentre);
    EXPECT_TRUE(Picks().empty()) << "the nearest object has no listener: the farther one is not tried";
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(ScreenPickTest, APickSortsOnlyTheHitsOfThisCast) {
    auto* a = Wall("A", 10);
    auto* b = Wall("B", 20);
    Wall("C", 30);
    Click(kCentre);
    a->SetActive(false);
    b->SetActive(false);
    Click(kCentre);
    EXPECT_EQ(Picks(), (std::vector<std::string>{"A picked (0.0, 0.0, 9.0)", "C picked (0.0, 0.0, 29.0)"}));
}

TEST_F(ScreenPickTest, ATouchPicksWhenItTravelsAtMostOneHundredPixels) {
    Wall("Wall", 10);
    struct Case {
        Vector2 to;
        bool picks;
    };
    const Case cases[] = {
        {{600, 250}, true}, {{601, 250}, false}, {{560, 330}, true}, {{400, 150}, false}, {{500, 150}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("to {}", c.to));
        heard.clear();
        Tap(kCentre, c.to);
        ASSERT_EQ(heard.size(), c.picks ? 4u : 3u) << "begin, click and end in any case";
        EXPECT_EQ(heard[1], fmt::format("click {}", c.to)) << "at the release point";
    }
}

TEST_F(ScreenPickTest, ACancelledTouchRaisesOnlyItsBeginning) {
    Wall("Wall", 10);
    Input::BeginTouch(0, kCentre);
    Frame();
    Input::CancelTouch(0);
    Frame();
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"begin (500.0, 250.0)"}));
}

TEST_F(ScreenPickTest, TheMouseMustNotMoveMoreThanTenPixelsInAnyHeldFrame) {
    Wall("Wall", 10);
    struct Case {
        const char* name;
        std::vector<Vector2> held; // where the pointer is in each held frame
        bool picks;
    };
    const Case cases[] = {
        {"still", {{500, 250}, {500, 250}}, true},
        {"10 pixels a frame, 30 in all", {{510, 250}, {520, 250}, {530, 250}}, true},
        {"11 pixels in one frame", {{500, 250}, {500, 261}}, false},
        {"back where it started", {{489, 250}, {500, 250}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        Input::MoveMouse({0, 0});
        Frame();
        Input::MoveMouse(kCentre); // the move that brings the pointer there does not count
        Input::PressMouseButton(0);
        Frame();
        for (const Vector2& p : c.held) {
            Input::MoveMouse(p);
            Frame();
        }
        Input::ReleaseMouseButton(0);
        Frame();
        EXPECT_EQ(Picks().size(), c.picks ? 1u : 0u);
        EXPECT_EQ(heard.size(), c.picks ? 4u : 3u);
    }
}

TEST_F(ScreenPickTest, APressOverTheUiRaisesItsCallbacksButPicksNothing) {
    Wall("Wall", 10);
    worldtest::UiPanel::Make({0, 0, 200, 200});
    Tap({100, 100}, {100, 100});
    Click({150, 150});
    EXPECT_EQ(heard.size(), 6u);
    EXPECT_TRUE(Picks().empty());
    Tap({300, 300}, {300, 300});
    EXPECT_EQ(Picks().size(), 1u) << "a tap beside the panel picks";
}

TEST_F(ScreenPickTest, AReleaseWhosePressWentUnseenDoesNotPick) {
    Wall("Wall", 10);
    Tap(kCentre, kCentre);
    ASSERT_EQ(Picks().size(), 1u);
    picker->SetEnabled(false);
    Input::BeginTouch(0, kCentre);
    Frame();
    picker->SetEnabled(true);
    Input::EndTouch(0);
    Frame();
    EXPECT_EQ(Picks().size(), 1u)
        << "the release hears its callbacks, but the earlier press does not carry over";
    EXPECT_EQ(heard.back(), "end (500.0, 250.0)");
}

TEST_F(ScreenPickTest, TheManagerCastsThroughTheCameraItIsGiven) {
    Wall("Wall", 10);
    auto* elsewhere = engine::GameObject::Create("Picker")->AddComponent<ScreenPickManager>();
    EXPECT_EQ(elsewhere->mainCamera(), nullptr);
    elsewhere->_mainCamera = camera;
    picker->SetEnabled(false);
    elsewhere->onClickScreenCallback = picker->onClickScreenCallback;
    Click(kCentre);
    EXPECT_EQ(heard, (std::vector<std::string>{"click (500.0, 250.0)", "Wall picked (0.0, 0.0, 9.0)"}));
}

TEST_F(ScreenPickTest, TheRayFollowsTheCamerasLens) {
    // A small post 5 to the right, 10 ahead: three quarters across the screen an orthographic view
    // (5 high, 10 wide either way) sees it straight ahead of that point, a 60 degree view passes
    // beside it (5.6 to the right at its face).
    auto* post = engine::GameObject::Create("Post");
    post->transform()->SetPosition({5, 0, 10});
    post->AddComponent<engine::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
    post->AddComponent<ScreenPickListener>()->onPickCallback =
        ScreenPickListener::OnPickCallback::FromFunction(
            [this](const Vector3& p) { heard.push_back(fmt::format("Post picked {}", p)); });
    Click({750, 250});
    EXPECT_TRUE(Picks().empty()) << "the perspective ray misses the post";
    camera->orthographic = true;
    Click({750, 250});
    EXPECT_EQ(Picks(), (std::vector<std::string>{"Post picked (5.0, 0.0, 9.8)"}));
}

TEST_F(ScreenPickTest, HitsAreOrderedByDistance) {
    engine::RaycastHit nearer, farther;
    nearer.distance = 1;
    farther.distance = 2;
    EXPECT_EQ(ScreenPickManager::Compare(nearer, farther), -1);
    EXPECT_EQ(ScreenPickManager::Compare(farther, nearer), 1);
    EXPECT_EQ(ScreenPickManager::Compare(nearer, nearer), 0);
}

} // namespace
