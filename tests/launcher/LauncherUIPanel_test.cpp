// The launcher's panel interface over a panel of the UI on a real engine: the message box's texts
// land in the Text widgets at their paths, a mouse click on its OK or Cancel button, picked by the
// event system through the panel's raycaster, closes the panel and resumes the routine waiting on the box,
// the Cancel button hides without a cancel text, the loading panel's slider and text take their values, and a
// panel that is gone ends the wait.
#include "PanelsFixture.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/layout/RectTransformUtility.h"
#include "engine/ui/text/Text.h"
#include "launcher/AppMsgBox.h"
#include "launcher/LauncherUIPanel.h"
#include "ui/UIUtil.h"

#include <memory>
#include <optional>
#include <string>

namespace {

using Zor::AppMsgBox;
using Zor::AppMsgBoxOption;
using Zor::LauncherUIPanel;

struct LauncherUIPanelTest : uipanels::PanelsTest {
    Zor::PanelBehaviour* panel = nullptr;
    std::shared_ptr<LauncherUIPanel> adapter;

    // The box's panel as its template lays it out: Root/TitleText, Root/MsgBack/MsgText and
    // Root/BtnList/{OkBtn, CancelBtn}, each button with an image and a "Text" label, side by side
    // below the texts; closed.
    void SetUp() override {
        PanelsTest::SetUp();
        MakeRoot();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        PanelParts parts;
        parts.layer = Zor::PanelLayerEnum::UICover;
        panel = MakePanel("MsgBoxPanel", parts);
        panel->gameObject()->AddComponent<engine::GraphicRaycaster>();
        panel->Init();
        engine::Transform* content = panel->Root();
        MakeText("TitleText", content)->transform()->SetLocalPosition({0, 120, 0});
        MakeText("MsgText", MakeRect("MsgBack", content));
        engine::RectTransform* list = MakeRect("BtnList", content);
        list->SetLocalPosition({0, -120, 0});
        MakeButton("OkBtn", list)->SetLocalPosition({-100, 0, 0});
        MakeButton("CancelBtn", list)->SetLocalPosition({100, 0, 0});
        panel->gameObject()->SetActive(false);
        adapter = std::make_shared<LauncherUIPanel>(panel);
        Frame();
    }

    static engine::Text* MakeText(const std::string& name, engine::Transform* parent) {
        return MakeRect(name, parent)->gameObject()->AddComponent<engine::Text>();
    }
    static engine::RectTransform* MakeButton(const std::string& name, engine::Transform* parent) {
        engine::RectTransform* rect = MakeRect(name, parent, {160, 60});
        auto* image = rect->gameObject()->AddComponent<engine::Image>();
        rect->gameObject()->AddComponent<engine::Button>()->SetTargetGraphic(image);
        MakeText("Text", rect);
        return rect;
    }

    std::string Text(const std::string& path) const { return panel->GetText(path); }
    bool Shown(const std::string& path) const { return panel->IsChildActive(path); }

    // The mouse moved over the centre of the child at `path` and its left button pressed there, then
    // released in the next frame.
    void Tap(const std::string& path) {
        auto* rect = engine::Cast<engine::RectTransform>(panel->FindChild(path));
        ASSERT_NE(rect, nullptr) << path;
        engine::Canvas* canvas = engine::Canvas::NearestCanvas(rect);
        ASSERT_NE(canvas, nullptr);
        engine::Input::MoveMouse(engine::RectTransformUtility::WorldToScreenPoint(
            canvas->eventCamera(), Zor::UIUtil::ClearPivotOffset(rect)));
        engine::Input::PressMouseButton(0);
        Frame();
        engine::Input::ReleaseMouseButton(0);
        Frame();
    }

