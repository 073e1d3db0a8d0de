// Selectable: the states and their instant transitions (tint, sprite swap), interactable under
// canvas groups, selection by press, navigation by move events.
#include "ControlHelpers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"

namespace {

using namespace engine;
using State = Selectable::SelectionState;

struct SelectableTest : uitest::ControlTest {};

TEST_F(SelectableTest, PointerStatesTintTheTargetGraphicAtOnce) {
    auto* s = MakeControl<Selectable>("s", {100, 100});
    s->colors.colorMultiplier = 1;
    Graphic* g = s->targetGraphic();
    ASSERT_NE(g, nullptr) << "the graphic on the same object at Awake";
    EXPECT_EQ(s->image(), g);
    struct Step {
        const char* what;
        std::function<void()> act;
        State state;
        Color tint;
    };
    const Step steps[] = {
        {"outside",
         [&] {
             MoveTo({500, 500});
         },
         State::Normal, s->colors.normalColor},
        {"enter",
         [&] {
             MoveTo({100, 100});
         },
         State::Highlighted, s->colors.highlightedColor},
        {"press", [&] { Press(); }, State::Pressed, s->colors.pressedColor},
        {"release: selected", [&] { Release(); }, State::Selected, s->colors.selectedColor},
        {"right press: no change", [&] { Press(1); }, State::Selected, s->colors.selectedColor},
        {"not interactable", [&] { s->SetInteractable(false); }, State::Disabled, s->colors.disabledColor},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(s->currentSelectionState(), step.state) << step.what;
        EXPECT_EQ(g->rendererColor(), step.tint) << step.what;
    }
    EXPECT_EQ(es->currentSelectedGameObject(), nullptr)
        << "a control that stops being interactable is deselected";
    s->SetEnabled(false);
    EXPECT_EQ(g->rendererColor(), s->colors.normalColor) << "disabling shows Normal";
}

TEST_F(SelectableTest, ColorMultiplierScalesTheTint) {
    auto* s = MakeControl<Selectable>("s", {100, 100});
    s->colors.normalColor = Color(0.5f, 0.25f, 0.1f, 0.5f);
    s->colors.colorMultiplier = 2;
    s->SetEnabled(false);
    s->SetEnabled(true);
    EXPECT_EQ(s->targetGraphic()->rendererColor(), Color(1, 0.5f, 0.2f, 1));
}

TEST_F(SelectableTest, SpriteSwapShowsTheStateSprite) {
    auto* s = MakeControl<Selectable>("s", {100, 100});
    auto* pressed = Sprite::Create(nullptr, Rect(0, 0, 1, 1), {0.5f, 0.5f});
    s->transition = Selectable::Transition::SpriteSwap;
    s->spriteState.pressedSprite = pressed;
    MoveTo({100, 100});
    EXPECT_EQ(s->image()->overrideSprite(), nullptr) << "no highlighted sprite";
    Press();
    EXPECT_EQ(s->image()->overrideSprite(), pressed);
    Release();
    EXPECT_EQ(s->image()->overrideSprite(), nullptr);
}

TEST_F(SelectableTest, CanvasGroupsDecideInteractableButNotTheOwnFlag) {
    auto* parent = MakeRect("group");
    auto* group = parent->gameObject()->AddComponent<CanvasGroup>();
    auto* s = MakeControl<Selectable>("s", {100, 100});
    s->transform()->SetParent(parent, true);
    group->interactable = false;
    EXPECT_TRUE(s->interactable());
    EXPECT_FALSE(s->IsInteractable());
    group->SetEnabled(false);
    EXPECT_TRUE(s->IsInteractable()) << "a disabled group does not count";
    group->SetEnabled(true);
    auto* inner = s->gameObject()->AddComponent<CanvasGroup>();
    inner->ignoreParentGroups = true;
    EXPECT_TRUE(s->IsInteractable()) << "ignoreParentGroups ends the walk";
    Click({100, 100});
    EXPECT_EQ(es->currentSelectedGameObject(), s->gameObject());
}

TEST_F(SelectableTest, PressSelectsOnlyWhenInteractable) {
    auto* s = MakeControl<Selectable>("s", {100, 100});
    s->SetInteractable(false);
    Click({100, 100});
    EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
    s->SetInteractable(true);
    Click({100, 100});
    EXPECT_EQ(es->currentSelectedGameObject(), s->gameObject());
    EXPECT_EQ(Selectable::allSelectables(), (std::vector<Selectable*>{s}));
}

TEST_F(SelectableTest, AutomaticNavigationPicksTheNearestInteractableInTheDirection) {
    auto* centre = MakeControl<Selectable>("centre", {100, 100});
    auto* right = MakeControl<Selectable>("right", {300, 100});
    auto* nearRight = MakeControl<Selectable>("nearRight", {200, 130});
    auto* up = MakeControl<Selectable>("up", {100, 180});
    auto* off = MakeControl<Selectable>("off", {100, 0});
    off->SetInteractable(false);
    EXPECT_EQ(centre->FindSelectableOnRight(), nearRight);
    EXPECT_EQ(centre->FindSelectableOnUp(), up) << "nearRight lies up too, but farther away";
    EXPECT_EQ(centre->FindSelectableOnLeft(), nullptr);
    EXPECT_EQ(centre->FindSelectableOnDown(), nullptr) << "only interactable ones";
    nearRight->SetEnabled(false);
    EXPECT_EQ(centre->FindSelectableOnRight(), right);

    centre->navigation.mode = Navigation::Mode::Vertical;
    EXPECT_EQ(centre->FindSelectableOnRight(), nullptr);
    centre->navigation.mode = Navigation::Mode::Explicit;
    centre->navigation.selectOnLeft = off;
    EXPECT_EQ(centre->FindSelectableOnLeft(), off);

    centre->navigation.mode = Navigation::Mode::Automatic;
    centre->Select();
    Input::PressKey(KeyCode::RightArrow);
    Frame();
    EXPECT_EQ(es->currentSelectedGameObject(), right->gameObject()) << "a move event selects the neighbour";
}

} // namespace
