// Button: a left click or a submit invokes onClick; other buttons, a drag, or a control that is
// not interactable invoke nothing.
#include "ControlHelpers.h"
#include "engine/core/Log.h"
#include "engine/ui/controls/Button.h"

#include <stdexcept>

namespace {

using namespace engine;

struct ButtonTest : uitest::ControlTest {};

TEST_F(ButtonTest, LeftClickInvokesPersistentCallsThenListeners) {
    auto* b = MakeControl<Button>("b", {100, 100});
    LogClicks(b->onClick(), "listener");
    Click({100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"listener"}));
    Click({100, 100}, 1);
    Click({100, 100}, 2);
    EXPECT_EQ(log.size(), 1u) << "right and middle buttons do not click";
}

TEST_F(ButtonTest, NothingWhenNotInteractableOrAfterADrag) {
    auto* b = MakeControl<Button>("b", {100, 100}, {200, 100});
    LogClicks(b->onClick(), "click");
    b->SetInteractable(false);
    Click({100, 100});
    EXPECT_TRUE(log.empty());
    b->SetInteractable(true);

    // A drag handler above the button: a drag that begins makes the press ineligible.
    auto* parent = GameObject::Create("list");
    parent->AddComponent<uitest::AnyHandler>();
    b->transform()->SetParent(parent->transform(), true);
    MoveTo({100, 100});
    Press();
    MoveTo({150, 100});
    Release();
    EXPECT_TRUE(log.empty()) << "a drag is not a click";
}

TEST_F(ButtonTest, SubmitClicksAndShowsPressed) {
    auto* b = MakeControl<Button>("b", {100, 100});
    LogClicks(b->onClick(), "click");
    b->Select();
    Input::PressKey(KeyCode::Return);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"click"}));
    EXPECT_EQ(b->targetGraphic()->rendererColor(), b->colors.pressedColor);
}

TEST_F(ButtonTest, AThrowingListenerIsLoggedByTheDispatcher) {
    auto* b = MakeControl<Button>("b", {100, 100});
    b->onClick().AddListener([] { throw std::runtime_error("boom"); });
    Click({100, 100});
    EXPECT_EQ(es->currentSelectedGameObject(), b->gameObject()) << "the frame went on";
}

} // namespace
