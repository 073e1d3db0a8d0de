// ScrollRect: normalised positions for content larger, equal and smaller than the view; drag with
// elasticity and inertia over frames; a frame of no time; the wheel; linked scrollbars.
#include "ControlHelpers.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"

#include <cmath>

namespace {

using namespace engine;

struct ScrollRectTest : uitest::ControlTest {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int changes = 0;

    // A 100 x 100 view around (0, 0) scrolling a content of that size, centred in it.
    void MakeScroll(const Vector2& contentSize) {
        RectTransform* view = MakeRect("scroll", nullptr, {100, 100});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = MakeRect("content", view, contentSize);
        scroll->SetContent(content);
        scroll->horizontal = false;
        scroll->onValueChanged().AddListener([this](Vector2) { ++changes; });
        raycaster->Add(view->gameObject(), Rect(-50, -50, 100, 100));
    }
    // The content's top edge in view space.
    float ContentTop() const { return content->anchoredPosition().y + content->rect().yMax(); }
};

TEST_F(ScrollRectTest, NormalizedPositionOfAContentLargerThanTheView) {
    MakeScroll({100, 300});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(ContentTop(), 50) << "1 is the top";
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(ContentTop(), 250);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0);
    scroll->SetVelocity({0, 50});
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_EQ(scroll->velocity().y, 0) << "setting the position stops the movement on that axis";
}

TEST_F(ScrollRectTest, NormalizedPositionOfContentNoLargerThanTheView) {
    struct Case {
        Vector2 size;
        float moveY;
        float expected;
    };
    const Case cases[] = {
        {{100, 100}, 0, 0},  // equal: 0
        {{100, 50}, 0, 0},   // smaller, centred: counts as the view's size around its pivot
        {{100, 50}, -10, 1}, // smaller, below the view's min
        {{100, 50}, 10, 0},
    };
    for (const Case& c : cases) {
        MakeScroll(c.size);
        content->SetAnchoredPosition({0, c.moveY});
        EXPECT_EQ(scroll->verticalNormalizedPosition(), c.expected) << c.size.y << " " << c.moveY;
        scroll->SetVerticalNormalizedPosition(0.5f);
        EXPECT_TRUE(std::isfinite(content->anchoredPosition().y));
        Object::DestroyImmediate(scroll->gameObject());
    }
}

TEST_F(ScrollRectTest, DragBeyondTheBoundsRubberBandsAndSpringsBack) {
    MakeScroll({100, 300});
    scroll->SetVerticalNormalizedPosition(1);
    MoveTo({0, 0});
    Press();
    MoveTo({0, -20}); // the drag begins here (threshold 10)
    MoveTo({0, -80});
    // 60 beyond the top: (1 - 1 / (60 * 0.55 / 100 + 1)) * 100 = 24.81 of it shows.
    EXPECT_NEAR(ContentTop(), 50 - 24.812f, 0.01f);
    Release();
    Frames(30);
    EXPECT_NEAR(ContentTop(), 50, 0.5f) << "back within the bounds after release";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 0.01f);
    EXPECT_GT(changes, 0);
}

TEST_F(ScrollRectTest, InertiaCarriesTheContentOnAfterRelease) {
    MakeScroll({100, 1000});
    MoveTo({0, 0});
    Press();
    MoveTo({0, 20});
    MoveTo({0, 50});
    Release();
    const float released = content->anchoredPosition().y;
    const float speed = scroll->velocity().y;
    EXPECT_GT(speed, 100) << "measured while dragging";
    Frame();
    EXPECT_GT(content->anchoredPosition().y, released);
    EXPECT_LT(scroll->velocity().y, speed) << "decelerating";
    Frames(100);
    EXPECT_EQ(scroll->velocity().y, 0) << "stops below 1 pixel per second";

    scroll->inertia = false;
    MoveTo({0, 0});
    Press();
    MoveTo({0, 20});
    MoveTo({0, 50});
    Release();
    const float still = content->anchoredPosition().y;
    Frames(3);
    EXPECT_EQ(content->anchoredPosition().y, still);
}

TEST_F(ScrollRectTest, AFrameOfNoTimeMeasuresNoSpeed) {
    MakeScroll({100, 1000});
    MoveTo({0, 0});
    Press();
    MoveTo({0, 20});
    Input::MoveMouse({0, 60});
    Frame(0);
    EXPECT_TRUE(std::isfinite(scroll->velocity().y));
    Input::ReleaseMouseButton(0);
    Frame(0);
    Frames(3);
    EXPECT_TRUE(std::isfinite(scroll->velocity().y));
    EXPECT_TRUE(std::isfinite(content->anchoredPosition().y));
}

TEST_F(ScrollRectTest, WheelMovesTheEnabledAxisAndClamps) {
    MakeScroll({100, 300});
    scroll->scrollSensitivity = 10;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    MoveTo({0, 0});
    Input::Scroll({0, 2});
    Frame();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.6f);
    Input::Scroll({3, 1});
    Frame();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.75f)
        << "a vertical list takes the larger of x and y";
    Input::Scroll({0, 100});
    Frame();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "clamped";
    EXPECT_FLOAT_EQ(ContentTop(), 50);
}

TEST_F(ScrollRectTest, ScrollbarsFollowAndDrive) {
    MakeScroll({100, 400});
    auto* bar = MakeControl<Scrollbar>("bar", {500, 500});
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(bar);
    int barEvents = 0;
    bar->onValueChanged().AddListener([&barEvents](float) { ++barEvents; });
    scroll->SetVerticalNormalizedPosition(1);
    Frame();
    EXPECT_FLOAT_EQ(bar->size(), 0.25f);
    EXPECT_FLOAT_EQ(bar->value(), 1);
    EXPECT_EQ(barEvents, 1);
    bar->SetValue(0);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    Frame();
    EXPECT_EQ(barEvents, 2) << "the echo of its own value raises nothing";
    Object::DestroyImmediate(scroll->gameObject());
    bar->SetValue(0.5f);
    EXPECT_EQ(bar->value(), 0.5f) << "a destroyed scroll rect's listener is skipped";
}

} // namespace
