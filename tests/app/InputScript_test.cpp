// The player's input file: every event kind, the refused lines with their messages, and the
// replay into the engine's input between frames.
#include "InputScript.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using zorplayer::InputEvent;
using zorplayer::InputScript;
using Kind = InputEvent::Kind;

std::optional<InputScript> Parse(std::string_view text, std::string* error = nullptr) {
    std::string e;
    auto script = InputScript::Parse(text, e);
    if (error) {
        *error = e;
    }
    return script;
}

TEST(InputScriptTest, ReadsEveryEventKind) {
    const char* text =
        "# a comment line\n"
        "\n"
        "0.50 move 640 360\n"
        "0.50 press           # left by default\n"
        "0.6 release right\r\n"
        "1 wheel 0 -1\n"
        "1.20 touch-begin 0 100 200\n"
        "1.30 touch-move 3 120.5 -2\n"
        "1.40 touch-end 0\n"
        "1.40 touch-cancel 3\n"
        "2.00 key-down Return\n"
        "2.00 key-up LeftShift\n"
        "2.10 text \"\xe4\xbd\xa0\xe5\xa5\xbd\\b # not a comment \\\"q\\\" \\\\ \\n\"  # a comment\n"
        "3 press middle";
    auto script = Parse(text);
    ASSERT_TRUE(script);
    const auto& e = script->events();
    ASSERT_EQ(e.size(), 12u);
    EXPECT_EQ(e[0].kind, Kind::Move);
    EXPECT_EQ(e[0].value, engine::Vector2(640, 360));
    EXPECT_DOUBLE_EQ(e[0].time, 0.5);
    EXPECT_EQ(e[1].kind, Kind::Press);
    EXPECT_EQ(e[1].button, 0);
    EXPECT_EQ(e[2].kind, Kind::Release);
    EXPECT_EQ(e[2].button, 1);
    EXPECT_EQ(e[3].kind, Kind::Wheel);
    EXPECT_EQ(e[3].value, engine::Vector2(0, -1));
    EXPECT_EQ(e[4].kind, Kind::TouchBegin);
    EXPECT_EQ(e[5].kind, Kind::TouchMove);
    EXPECT_EQ(e[5].finger, 3);
    EXPECT_EQ(e[5].value, engine::Vector2(120.5f, -2));
    EXPECT_EQ(e[6].kind, Kind::TouchEnd);
    EXPECT_EQ(e[7].kind, Kind::TouchCancel);
    EXPECT_EQ(e[8].kind, Kind::KeyDown);
    EXPECT_EQ(e[8].key, engine::KeyCode::Return);
    EXPECT_EQ(e[9].key, engine::KeyCode::LeftShift);
    EXPECT_EQ(e[10].kind, Kind::Text);
    EXPECT_EQ(e[10].text, "\xe4\xbd\xa0\xe5\xa5\xbd\b # not a comment \"q\" \\ \n");
    EXPECT_EQ(e[11].button, 2);
}

TEST(InputScriptTest, AMalformedLineIsRefusedWithItsNumberAndWhy) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"0.5 move 1 2\nmove 1 2", "input: line 2: 'move' is not a time in seconds"},
        {"-1 move 1 2", "input: line 1: '-1' is not a time in seconds"},
        {"inf move 1 2", "input: line 1: 'inf' is not a time in seconds"},
        {"1", "input: line 1: an event name follows the time"},
        {"\n\n1 jump", "input: line 3: unknown event 'jump'"},
        {"1 move 1", "input: line 1: move takes 2 values, not 1"},
        {"1 move 1 2 3", "input: line 1: move takes 2 values, not 3"},
        {"1 move 1 nan", "input: line 1: 'nan' is not a number"},
        {"1 move 1 2x", "input: line 1: '2x' is not a number"},
        {"1 press left right", "input: line 1: press takes at most 1 value, not 2"},
        {"1 press thumb", "input: line 1: 'thumb' is not a mouse button (left, right, middle)"},
        {"1 touch-end -1", "input: line 1: '-1' is not a finger id"},
        {"1 touch-begin 1.5 0 0", "input: line 1: '1.5' is not a finger id"},
        {"1 key-down Enter", "input: line 1: 'Enter' is not a key name"},
        {"1 key-up None", "input: line 1: 'None' is not a key name"},
        {"1 text hello", "input: line 1: text takes one string in double quotes"},
        {"1 text \"open", "input: line 1: text takes one string in double quotes"},
        {"1 text \"a\" \"b\"", "input: line 1: text takes 1 values, not 2"},
        {"1 text \"\\t\"", "input: line 1: unknown escape '\\t' (\\\" \\\\ \\n \\b)"},
        {"1 text \"\xff\"", "input: line 1: the text is not UTF-8"},
        {"1 text \"\xed\xa0\x80\"", "input: line 1: the text is not UTF-8"},
        {"1 text \"\xc0\xaf\"", "input: line 1: the text is not UTF-8"},
        {"2 move 0 0\n1 move 0 0", "input: line 2: time 1 comes before the time above it (2)"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(InputScriptTest, EmptyTextsAndOnlyCommentsHoldNoEvents) {
    for (const char* text : {"", "\n", "# nothing\n   \t\n#", "   "}) {
        auto script = Parse(text);
        ASSERT_TRUE(script) << text;
        EXPECT_TRUE(script->events().empty());
        EXPECT_TRUE(script->done());
    }
}

TEST(InputScriptTest, LoadRefusesAMissingFile) {
    std::string error;
    EXPECT_FALSE(InputScript::Load("/nonexistent/zor/input.txt", error));
    EXPECT_EQ(error, "input: cannot read '/nonexistent/zor/input.txt'");
}

struct InputReplayTest : enginetest::EngineTest {};

TEST_F(InputReplayTest, EventsDueAreFedBetweenFramesInFileOrder) {
    std::ofstream(folder.path() / "input.txt") << "0 move 10 20\n"
                                                  "0 press left\n"
                                                  "0.15 release left\n"
                                                  "0.15 key-down A\n"
                                                  "0.3 text \"hi\"\n";
    std::string error;
    auto script = InputScript::Load((folder.path() / "input.txt").string(), error);
    ASSERT_TRUE(script) << error;
    script->FeedUntil(engine::Time::unscaledTime());
    engine->Step(0.1f);
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    EXPECT_EQ(engine::Input::mousePosition(), engine::Vector3(10, 20, 0));
    script->FeedUntil(engine::Time::unscaledTime()); // 0.1: nothing due
    engine->Step(0.1f);
    EXPECT_TRUE(engine::Input::GetMouseButton(0));
    EXPECT_FALSE(engine::Input::GetMouseButtonUp(0));
    script->FeedUntil(engine::Time::unscaledTime()); // 0.2: the release and the key
    engine->Step(0.1f);
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::A));
    EXPECT_FALSE(script->done());
    script->FeedUntil(engine::Time::unscaledTime()); // 0.3
    engine->Step(0.1f);
    EXPECT_TRUE(script->done());
    EXPECT_EQ(engine::Input::inputString(), "hi");
}

} // namespace
