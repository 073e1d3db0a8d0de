// Slider and Scrollbar: values clamped, rounded or stepped, events only on a change, the value at
// the pointer on press and drag, visuals through anchors.
#include "ControlHelpers.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"

#include <limits>

namespace {

using namespace engine;

struct SliderTest : uitest::ControlTest {
    // A control across (0, 90)..(200, 110) with a handle child of that size delta.
    template <typename T> T* Track(RectTransform** handle, const Vector2& handleSize) {
        T* control = MakeControl<T>("track", {100, 100}, {200, 20});
        *handle = MakeRect("handle", control->transform(), handleSize);
        return control;
    }
};

TEST_F(SliderTest, ValueIsClampedRoundedAndReportedOnlyWhenItChanges) {
    auto* slider = MakeControl<Slider>("slider", {100, 100});
    Log(slider->onValueChanged(), "v");
    struct Case {
        float set;
        float expected;
    };
    const Case cases[] = {
        {0.5f, 0.5f}, {0.5f, 0.5f}, {2, 1}, {-1, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) {
        slider->SetValue(c.set);
        EXPECT_EQ(slider->value(), c.expected) << c.set;
    }
    EXPECT_EQ(log, (std::vector<std::string>{"v 0.5", "v 1", "v 0"}));
    log.clear();
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->SetValue(6.7f);
    EXPECT_EQ(slider->value(), 7);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.7f);
    slider->SetMinValue(8);
    EXPECT_EQ(slider->value(), 8) << "a new minimum clamps the value again";
    slider->SetValueWithoutNotify(9);
    EXPECT_EQ(log, (std::vector<std::string>{"v 7", "v 8"}));
    slider->SetMaxValue(8);
    EXPECT_EQ(slider->normalizedValue(), 0) << "an empty range";
}

TEST_F(SliderTest, PressAndDragSetTheValueAtThePointer) {
    RectTransform* handle = nullptr;
    auto* slider = Track<Slider>(&handle, {20, 20});
    slider->SetHandleRect(handle);
    RectTransform* fill = MakeRect("fill", slider->transform());
    slider->SetFillRect(fill);
    MoveTo({150, 100});
    Press();
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    MoveTo({50, 100});
    EXPECT_FLOAT_EQ(slider->value(), 0.25f) << "no drag threshold";
    MoveTo({-50, 100});
    EXPECT_FLOAT_EQ(slider->value(), 0) << "clamped";
    MoveTo({50, 100});
    Release();
    EXPECT_EQ(handle->anchorMin(), Vector2(0.25f, 0));
    EXPECT_EQ(handle->anchorMax(), Vector2(0.25f, 1));
    EXPECT_EQ(fill->anchorMax(), Vector2(0.25f, 1));

    slider->SetDirection(Slider::Direction::RightToLeft);
    Click({150, 100});
    EXPECT_FLOAT_EQ(slider->value(), 0.25f) << "reversed";
    EXPECT_EQ(fill->anchorMin(), Vector2(0.75f, 0));
    EXPECT_EQ(fill->anchorMax(), Vector2(1, 1));
}

TEST_F(SliderTest, MoveEventsStepAlongTheAxis) {
    auto* slider = MakeControl<Slider>("slider", {100, 100});
    slider->SetValue(0.5f);
    slider->Select();
    Input::PressKey(KeyCode::RightArrow);
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.6f);
    Input::ReleaseKey(KeyCode::RightArrow);
    Input::PressKey(KeyCode::UpArrow);
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.6f) << "across the axis: navigation";
}

TEST_F(SliderTest, ZeroSizedTrackKeepsTheValue) {
    auto* slider = MakeControl<Slider>("slider", {100, 100}, {0, 0});
    RectTransform* handle = MakeRect("handle", slider->transform(), {20, 20});
    slider->SetHandleRect(handle);
    slider->SetValue(0.4f);
    raycaster->Add(slider->gameObject(), Rect(0, 0, 300, 300));
    Click({150, 100});
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);
}

TEST_F(SliderTest, ScrollbarValueIsSteppedAndEchoesRaiseNothing) {
    auto* bar = MakeControl<Scrollbar>("bar", {100, 100});
    Log(bar->onValueChanged(), "v");
    bar->SetNumberOfSteps(5);
    bar->SetValue(0.3f);
    EXPECT_EQ(bar->value(), 0.25f);
    bar->SetValue(0.25f);
    bar->SetValue(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"v 0.25"}));
    bar->SetSize(1.5f);
    EXPECT_EQ(bar->size(), 1);
}

TEST_F(SliderTest, ScrollbarPagesOnTheTrackAndDragsTheHandle) {
    RectTransform* handle = nullptr;
    auto* bar = Track<Scrollbar>(&handle, {0, 0});
    bar->SetHandleRect(handle);
    bar->SetSize(0.2f);
    EXPECT_EQ(handle->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(handle->anchorMax(), Vector2(0.2f, 1));
    Click({190, 100});
    EXPECT_FLOAT_EQ(bar->value(), 0.2f) << "one page towards the pointer";
    Click({5, 100});
    EXPECT_FLOAT_EQ(bar->value(), 0);
    MoveTo({190, 100});
    Press();
    MoveTo({100, 100});
    EXPECT_FLOAT_EQ(bar->value(), 0.5f) << "the handle's centre follows the pointer";
    Release();
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.4f);
    EXPECT_FLOAT_EQ(handle->anchorMax().x, 0.6f);
    bar->SetSize(1);
    MoveTo({190, 100});
    Press();
    MoveTo({30, 100});
    Release();
    EXPECT_FLOAT_EQ(bar->value(), 0.5f) << "a handle as long as the track does not move";
}

} // namespace
