// UIScrollRectValueSetter: the scroll view's position set one frame later, vertical then
// horizontal; its first frame moves the view to the top left; values that are not finite refused.
#include "UiFixture.h"
#include "engine/ui/controls/ScrollRect.h"
#include "ui/scroll/UIScrollRectValueSetter.h"

#include <cmath>
#include <limits>
#include <vector>

namespace uiwidgets {
namespace {

using Zor::UIScrollRectValueSetter;

struct SetterTest : UiTest {
    engine::ScrollRect* scroll = nullptr;
    UIScrollRectValueSetter* setter = nullptr;
    std::vector<engine::Vector2> positions;

    void SetUp() override {
        UiTest::SetUp();
        // A 100 x 100 view over 400 x 400 content, so both positions can move.
        auto* view = MakeObject("View");
        view->GetComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
        auto* content = MakeObject("Content");
        auto* contentRect = content->GetComponent<engine::RectTransform>();
        contentRect->SetParent(view->transform(), false);
        contentRect->SetSizeDelta({400, 400});
        scroll = view->AddComponent<engine::ScrollRect>();
        scroll->SetContent(contentRect);
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
        scroll->inertia = false;
        scroll->onValueChanged().AddListener([this](engine::Vector2 v) { positions.push_back(v); });
        setter = view->AddComponent<UIScrollRectValueSetter>();
    }
};

TEST_F(SetterTest, FirstFrameGoesToTheTopLeftAndLaterValuesFollowAFrameLater) {
    EXPECT_TRUE(setter->verticalDirty());
    EXPECT_TRUE(setter->horizontalDirty());
    engine->Step(0.1f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-5f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-5f);
    setter->SetValueV(0.25f);
    setter->SetValueH(0.75f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-5f) << "not before the next frame";
    engine->Step(0.1f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-5f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.75f, 1e-5f);
    EXPECT_FALSE(setter->verticalDirty());
    EXPECT_FALSE(setter->horizontalDirty());
}

TEST_F(SetterTest, ValuesThatAreNotFiniteAreRefused) {
    engine->Step(0.1f);
    setter->SetValueV(0.5f);
    engine->Step(0.1f);
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
    for (float value : bad) {
        setter->SetValueV(value);
        setter->SetValueH(value);
        EXPECT_FALSE(setter->verticalDirty());
        EXPECT_FALSE(setter->horizontalDirty());
        EXPECT_EQ(setter->valueV(), 0.5f);
        EXPECT_EQ(setter->valueH(), 0.0f);
    }
    engine->Step(0.1f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5f);
    EXPECT_TRUE(std::isfinite(scroll->horizontalNormalizedPosition()));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 6u);
}

TEST_F(SetterTest, WithoutAScrollViewItDoesNothing) {
    auto* lone = MakeObject("Lone")->AddComponent<UIScrollRectValueSetter>();
    lone->SetValueV(0.5f);
    engine->Step(0.1f);
    EXPECT_EQ(lone->valueV(), 0.5f);
}

} // namespace
} // namespace uiwidgets