    struct Waiter {
        std::int64_t resumedAt = -1;
        AppMsgBoxOption answer = AppMsgBoxOption::OK;
    };
    static engine::Routine CoWait(AppMsgBox& box, std::optional<std::string> cancel, Waiter* waiter) {
        co_await box.ShowMessage("Update", "Update Failed!!", "Download", cancel);
        waiter->resumedAt = engine::Time::frameCount();
        waiter->answer = box.GetLastOption();
    }
};

TEST_F(LauncherUIPanelTest, TheBoxShowsItsTextsAndEachButtonResumesTheWaitingRoutine) {
    const struct {
        const char* button;
        AppMsgBoxOption answer;
    } cases[] = {
        {AppMsgBox::kOkBtn, AppMsgBoxOption::OK},
        {AppMsgBox::kCancelBtn, AppMsgBoxOption::Cancel},
    };
    AppMsgBox box(adapter);
    EXPECT_EQ(panel->gameObject()->name(), "AppMsgBox");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Waiter waiter;
        auto* host = Add(engine::GameObject::Create("host"), "host");
        host->StartCoroutine(CoWait(box, std::string("Continue"), &waiter));
        EXPECT_TRUE(panel->IsActive());
        EXPECT_TRUE(panel->gameObject()->activeSelf()) << "the panel opens";
        EXPECT_GT(panel->sortingOrder(), 0) << "on top of its layer";
        EXPECT_EQ(Text(AppMsgBox::kTitleText), "Update");
        EXPECT_EQ(Text(AppMsgBox::kMsgText), "Update Failed!!");
        EXPECT_EQ(Text(AppMsgBox::kOkBtnText), "Download");
        EXPECT_EQ(Text(AppMsgBox::kCancelBtnText), "Continue");
        EXPECT_TRUE(Shown(AppMsgBox::kCancelBtn));
        Frames(5); // past the opening animation
        EXPECT_EQ(waiter.resumedAt, -1) << "waits while the box is open";

        const std::int64_t pressedAt = engine::Time::frameCount();
        Tap(c.button);
        EXPECT_FALSE(adapter->IsActive()) << "the click closed the panel";
        Frame();
        EXPECT_GT(waiter.resumedAt, pressedAt) << "resumes after the click";
        EXPECT_EQ(waiter.answer, c.answer);
        Frames(5); // past the closing animation
        EXPECT_FALSE(panel->gameObject()->activeSelf()) << "a closed panel's object is inactive";
        EXPECT_EQ(panel->sortingOrder(), 0) << "its order given back";
    }
}

TEST_F(LauncherUIPanelTest, TheCancelButtonHidesWithoutACancelText) {
    AppMsgBox box(adapter);
    box.ShowMessage("Title", "Message", "OK");
    EXPECT_FALSE(Shown(AppMsgBox::kCancelBtn));
    EXPECT_TRUE(Shown(AppMsgBox::kOkBtn));
    EXPECT_EQ(Text(AppMsgBox::kCancelBtnText), "");
    Frames(5);
    Tap(AppMsgBox::kCancelBtn);
    EXPECT_TRUE(adapter->IsActive()) << "a hidden button takes no click";
    Tap(AppMsgBox::kOkBtn);
    EXPECT_FALSE(adapter->IsActive());
    EXPECT_EQ(box.GetLastOption(), AppMsgBoxOption::OK);
    Frames(5);

    box.ShowMessage("Title", "Message", "OK", std::string());
    EXPECT_TRUE(Shown(AppMsgBox::kCancelBtn)) << "an empty cancel text still shows it";
}

TEST_F(LauncherUIPanelTest, TheLoadingPanelTakesItsSliderValueAndText) {
    engine::Transform* content = panel->Root();
    auto* slider = MakeRect("ProgressSlider", content)->gameObject()->AddComponent<engine::Slider>();
    MakeText("MessageText", content);
    adapter->SetSliderValue("Root/ProgressSlider", 0.25f);
    adapter->SetText("Root/MessageText", "Checking for updates");
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_EQ(Text("Root/MessageText"), "Checking for updates");
    adapter->SetChildActive("Root/MessageText", false);
    EXPECT_FALSE(Shown("Root/MessageText"));
}

TEST_F(LauncherUIPanelTest, MissingWidgetsChangeNothingAndAPanelThatIsGoneEndsTheWait) {
    engine::LogCapture capture;
    bool clicked = false;
    adapter->BindClick("Root/TitleText", [&] { clicked = true; }); // a text, not a button
    EXPECT_EQ(capture.Messages(engine::LogType::Error),
              std::vector<std::string>{"LauncherUIPanel:No Button!!path = Root/TitleText"});
    adapter->SetText("Root/Nothing", "x");
    adapter->SetSliderValue(AppMsgBox::kTitleText, 1.0f); // a text, not a slider
    EXPECT_EQ(Text(AppMsgBox::kTitleText), "");

    AppMsgBox box(adapter);
    box.ShowMessage("Title", "Message");
    EXPECT_TRUE(box.keepWaiting());
    engine::Object::DestroyImmediate(panel->gameObject());
    EXPECT_FALSE(adapter->IsActive());
    EXPECT_FALSE(box.keepWaiting()) << "a box whose panel is gone waits no longer";
    adapter->Activate();
    adapter->SetText(AppMsgBox::kTitleText, "x");
    adapter->ToTop();
    EXPECT_FALSE(clicked);
}

} // namespace
