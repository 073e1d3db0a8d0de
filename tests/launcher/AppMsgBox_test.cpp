// The launcher's message box over its panel: texts and buttons at their child paths, the Cancel
// button only when asked for, and the box as the wait object of a routine until a button closes it.
#include "RecordingLauncherPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "launcher/AppMsgBox.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using launchertest::RecordingLauncherPanel;
using Zor::AppMsgBox;
using Zor::AppMsgBoxOption;

struct AppMsgBoxTest : enginetest::EngineTest {
    std::shared_ptr<RecordingLauncherPanel> panel = std::make_shared<RecordingLauncherPanel>();
    engine::LogCapture capture;

    // A routine on a scene object that shows a box, waits on it and notes the frame it resumed in
    // and the answer.
    struct Waiter {
        std::int64_t resumedAt = -1;
        AppMsgBoxOption answer = AppMsgBoxOption::OK;
    };
    static engine::Routine CoWait(Zor::LauncherMessageBox& box, std::optional<std::string> cancel,
                                  Waiter* waiter) {
        co_await box.ShowMessage("Title", "Message", "Yes", cancel);
        waiter->resumedAt = engine::Time::frameCount();
        waiter->answer = box.GetLastOption();
    }
    Waiter Answer(AppMsgBox& box, const char* button, std::optional<std::string> cancel = "No") {
        Waiter waiter;
        auto* host = Add(engine::GameObject::Create("host"), "host");
        host->StartCoroutine(CoWait(box, std::move(cancel), &waiter));
        engine->Step(0.02f);
        engine->Step(0.02f);
        EXPECT_EQ(waiter.resumedAt, -1) << "waits while the box is open";
        const std::int64_t clickedAt = engine::Time::frameCount();
        panel->Click(button);
        EXPECT_FALSE(panel->active) << "a click closes the panel at once";
        engine->Step(0.02f);
        EXPECT_EQ(waiter.resumedAt, clickedAt + 1) << "resumes in the frame after the click";
        return waiter;
    }
};

TEST_F(AppMsgBoxTest, TheBoxNamesItsPanelAndBindsBothButtons) {
    AppMsgBox box(panel);
    EXPECT_EQ(panel->name, "AppMsgBox");
    EXPECT_EQ(panel->clicks.size(), 2u);
    EXPECT_TRUE(panel->clicks.count("Root/BtnList/OkBtn"));
    EXPECT_TRUE(panel->clicks.count("Root/BtnList/CancelBtn"));
    EXPECT_FALSE(panel->active) << "closed until shown";
    EXPECT_EQ(box.GetLastOption(), AppMsgBoxOption::OK);
}

TEST_F(AppMsgBoxTest, ShowMessageSetsEveryChildAndOpensThePanelOnTop) {
    AppMsgBox box(panel);
    engine::CustomYield& wait =
        box.ShowMessage("Update", "Update Failed!!", "Download", std::string("Continue"));
    EXPECT_EQ(&wait, &box);
    EXPECT_EQ(panel->Text("Root/TitleText"), "Update");
    EXPECT_EQ(panel->Text("Root/MsgBack/MsgText"), "Update Failed!!");
    EXPECT_EQ(panel->Text("Root/BtnList/OkBtn/Text"), "Download");
    EXPECT_EQ(panel->Text("Root/BtnList/CancelBtn/Text"), "Continue");
    EXPECT_TRUE(panel->childActive.at("Root/BtnList/CancelBtn"));
    EXPECT_TRUE(panel->active);
    EXPECT_EQ(panel->toTops, 1);
    EXPECT_TRUE(box.keepWaiting());
}

TEST_F(AppMsgBoxTest, TheCancelButtonShowsForAnEmptyTextAndHidesWithoutOne) {
    const struct {
        const char* name;
        std::function<void(AppMsgBox&)> show;
        const char* title;
        const char* ok;
        bool cancelShown;
        const char* cancelLabel;
    } cases[] = {
        {"empty cancel text", [](AppMsgBox& b) { b.ShowMessage("T", "M", "Go", std::string()); }, "T", "Go",
         true, ""},
        {"no cancel text", [](AppMsgBox& b) { b.ShowMessage("T", "M", "Go", std::nullopt); }, "T", "Go",
         false, ""},
        {"title, message, OK", [](AppMsgBox& b) { b.ShowMessage("T", "M", "Go"); }, "T", "Go", false, ""},
        {"title and message", [](AppMsgBox& b) { b.ShowMessage("T", "M"); }, "T", "OK", false, ""},
        {"message only", [](AppMsgBox& b) { b.ShowMessage("M"); }, "", "OK", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel = std::make_shared<RecordingLauncherPanel>();
        panel->texts["Root/BtnList/CancelBtn/Text"].push_back("earlier label");
        AppMsgBox box(panel);
        c.show(box);
        EXPECT_EQ(panel->Text("Root/TitleText"), c.title);
        EXPECT_EQ(panel->Text("Root/MsgBack/MsgText"), "M");
        EXPECT_EQ(panel->Text("Root/BtnList/OkBtn/Text"), c.ok);
        EXPECT_EQ(panel->childActive.at("Root/BtnList/CancelBtn"), c.cancelShown);
        EXPECT_EQ(panel->Text("Root/BtnList/CancelBtn/Text"), c.cancelLabel);
    }
}

TEST_F(AppMsgBoxTest, AWaitingRoutineResumesTheFrameAfterOkWithOk) {
    AppMsgBox box(panel);
    EXPECT_EQ(Answer(box, "Root/BtnList/OkBtn").answer, AppMsgBoxOption::OK);
}

TEST_F(AppMsgBoxTest, AWaitingRoutineResumesTheFrameAfterCancelWithCancel) {
    AppMsgBox box(panel);
    EXPECT_EQ(Answer(box, "Root/BtnList/CancelBtn").answer, AppMsgBoxOption::Cancel);
}

TEST_F(AppMsgBoxTest, TheLastAnswerStaysUntilTheNextPress) {
    AppMsgBox box(panel);
    Answer(box, "Root/BtnList/CancelBtn");
    box.ShowMessage("again");
    EXPECT_EQ(box.GetLastOption(), AppMsgBoxOption::Cancel) << "showing a box does not reset the answer";
    panel->Click("Root/BtnList/OkBtn");
    EXPECT_EQ(box.GetLastOption(), AppMsgBoxOption::OK);
}

TEST_F(AppMsgBoxTest, AButtonThatOutlivesItsBoxPressesNothingBroken) {
    auto box = std::make_unique<AppMsgBox>(panel);
    box->ShowMessage("M");
    box.reset();
    panel->Click("Root/BtnList/OkBtn");
    EXPECT_FALSE(panel->active);
}

TEST_F(AppMsgBoxTest, WithoutAPanelTheBoxSaysSoAndNoWaitHolds) {
    AppMsgBox box(nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "AppMsgBox:No AppMsgBox!!!"));
    EXPECT_FALSE(box.ShowMessage("Update", "Update Failed!!").keepWaiting());
    EXPECT_TRUE(capture.Contains(engine::LogType::Error,
                                 "AppMsgBox:No AppMsgBox!!!title = Update, msg = Update Failed!!"));
    EXPECT_EQ(box.GetLastOption(), AppMsgBoxOption::OK);
}

} // namespace
