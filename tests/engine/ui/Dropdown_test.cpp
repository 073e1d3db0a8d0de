// Dropdown: options, the clamped value and its event, the caption, and the shown list: a blocker
// and a copy of the template with one item per option; picking an item sets the value and hides.
#include "ControlHelpers.h"
#include "engine/assets/ObjectTree.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/GraphicRaycaster.h"

namespace {

using namespace engine;

struct DropdownTest : uitest::ControlTest {
    Canvas* canvas = nullptr;
    Dropdown* dropdown = nullptr;
    Image* caption = nullptr;
    RectTransform* templ = nullptr;
    std::vector<Sprite*> sprites;

    void SetUp() override {
        ControlTest::SetUp();
        canvas = MakeCanvas("canvas");
        dropdown = MakeControl<Dropdown>("dropdown", {100, 100});
        dropdown->transform()->SetParent(canvas->transform(), true);
        caption = MakeRect("caption", dropdown->transform())->gameObject()->AddComponent<Image>();
        dropdown->SetCaptionImage(caption);
        // Template > Content (height 20) > Item (Toggle, height 20) > Item Image.
        templ = MakeRect("Template", dropdown->transform(), {100, 60});
        RectTransform* content = MakeRect("Content", templ, {100, 20});
        RectTransform* item = MakeRect("Item", content, {100, 20});
        item->gameObject()->AddComponent<Image>();
        item->gameObject()->AddComponent<Toggle>();
        auto* itemImage = MakeRect("Item Image", item, {10, 10})->gameObject()->AddComponent<Image>();
        dropdown->SetItemImage(itemImage);
        dropdown->SetTemplate(templ);
        templ->gameObject()->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            sprites.push_back(Sprite::Create(nullptr, Rect(0, 0, 1, 1)));
        }
        Log(dropdown->onValueChanged(), "value");
    }
};

TEST_F(DropdownTest, ValueIsClampedAndTheCaptionFollows) {
    dropdown->SetValue(2);
    EXPECT_EQ(dropdown->value(), 0) << "no options";
    EXPECT_FALSE(caption->enabled());
    dropdown->AddOptions(std::vector<Sprite*>{sprites[0], sprites[1]});
    dropdown->AddOptions(std::vector<std::string>{"third", ""});
    EXPECT_EQ(dropdown->options().size(), 4u) << "options with empty text are kept";
    EXPECT_EQ(caption->sprite(), sprites[0]);
    dropdown->SetValue(9);
    EXPECT_EQ(dropdown->value(), 3);
    dropdown->SetValue(1);
    dropdown->SetValue(1);
    dropdown->SetValueWithoutNotify(2);
    EXPECT_EQ(log, (std::vector<std::string>{"value 3", "value 1"}));
    EXPECT_FALSE(caption->enabled()) << "an option without an image";
    GameObject* copy = Instantiate(dropdown->gameObject());
    auto* copied = copy->GetComponent<Dropdown>();
    ASSERT_EQ(copied->options().size(), 4u) << "options are stored fields";
    EXPECT_EQ(copied->options()[2].text, "third");
    EXPECT_EQ(copied->options()[1].image.get(), sprites[1]);
    EXPECT_EQ(copied->value(), 2);
    EXPECT_EQ(copied->onValueChanged().runtimeListenerCount(), 0) << "runtime listeners stay behind";
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    dropdown->ClearOptions();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(DropdownTest, ClickShowsTheListAndAnItemPicksItsValue) {
    dropdown->AddOptions(std::vector<Sprite*>{sprites[0], sprites[1], sprites[2]});
    Click({100, 100});
    ASSERT_TRUE(dropdown->IsExpanded());
    Transform* listTransform = canvas->transform()->Find("Dropdown List");
    ASSERT_NE(listTransform, nullptr);
    GameObject* list = listTransform->gameObject();
    EXPECT_TRUE(list->activeSelf());
    auto* listCanvas = list->GetComponent<Canvas>();
    ASSERT_NE(listCanvas, nullptr);
    EXPECT_TRUE(listCanvas->overrideSorting);
    EXPECT_EQ(listCanvas->sortingOrder, 30000);
    EXPECT_NE(list->GetComponent<GraphicRaycaster>(), nullptr);
    Transform* blocker = canvas->transform()->Find("Blocker");
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->gameObject()->GetComponent<Canvas>()->sortingOrder, 29999);
    Transform* content = list->transform()->Find("Content");
    ASSERT_NE(content, nullptr);
    std::vector<std::string> items;
    for (int i = 0; i < content->childCount(); ++i) {
        GameObject* go = content->GetChild(i)->gameObject();
        if (go->activeSelf()) {
            items.push_back(go->name());
        }
    }
    EXPECT_EQ(items, (std::vector<std::string>{"Item 0: ", "Item 1: ", "Item 2: "}));
    Transform* second = content->Find("Item 1: ");
    EXPECT_EQ(second->Find("Item Image")->gameObject()->GetComponent<Image>()->sprite(), sprites[1]);
    EXPECT_TRUE(content->Find("Item 0: ")->gameObject()->GetComponent<Toggle>()->isOn()) << "the current one";
    EXPECT_FLOAT_EQ(Cast<RectTransform>(content)->sizeDelta().y, 60) << "grown by two items";

    second->gameObject()->GetComponent<Toggle>()->SetIsOn(true);
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(log, (std::vector<std::string>{"value 1"}));
}

TEST_F(DropdownTest, BlockerAndCancelHideAndMissingPartsAreErrors) {
    dropdown->AddOptions(std::vector<std::string>{"a"});
    dropdown->Show();
    ASSERT_TRUE(dropdown->IsExpanded());
    canvas->transform()->Find("Blocker")->gameObject()->GetComponent<Button>()->onClick().Invoke();
    EXPECT_FALSE(dropdown->IsExpanded());
    dropdown->Select();
    dropdown->Show();
    Input::PressKey(KeyCode::Escape);
    Frame();
    EXPECT_FALSE(dropdown->IsExpanded()) << "cancel";
    Input::ReleaseKey(KeyCode::Escape);

    LogCapture capture;
    dropdown->SetTemplate(nullptr);
    dropdown->Show();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(capture.Contains(LogType::Error, "Dropdown dropdown: no template to show the options with"));
}

} // namespace
