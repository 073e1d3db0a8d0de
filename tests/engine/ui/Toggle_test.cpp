// Toggle and ToggleGroup: clicks flip, the group keeps at most (or exactly) one on, events come in
// the documented order and only on a change.
#include "ControlHelpers.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"

namespace {

using namespace engine;

struct ToggleTest : uitest::ControlTest {
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;

    // Three toggles a, b, c in a group, all off before the group's check; each logs its events.
    void MakeGroup(bool allowSwitchOff) {
        group = GameObject::Create("group")->AddComponent<ToggleGroup>();
        group->allowSwitchOff = allowSwitchOff;
        const char* names[] = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i) {
            Toggle* t = MakeControl<Toggle>(names[i], {100.0f + 150.0f * i, 100});
            t->SetGroup(group);
            Log(t->onValueChanged(), names[i]);
            toggles.push_back(t);
        }
        group->EnsureValidState(); // what enabling the group does
    }
};

TEST_F(ToggleTest, ClickFlipsAndShowsTheCheckMark) {
    auto* t = MakeControl<Toggle>("t", {100, 100});
    auto* mark = MakeControl<Selectable>("mark", {900, 900})->targetGraphic();
    t->SetGraphic(mark);
    EXPECT_EQ(mark->rendererColor().a, 0);
    Log(t->onValueChanged(), "t");
    Click({100, 100});
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(mark->rendererColor().a, 1);
    Click({100, 100});
    Click({100, 100}, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"t true", "t false"}));
    t->SetIsOn(false);
    t->SetIsOnWithoutNotify(true);
    EXPECT_EQ(log.size(), 2u) << "an equal value and the silent setter raise nothing";
    EXPECT_EQ(mark->rendererColor().a, 1);
}

TEST_F(ToggleTest, GroupTurnsTheOthersOffBeforeTheNewOneReports) {
    MakeGroup(false);
    EXPECT_TRUE(toggles[0]->isOn()) << "no switch-off: the first registered is on";
    EXPECT_EQ(log, (std::vector<std::string>{"a true"}));
    log.clear();
    Click({400, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"a false", "c true"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
    log.clear();
    Click({400, 100});
    EXPECT_TRUE(toggles[2]->isOn()) << "the only one on stays on";
    toggles[2]->SetIsOn(false);
    EXPECT_TRUE(log.empty());
    group->SetAllTogglesOff();
    EXPECT_EQ(log, (std::vector<std::string>{"c false"})) << "clears the group whatever allowSwitchOff";
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_FALSE(group->allowSwitchOff);
}

TEST_F(ToggleTest, SwitchOffAllowed) {
    MakeGroup(true);
    EXPECT_FALSE(group->AnyTogglesOn());
    Click({100, 100});
    Click({100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"a true", "a false"}));
    toggles[1]->SetIsOn(true);
    group->NotifyToggleOn(toggles[0], false);
    EXPECT_FALSE(toggles[1]->isOn()) << "NotifyToggleOn turns the others off";
    EXPECT_EQ(log.back(), "b true") << "without their events";
}

TEST_F(ToggleTest, EnsureValidStateKeepsTheFirstOneOn) {
    MakeGroup(true);
    toggles[1]->SetIsOnWithoutNotify(true);
    toggles[2]->SetIsOnWithoutNotify(true);
    group->allowSwitchOff = false;
    log.clear();
    group->EnsureValidState();
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[1]);
    EXPECT_EQ(log, (std::vector<std::string>{"c false"}));
    toggles[1]->SetEnabled(false);
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{}) << "a disabled toggle leaves its group";
}

} // namespace
