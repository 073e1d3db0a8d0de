// The player's --input, --screenshot and --screenshot-frame, run as the real executable on a
// small game whose script logs the pointer presses it sees.
#include "engine/render/ImageCodec.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct PlayerInputScreenshotTest : ::testing::Test {
    enginetest::TestFolder folder;

    void SetUp() override {
        fs::create_directories(folder.path() / "game/PersistentData/lua64");
        Write("game/PersistentData/lua64/main.lua", R"(
local root = Engine.GameObject.Find("Launcher"):GetComponent("AppRoot")
root.onUpdateCallback = function()
    if Engine.Input.GetMouseButtonDown(0) then
        local p = Engine.Input.mousePosition
        Engine.Log.Info("pressed at " .. p.x .. " " .. p.y)
    end
    if Engine.Input.GetKeyDown(Engine.KeyCode.Q) then
        Engine.Log.Info("quitting")
        Engine.Application.Quit()
    end
end
)");
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder.path() / name) << text;
    }
    std::string Path(const std::string& name) const { return (folder.path() / name).string(); }
    std::string Output() const {
        std::ifstream in(folder.path() / "out.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The player's exit code on the game folder with these options.
    int Play(const std::string& options) {
        std::ostringstream command;
        command << ZOR_PLAYER_EXE << ' ' << Path("game") << " --fps 200 " << options << " > "
                << Path("out.txt") << " 2>&1";
        const int status = std::system(command.str().c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static std::optional<engine::image::Decoded> Png(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        return engine::image::Decode(bytes);
    }
};

TEST_F(PlayerInputScreenshotTest, ReplaysTheInputFileAndWritesTheLastFrame) {
    Write("input.txt", "# press and release at one point, then quit\n"
                       "0 move 100 200\n"
                       "0 press left\n"
                       "0.001 release left\n"
                       "0.002 key-down Q\n");
    EXPECT_EQ(Play("--seconds 20 --input " + Path("input.txt") + " --screenshot " + Path("shot.png")), 0)
        << Output();
    const std::string out = Output();
    EXPECT_NE(out.find("pressed at 100 200"), std::string::npos) << out;
    EXPECT_NE(out.find("quitting"), std::string::npos) << out;
    auto png = Png(folder.path() / "shot.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 1280);
    EXPECT_EQ(png->height, 720);
    EXPECT_EQ(png->pixels[0], engine::Color32(0, 0, 0, 255)) << "nothing drawn: opaque black";
    EXPECT_FALSE(fs::exists(folder.path() / "shot.png.tmp"));
}

TEST_F(PlayerInputScreenshotTest, ScreenshotOfANamedFrameAndOfAFrameNeverReached) {
    EXPECT_EQ(Play("--frames 5 --screenshot " + Path("third.png") + " --screenshot-frame 3"), 0) << Output();
    EXPECT_TRUE(Png(folder.path() / "third.png"));

    EXPECT_EQ(Play("--frames 2 --screenshot " + Path("late.png") + " --screenshot-frame 9"), 73) << Output();
    EXPECT_NE(Output().find("zor-player: no screenshot written: frame 9 was never drawn (the game ran 2)"),
              std::string::npos)
        << Output();
    EXPECT_FALSE(fs::exists(folder.path() / "late.png"));

    EXPECT_EQ(Play("--frames 2 --screenshot " + Path("no/such/folder/x.png")), 73) << Output();
}

TEST_F(PlayerInputScreenshotTest, AMalformedOrMissingInputFileStopsBeforeTheGameStarts) {
    Write("bad.txt", "0 move 1 1\n0.5 jump\n");
    EXPECT_EQ(Play("--frames 3 --input " + Path("bad.txt")), 2);
    EXPECT_NE(Output().find("zor-player: input: line 2: unknown event 'jump'"), std::string::npos)
        << Output();
    EXPECT_EQ(Output().find("AppRoot"), std::string::npos) << "the game did not start";

    EXPECT_EQ(Play("--frames 3 --input " + Path("none.txt")), 2);
    EXPECT_NE(Output().find("zor-player: input: cannot read"), std::string::npos) << Output();
}

} // namespace
