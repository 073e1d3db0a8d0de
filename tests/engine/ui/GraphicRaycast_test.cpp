// GraphicRaycaster through EventSystem::RaycastAll: canvases by their draw rank, the canvas's draw
// list (later in front), raycastTarget, inactive and destroy-pending graphics, nested canvases with
// their own raycaster, canvas groups that do not block raycasts, reversed graphics.
#include "EventHelpers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/GraphicRaycaster.h"

namespace {

using namespace engine;

// An image whose hit test asks the raycast filters from its object up: every active, enabled
// filter must accept; a group with ignoreParentGroups ends the groups' walk, an override-sorted
// canvas the whole walk.
class FilteredImage final : public Image {
    ZOR_OBJECT(FilteredImage, Image, "Test.FilteredImage")
public:
    bool Raycast(const Vector2& p, const Camera* camera) const override {
        bool groups = true;
        for (const Transform* t = transform(); t; t = t->parent()) {
            for (const auto& c : t->gameObject()->components()) {
                auto* b = Cast<Behaviour>(c.get());
                if (!b || !b->isActiveAndEnabled()) {
                    continue;
                }
                auto* group = Cast<CanvasGroup>(b);
                if (group && !groups) {
                    continue;
                }
                if (c.get() != this) {
                    if (auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(b);
                        filter && !filter->IsRaycastLocationValid(p, camera)) {
                        return false;
                    }
                }
                if (group && group->ignoreParentGroups) {
                    groups = false;
                }
                if (auto* canvas = Cast<Canvas>(b); canvas && canvas->overrideSorting) {
                    return true;
                }
            }
        }
        return true;
    }
};

struct GraphicRaycastTest : uitest::EventTest {
    void SetUp() override {
        EventTest::SetUp();
        raycaster->SetEnabled(false); // only graphic raycasters here
    }
    Canvas* Root(const std::string& name, int order = 0, RenderMode mode = RenderMode::ScreenSpaceOverlay,
                 Camera* camera = nullptr) {
        Canvas* c = MakeCanvas(name, mode, camera);
        c->sortingOrder = order;
        c->gameObject()->AddComponent<GraphicRaycaster>();
        return c;
    }
    // An image of 100 x 100 around (50, 50) under `parent`.
    FilteredImage* Graphic(const std::string& name, Transform* parent) {
        RectTransform* r = MakeRect(name, parent, {100, 100});
        r->SetPosition({50, 50, parent->position().z});
        return r->gameObject()->AddComponent<FilteredImage>();
    }
    std::vector<std::string> Hits(const Vector2& p = {50, 50}) {
        PointerEventData e(es);
        e.position = p;
        std::vector<RaycastResult> results;
        es->RaycastAll(e, results);
        std::vector<std::string> names;
        for (const RaycastResult& r : results) {
            names.push_back(r.gameObject->name());
        }
        return names;
    }
};

TEST_F(GraphicRaycastTest, FrontToBackAcrossCanvasesAndInsideOne) {
    Canvas* low = Root("low", 1);
    Canvas* high = Root("high", 5);
    Graphic("back", low->transform());
    Graphic("front", low->transform());
    Graphic("top", high->transform());
    EXPECT_EQ(Hits(), (std::vector<std::string>{"top", "front", "back"}))
        << "the canvas drawn later first; inside a canvas the later graphic";
    EXPECT_EQ(Hits({500, 500}), std::vector<std::string>{});

    PointerEventData e(es);
    e.position = {50, 50};
    std::vector<RaycastResult> results;
    es->RaycastAll(e, results);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].module.get(), high->GetComponent<GraphicRaycaster>());
    EXPECT_EQ(results[0].distance, 0) << "overlay";
    EXPECT_EQ(results[0].sortingOrder, 5);
    EXPECT_GT(results[0].drawRank, results[1].drawRank);
    EXPECT_EQ(results[1].screenPosition, Vector2(50, 50));
}

TEST_F(GraphicRaycastTest, OnlyActiveRaycastTargetsThatAreNotGoing) {
    Canvas* canvas = Root("canvas");
    Graphic("kept", canvas->transform());
    Graphic("noTarget", canvas->transform())->SetRaycastTarget(false);
    Graphic("inactive", canvas->transform())->gameObject()->SetActive(false);
    Graphic("disabled", canvas->transform())->SetEnabled(false);
    Object::Destroy(Graphic("going", canvas->transform())->gameObject());
    EXPECT_EQ(Hits(), (std::vector<std::string>{"kept"}));
    EXPECT_EQ(Hits({150, 50}), std::vector<std::string>{}) << "outside every rect";
}

TEST_F(GraphicRaycastTest, NestedCanvasWithItsOwnRaycasterAnswersForItsGraphics) {
    Canvas* canvas = Root("canvas");
    Graphic("outer", canvas->transform());
    RectTransform* nested = MakeRect("nested", canvas->transform());
    auto* inner = nested->gameObject()->AddComponent<Canvas>();
    auto* innerRaycaster = nested->gameObject()->AddComponent<GraphicRaycaster>();
    Graphic("inner", nested);
    EXPECT_EQ(Hits(), (std::vector<std::string>{"inner", "outer"})) << "inline: drawn after outer";
    innerRaycaster->SetEnabled(false);
    EXPECT_EQ(Hits(), (std::vector<std::string>{"inner", "outer"})) << "the outer raycaster takes it";
    inner->overrideSorting = true;
    inner->sortingOrder = -1;
    EXPECT_EQ(Hits(), (std::vector<std::string>{"outer", "inner"})) << "its own item, sorted below";
}

TEST_F(GraphicRaycastTest, CanvasGroupsThatDoNotBlockLetThePointerThrough) {
    Canvas* canvas = Root("canvas");
    Graphic("below", canvas->transform());
    RectTransform* dragged = MakeRect("dragged", canvas->transform());
    auto* group = dragged->gameObject()->AddComponent<CanvasGroup>();
    Graphic("copy", dragged);
    EXPECT_EQ(Hits(), (std::vector<std::string>{"copy", "below"}));
    group->blocksRaycasts = false;
    EXPECT_EQ(Hits(), (std::vector<std::string>{"below"})) << "the copy does not hide the drop target";
    group->blocksRaycasts = true;
    group->interactable = false;
    EXPECT_EQ(Hits(), (std::vector<std::string>{"copy", "below"})) << "interactable does not block";
    auto* inner = Graphic("inner", dragged);
    inner->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    group->blocksRaycasts = false;
    EXPECT_EQ(Hits(), (std::vector<std::string>{"inner", "below"}))
        << "ignoreParentGroups ends the groups' walk";
}

TEST_F(GraphicRaycastTest, ReversedGraphicsAreIgnoredUnlessAsked) {
    Canvas* canvas = Root("canvas");
    Graphic("turned", canvas->transform())->transform()->SetEulerAngles({0, 180, 0});
    EXPECT_EQ(Hits(), std::vector<std::string>{});
    canvas->GetComponent<GraphicRaycaster>()->ignoreReversedGraphics = false;
    EXPECT_EQ(Hits(), (std::vector<std::string>{"turned"}));
}

} // namespace
