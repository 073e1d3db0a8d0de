// The player's console line for the launcher's status text and progress.
#include "ConsoleStatus.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

void Feed(zorplayer::ConsoleStatus& status) {
    status.SetProgress(0);                   // no text yet: nothing
    status.SetMessageText("EXTRACTING_RES"); // 0%
    status.SetMessageText("EXTRACTING_RES"); // the same line: nothing
    status.SetProgress(1.0f / 3.0f);         // 33%
    status.SetProgress(0.339f);              // still 33%: nothing
    status.SetMessageText("LAUNCHING");      // 33%
    status.SetProgress(1);                   // 100%
    status.Finish();
}

TEST(ConsoleStatus, PlainLinesOnePerChangeOfWhatTheySay) {
    std::ostringstream out;
    zorplayer::ConsoleStatus status(out, false);
    Feed(status);
    EXPECT_EQ(out.str(),
              "launcher: EXTRACTING_RES 0%\nlauncher: EXTRACTING_RES 33%\nlauncher: LAUNCHING 33%\n"
              "launcher: LAUNCHING 100%\n");
}

TEST(ConsoleStatus, OneLineRewrittenInPlaceOnATerminal) {
    std::ostringstream out;
    zorplayer::ConsoleStatus status(out, true);
    Feed(status);
    EXPECT_EQ(out.str(), "\r\x1b[Klauncher: EXTRACTING_RES 0%\r\x1b[Klauncher: EXTRACTING_RES 33%"
                         "\r\x1b[Klauncher: LAUNCHING 33%\r\x1b[Klauncher: LAUNCHING 100%\n");
}

TEST(ConsoleStatus, PercentRoundedDownAndKeptInRange) {
    EXPECT_EQ(zorplayer::ConsoleStatus::Line("x", 0.999f), "launcher: x 99%");
    EXPECT_EQ(zorplayer::ConsoleStatus::Line("x", 1.5f), "launcher: x 100%");
    EXPECT_EQ(zorplayer::ConsoleStatus::Line("x", -1.0f), "launcher: x 0%");
}

} // namespace
