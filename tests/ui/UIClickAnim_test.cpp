// UIClickAnim over simulated frames: the scale grows towards 1.1 while pressed and back after,
// snapping at the end; a non-interactable control neither reacts nor moves; disabling resets.
#include "UiFixture.h"
#include "engine/ui/controls/Button.h"
#include "ui/buttons/UIClickAnim.h"

#include <cmath>

namespace uiwidgets {
namespace {

using Zor::UIClickAnim;

struct ClickAnimTest : UiTest {
    engine::GameObject* go = nullptr;
    engine::Button* button = nullptr;
    UIClickAnim* anim = nullptr;

    void SetUp() override {
        UiTest::SetUp();
        go = MakeObject("Button");
        button = go->AddComponent<engine::Button>();
        anim = go->AddComponent<UIClickAnim>();
        go->transform()->SetLocalScale({3, 3, 3});
        engine->Step(0.0f);
    }
    float Scale() const { return go->transform()->localScale().x; }
    void Down() {
        auto e = Pointer();
        anim->OnPointerDown(e);
    }
    void Up() {
        auto e = Pointer();
        anim->OnPointerUp(e);
    }
};

TEST_F(ClickAnimTest, GrowsWhilePressedAndSnapsOnArrival) {
    EXPECT_EQ(Scale(), 1.0f) << "the start scale on the first frame";
    Down();
    engine->Step(0.025f); // factor 0.5
    EXPECT_NEAR(Scale(), 1.05f, 1e-6f);
    EXPECT_EQ(go->transform()->localScale().z, Scale()) << "uniform";
    engine->Steps(20, 0.025f);
    EXPECT_EQ(Scale(), 1.1f) << "snapped to the target";
    Up();
    engine->Step(0.1f); // factor clamped to 1
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(ClickAnimTest, ANonInteractableControlKeepsItsScale) {
    Down();
    engine->Step(0.025f);
    const float reached = Scale();
    button->SetInteractable(false);
    engine->Steps(10, 0.025f);
    EXPECT_EQ(Scale(), reached) << "frozen";
    Up();
    button->SetInteractable(true);
    engine->Steps(10, 0.025f);
    EXPECT_EQ(Scale(), 1.1f) << "the release was not heard";
    anim->SetEnabled(false);
    EXPECT_EQ(Scale(), 1.0f) << "reset when disabled";
}

TEST_F(ClickAnimTest, WithoutASelectableNothingHappens) {
    auto* lone = MakeObject("Lone");
    auto* other = lone->AddComponent<UIClickAnim>();
    engine->Step(0.0f);
    auto e = Pointer();
    other->OnPointerDown(e);
    engine->Steps(5, 0.1f);
    EXPECT_EQ(lone->transform()->localScale().x, 1.0f);
}

} // namespace
} // namespace uiwidgets
