// IsPointerOverGameObject per pointer id, answered for the current frame before Update runs.
#include "EventHelpers.h"

namespace {

using namespace engine;

// Records, in its Update, what the event system answers for its pointer id.
class OverProbe : public Behaviour {
    ZOR_OBJECT(OverProbe, Behaviour, "Test.OverProbe")
public:
    int pointerId = -1;
    std::vector<bool> answers;
    void Update() override {
        EventSystem* es = EventSystem::current();
        answers.push_back(es && es->IsPointerOverGameObject(pointerId));
    }
};

struct PointerOverTest : uitest::EventTest {};

TEST_F(PointerOverTest, TheMouseIsOverTheUiInThePressFrame) {
    Area("panel", Rect(0, 0, 100, 100));
    auto* probe = GameObject::Create("probe")->AddComponent<OverProbe>();
    Input::MoveMouse({500, 500});
    Frame();
    Input::MoveMouse({50, 50});
    Input::PressMouseButton(0);
    Frame();
    Input::MoveMouse({500, 500});
    Frame();
    EXPECT_EQ(probe->answers, (std::vector<bool>{false, true, false}));
    Input::MoveMouse({50, 50});
    Frame();
    for (int id : {-1, -2, -3}) {
        EXPECT_TRUE(es->IsPointerOverGameObject(id)) << id << ": the mouse buttons share the raycast";
    }
    EXPECT_FALSE(es->IsPointerOverGameObject(0)) << "an unknown id";
    EXPECT_FALSE(es->IsPointerOverGameObject(42));
}

TEST_F(PointerOverTest, ATouchIsOverTheUiInItsBeganFrameAndUntilTheNextFrame) {
    Area("panel", Rect(0, 0, 100, 100));
    auto* probe = GameObject::Create("probe")->AddComponent<OverProbe>();
    probe->pointerId = 4;
    Frame();
    Input::BeginTouch(4, {50, 50});
    Input::BeginTouch(5, {500, 500});
    Frame();
    EXPECT_TRUE(es->IsPointerOverGameObject(4));
    EXPECT_FALSE(es->IsPointerOverGameObject(5));
    EXPECT_FALSE(es->IsPointerOverGameObject(-1)) << "the mouse is not processed while touching";
    Input::EndTouch(4);
    Frame();
    EXPECT_TRUE(es->IsPointerOverGameObject(4)) << "the ending frame still answers";
    EXPECT_FALSE(es->GetPointerData(4));
    Frame();
    EXPECT_FALSE(es->IsPointerOverGameObject(4));
    EXPECT_EQ(probe->answers, (std::vector<bool>{false, true, true, false}));
}

TEST_F(PointerOverTest, ADisabledRaycasterHitsNothing) {
    Area("panel", Rect(0, 0, 100, 100));
    MoveTo({50, 50});
    EXPECT_TRUE(es->IsPointerOverGameObject());
    raycaster->SetEnabled(false);
    Frame();
    EXPECT_FALSE(es->IsPointerOverGameObject());
    EXPECT_TRUE(BaseRaycaster::All().empty());
}

} // namespace
