// ButtonEx and ToggleEx over simulated frames: one application when enabled, then one at the first
// update after the flag or state changes, onto the image id and the text style (the style applied
// at once); missing parts are skipped.
#include "TextStyleFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "resources/AsyncImage.h"
#include "ui/buttons/ButtonEx.h"
#include "ui/buttons/ToggleEx.h"
#include "ui/textstyle/TextStyle.h"

namespace textstyletest {
namespace {

using Zor::AsyncImage;
using Zor::TextStyle;
using Zor::TextStyleInfo;

TextStyleInfo Sized(int id, int size) {
    TextStyleInfo info;
    info.id = id;
    info.fontSize = size;
    return info;
}

struct ButtonExTest : TextStyleTest {
    engine::GameObject* go = nullptr;
    AsyncImage* image = nullptr;
    engine::Text* label = nullptr;
    TextStyle* style = nullptr;

    void SetUp() override {
        TextStyleTest::SetUp();
        ManagerWith({Sized(8, 21), Sized(9, 22), Sized(14, 23), Sized(15, 24)});
        go = engine::GameObject::Create("Control");
        go->AddComponent<engine::RectTransform>()->SetParent(canvas->transform(), false);
        go->SetActive(false);
        go->AddComponent<engine::Image>();
        image = go->AddComponent<AsyncImage>();
        label = MakeText("OK", "Label");
        label->transform()->SetParent(go->transform(), false);
        style = label->gameObject()->AddComponent<TextStyle>();
    }
};

TEST_F(ButtonExTest, ButtonExMirrorsTheOwnInteractableFlagOnceWhenEnabledAndOnEachChange) {
    auto* button = go->AddComponent<engine::Button>();
    auto* ex = go->AddComponent<Zor::ButtonEx>();
    go->SetActive(true);
    EXPECT_EQ(image->imageId(), "anniu04@atlas/elements2") << "applied when enabled";
    EXPECT_EQ(style->id(), 8);
    EXPECT_EQ(label->fontSize(), 21);
    label->SetFontSize(40);
    engine->Step(0.016f);
    EXPECT_EQ(label->fontSize(), 40) << "no change, no application";

    button->SetInteractable(false);
    EXPECT_EQ(style->id(), 8) << "not before the next update";
    engine->Step(0.016f);
    EXPECT_EQ(image->imageId(), "anniu05@atlas/elements2");
    EXPECT_EQ(style->id(), 9);
    EXPECT_EQ(label->fontSize(), 22);
    button->SetInteractable(true);
    engine->Step(0.016f);
    EXPECT_EQ(style->id(), 8);
    EXPECT_TRUE(ex->_interactable);
}

TEST_F(ButtonExTest, ToggleExUsesOnlyWhatTheTemplateSupplies) {
    auto* toggle = go->AddComponent<engine::Toggle>();
    toggle->SetIsOnWithoutNotify(true);
    auto* ex = go->AddComponent<Zor::ToggleEx>();
    ex->_toggleText = style;
    ex->_onImageId = "on@atlas/a";
    ex->_offImageId = "off@atlas/a";
    go->SetActive(true);
    EXPECT_EQ(style->id(), 14);
    EXPECT_EQ(label->fontSize(), 23);
    EXPECT_EQ(image->imageId(), "") << "an image the template did not name is never looked up";
    toggle->SetIsOn(false);
    engine->Step(0.016f);
    EXPECT_EQ(style->id(), 15);
    EXPECT_EQ(label->fontSize(), 24);
    ex->_asyncImage = image;
    toggle->SetIsOn(true);
    engine->Step(0.016f);
    EXPECT_EQ(image->imageId(), "on@atlas/a");
    EXPECT_EQ(style->id(), 14);
}

TEST_F(ButtonExTest, WithoutTheirControlBothDoNothing) {
    go->AddComponent<Zor::ButtonEx>();
    auto* toggleEx = go->AddComponent<Zor::ToggleEx>();
    toggleEx->_toggleText = style;
    go->SetActive(true);
    engine->Steps(2, 0.016f);
    EXPECT_EQ(style->id(), 0);
    EXPECT_EQ(image->imageId(), "");
}

} // namespace
} // namespace textstyletest
