// The order of EventSystem::RaycastAll over several raycasters: canvas draw rank first (later in
// the draw order is in front), then depth in the canvas, then the order of discovery.
#include "EventHelpers.h"

namespace {

using namespace engine;
using uitest::RectRaycaster;

struct RaycastOrderTest : uitest::EventTest {};

TEST_F(RaycastOrderTest, ResultsComeFrontToBackByDrawRankThenDepthThenDiscovery) {
    auto* second = GameObject::Create("second")->AddComponent<RectRaycaster>();
    const Rect all(0, 0, 100, 100);
    auto* back = GameObject::Create("back");
    auto* front = GameObject::Create("front");
    auto* overlay = GameObject::Create("overlay");
    auto* tieA = GameObject::Create("tieA");
    auto* tieB = GameObject::Create("tieB");
    auto* undrawn = GameObject::Create("undrawn");
    raycaster->Add(back, all, 0, 1).Add(front, all, 5, 1).Add(tieA, all, 3, 1);
    second->Add(overlay, all, 0, 4).Add(tieB, all, 3, 1).Add(undrawn, all, 9, -1);

    PointerEventData e(es);
    e.position = {50, 50};
    std::vector<RaycastResult> results{RaycastResult{}};
    es->RaycastAll(e, results);
    std::vector<std::string> names;
    for (const RaycastResult& r : results) {
        names.push_back(r.gameObject->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"overlay", "front", "tieA", "tieB", "back", "undrawn"}));
    EXPECT_EQ(results[2].index, 2) << "discovery index over every raycaster";
    EXPECT_EQ(results[3].index, 4);
    EXPECT_EQ(results[0].module.get(), second);
    EXPECT_TRUE(results[0].isValid());

    e.position = {500, 500};
    es->RaycastAll(e, results);
    EXPECT_TRUE(results.empty());
}

TEST_F(RaycastOrderTest, ResultsLoseValidityWithTheirObjectOrRaycaster) {
    auto* a = GameObject::Create("a");
    raycaster->Add(a, Rect(0, 0, 100, 100));
    PointerEventData e(es);
    e.position = {10, 10};
    std::vector<RaycastResult> results;
    es->RaycastAll(e, results);
    ASSERT_EQ(results.size(), 1u);
    RaycastResult kept = results[0];
    Object::DestroyImmediate(raycaster->gameObject());
    EXPECT_FALSE(kept.isValid());
    kept.Clear();
    EXPECT_FALSE(kept.gameObject);
    EXPECT_EQ(kept.drawRank, -1);
}

TEST_F(RaycastOrderTest, RaycastersAreListedInTheOrderTheyWereEnabled) {
    auto* second = GameObject::Create("second")->AddComponent<RectRaycaster>();
    EXPECT_EQ(BaseRaycaster::All(), (std::vector<BaseRaycaster*>{raycaster, second}));
    raycaster->SetEnabled(false);
    raycaster->SetEnabled(true);
    EXPECT_EQ(BaseRaycaster::All(), (std::vector<BaseRaycaster*>{second, raycaster}));
    second->gameObject()->SetActive(false);
    EXPECT_EQ(BaseRaycaster::All(), (std::vector<BaseRaycaster*>{raycaster}));
}

TEST_F(RaycastOrderTest, EventCamerasComeFromTheRaycastersOfTheResults) {
    auto* a = Area("a", Rect(0, 0, 100, 100));
    MoveTo({50, 50});
    auto e = es->GetPointerData(-1);
    EXPECT_EQ(e->pointerCurrentRaycast.gameObject.get(), a);
    EXPECT_EQ(e->enterEventCamera(), nullptr) << "a raycaster without camera";
    EXPECT_EQ(e->pressEventCamera(), nullptr);
}

} // namespace
