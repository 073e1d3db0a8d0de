// The launcher's message box on the player's console: shown when it opens, its button pressed for
// the user in the next frame.
#include "ConsoleBoxPanel.h"
#include "ConsoleStatus.h"

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Zor::AppMsgBoxOption;

struct ConsoleBoxTest : enginetest::EngineTest {
    std::ostringstream out;
    std::shared_ptr<zorplayer::ConsoleStatus> status = std::make_shared<zorplayer::ConsoleStatus>(out, true);

    static engine::Routine CoAsk(Zor::AppMsgBox& box, std::optional<std::string> cancel,
                                 AppMsgBoxOption* answer, bool* done) {
        co_await box.ShowMessage("Update", "Too low. Download?", "Download", cancel);
        *answer = box.GetLastOption();
        *done = true;
    }
    // Shows a box answered with `answer` and returns what the routine waiting on it got.
    AppMsgBoxOption Ask(AppMsgBoxOption answer, std::optional<std::string> cancel) {
        auto* host = Add(engine::GameObject::Create("Launcher"), "launcher");
        auto panel = std::make_shared<zorplayer::ConsoleBoxPanel>(out, status, host, answer);
        Zor::AppMsgBox box(panel);
        EXPECT_EQ(panel->name(), "AppMsgBox");
        status->SetMessageText("Updating...");
        AppMsgBoxOption got = AppMsgBoxOption::OK;
        bool done = false;
        host->StartCoroutine(CoAsk(box, std::move(cancel), &got, &done));
        EXPECT_TRUE(panel->IsActive());
        EXPECT_FALSE(done);
        engine->Step(0.02f);
        engine->Step(0.02f);
        EXPECT_TRUE(done) << "pressed in the frame after it opened, resumed in the next";
        EXPECT_FALSE(panel->IsActive());
        return got;
    }
};

TEST_F(ConsoleBoxTest, ShowsTheBoxAfterEndingTheStatusLineAndPressesTheAnswer) {
    EXPECT_EQ(Ask(AppMsgBoxOption::Cancel, "Continue"), AppMsgBoxOption::Cancel);
    EXPECT_EQ(out.str(), "\r\x1b[Klauncher: Updating... 0%\n"
                         "launcher box: Update: Too low. Download? [Download] [Continue]\n"
                         "launcher box: pressed Continue\n");
}

TEST_F(ConsoleBoxTest, OkIsPressedWhereTheBoxHasNoCancelButton) {
    EXPECT_EQ(Ask(AppMsgBoxOption::Cancel, std::nullopt), AppMsgBoxOption::OK);
    EXPECT_NE(out.str().find("launcher box: Update: Too low. Download? [Download]\n"
                             "launcher box: pressed Download\n"),
              std::string::npos)
        << out.str();
}

TEST_F(ConsoleBoxTest, OkByDefault) {
    EXPECT_EQ(Ask(AppMsgBoxOption::OK, "Continue"), AppMsgBoxOption::OK);
    EXPECT_NE(out.str().find("launcher box: pressed Download\n"), std::string::npos) << out.str();
}

} // namespace
