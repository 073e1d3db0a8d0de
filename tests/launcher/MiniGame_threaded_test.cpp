// The mini-game loader and the browser entry against real bundles: the loader's states, the
// parameters a game receives, the result callback, and the browser entry's events, device
// preference and launch, with the packaged files fetched from the loopback server.
#include "LauncherFixture.h"

#include "core/app/AppRoot.h"
#include "core/components/CoreComponents.h"
#include "core/components/LittleGameLauncher.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "launcher/LauncherComponents.h"
#include "launcher/WebGLEntry.h"
#include "platform/ReportType.h"
#include "resources/AssetBundleLoadManager.h"
#include "resources/AssetLoadManager.h"
#include "resources/ResourceComponents.h"
#include "support/BundleBuilder.h"
#include "world/LittleGameLoader.h"
#include "world/WorldComponents.h"

#include <nlohmann/json.hpp>

namespace launchertest {
namespace {

using Zor::LittleGameLoaderState;
using Zor::WxCustomEventType;
using json = nlohmann::json;

// The game of the tests: it takes the parameters the launcher sends.
struct TestGame : engine::Behaviour {
    ZOR_OBJECT(TestGame, engine::Behaviour, "Test.TestGame")
public:
    static inline std::vector<std::vector<std::string>> inits;
    bool ReceiveMessage(std::string_view method, const engine::MessageValue& value) override {
        if (method != LittleGame::LittleGameLauncher::kInitMessage)
            return false;
        inits.push_back(std::get<std::vector<std::string>>(value));
        return true;
    }
};

constexpr const char* kGameId = "Game@minigame/game";

json Component(const std::string& type, json fields = json::object()) {
    return {{"type", type}, {"fields", std::move(fields)}};
}

struct MiniGameTest : LauncherTest {
    std::vector<int> events;

    void SetUp() override {
        LauncherTest::SetUp();
        Zor::RegisterCoreComponents();
        Zor::RegisterResourceComponents();
        Zor::RegisterWorldComponents();
        Zor::RegisterLauncherComponents();
        engine::TypeRegistry::Register<TestGame>();
        ResetLoaders(); // after the registrations, whose default objects may have made them
        TestGame::inits.clear();
        Zor::VemoReportOper::wxCustomDataSink = [this](int id) {
            events.push_back(id);
        };
    }
    void TearDown() override {
        Zor::VemoReportOper::wxCustomDataSink = nullptr;
        LauncherTest::TearDown();
        ResetLoaders();
    }
    static void ResetLoaders() {
        Zor::AssetLoadManager::ResetInstance();
        Zor::AssetBundleLoadManager::ResetInstance();
    }

    // ---- bundles: "minigame/main" holds the template "Main" (the entry's, with a loader of the
    // game), "minigame/game" the template "Game" (the game, with its launcher).
    struct Templates {
        json main = {{"name", "Main"},
                     {"components", {Component("Zor.LittleGameLoader", {{"_gameAssetId", kGameId}})}}};
        json game = {
            {"name", "Game"},
            {"components", {Component("LittleGame.LittleGameLauncher"), Component("Test.TestGame")}}};
        bool mainListed = true; // the manifest names the bundle of "Main"
    };
    // Where the packaged bundles go: the loopback server's folder on the browser player, else the
    // packaged folder. The manifest goes with them; the browser entry fetches it.
    fs::path BundleFolder() const {
        return android ? Www("pkg") : fs::path(engine::Application::streamingAssetsPath());
    }
    void WriteBundles() { WriteBundles(Templates{}); }
    void WriteBundles(const Templates& t, bool manifestInPersistent = true) {
        json bundles = json::array();
        // The ids name the bundles without their extension, which the loader adds.
        for (const char* name : {"minigame/main.ab", "minigame/game.ab"})
            if (t.mainListed || name != std::string_view("minigame/main.ab"))
                bundles.push_back({{"name", name},
                                   {"dependencies", json::array()},
                                   {"hash", "00000000000000000000000000000001"}});
        enginetest::BundleBuilder manifest("Resource");
        manifest.Json("AssetBundleManifest", "manifest", {{"bundles", bundles}});
        manifest.WriteTo(BundleFolder() / "Resource");
        if (manifestInPersistent)
            manifest.WriteTo(Persistent("Resource"));
        enginetest::BundleBuilder("minigame/main.ab")
            .Json("Main", "template", t.main)
            .WriteTo(BundleFolder() / "minigame/main.ab");
        enginetest::BundleBuilder("minigame/game.ab")
            .Json("Game", "template", t.game)
            .WriteTo(BundleFolder() / "minigame/game.ab");
    }

    Zor::LittleGameLoader* MakeLoader(const std::string& assetId = kGameId) {
        auto* loader = engine::GameObject::Create("Loader")->AddComponent<Zor::LittleGameLoader>();
        loader->SetGameAssetId(assetId);
        return loader;
    }
    bool StepUntilState(Zor::LittleGameLoader* loader, LittleGameLoaderState state) {
        return StepUntil([&] { return loader->state() == state; }, 20.0);
    }
    static LittleGame::LittleGameLauncher* LauncherOf(engine::GameObject* game) {
        return game ? game->GetComponent<LittleGame::LittleGameLauncher>() : nullptr;
    }
    static int RefsOf(const std::string& id) {
        auto task = Zor::AssetLoadManager::Instance().FindLoadTask(id);
        return task ? task->refCount : 0;
    }
};

TEST_F(MiniGameTest, ParametersSplitOnEveryBarKeepingEmptyPieces) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"1|1|1", {"1", "1", "1"}}, {"a||b", {"a", "", "b"}}, {"", {""}}, {"x", {"x"}}, {"|", {"", ""}},
        {"a|", {"a", ""}},
    };
    for (const auto& [params, pieces] : cases)
        EXPECT_EQ(LittleGame::LittleGameLauncher::SplitParams(params), pieces) << params;
}

TEST_F(MiniGameTest, LoaderGoesFromNoneThroughLoadingAndGamingToOver) {
    WriteBundles();
    Zor::LittleGameLoader* loader = MakeLoader();
    loader->SetRunParams("1||x");
    EXPECT_EQ(loader->state(), LittleGameLoaderState::None);
    loader->LoadGame();
    EXPECT_EQ(loader->state(), LittleGameLoaderState::Loading);
    ASSERT_TRUE(StepUntilState(loader, LittleGameLoaderState::gaming));

    engine::Ref<engine::GameObject> game = loader->littleGameObj();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->transform()->parent(), loader->transform());
    EXPECT_TRUE(game->activeSelf());
    EXPECT_EQ(TestGame::inits, (std::vector<std::vector<std::string>>{{"1", "", "x"}}));
    EXPECT_TRUE(LauncherOf(game.get())->isRunning);
    EXPECT_EQ(RefsOf(kGameId), 1);

    LauncherOf(game.get())->OnGameOver("won");
    EXPECT_EQ(loader->state(), LittleGameLoaderState::Over);
    EXPECT_EQ(loader->littleGameObj(), nullptr);
    EXPECT_EQ(RefsOf(kGameId), 0) << "the asset is given back at game over";
    Frame();
    EXPECT_FALSE(game) << "the instance is destroyed";
}

TEST_F(MiniGameTest, LoaderWithAutoLoadStartsOnItsFirstFrame) {
    WriteBundles();
    Zor::LittleGameLoader* loader = MakeLoader();
    loader->SetAutoLoad(true);
    EXPECT_EQ(loader->state(), LittleGameLoaderState::None);
    Frame();
    EXPECT_NE(loader->state(), LittleGameLoaderState::None);
    EXPECT_TRUE(StepUntilState(loader, LittleGameLoaderState::gaming));
    EXPECT_EQ(TestGame::inits, (std::vector<std::vector<std::string>>{{""}}));
}

TEST_F(MiniGameTest, LoadingAgainDestroysTheRunningGameAndReleasesItsAssetFirst) {
    WriteBundles();
    Zor::LittleGameLoader* loader = MakeLoader();
    loader->LoadGame();
    ASSERT_TRUE(StepUntilState(loader, LittleGameLoaderState::gaming));
    engine::Ref<engine::GameObject> first = loader->littleGameObj();

    loader->LoadGame();
    EXPECT_EQ(loader->state(), LittleGameLoaderState::Loading);
    EXPECT_EQ(loader->littleGameObj(), nullptr);
    EXPECT_EQ(RefsOf(kGameId), 1) << "one reference: the old one was given back before the new load";
    ASSERT_TRUE(StepUntilState(loader, LittleGameLoaderState::gaming));
    EXPECT_FALSE(first);
    EXPECT_NE(loader->littleGameObj(), nullptr);
    EXPECT_EQ(TestGame::inits.size(), 2u);
}

TEST_F(MiniGameTest, AFailedGameLeavesTheLoaderFailedAndReadyToLoadAgain) {
    Templates noLauncher;
    noLauncher.game = {{"name", "Game"}, {"components", {Component("Test.TestGame")}}};
    WriteBundles(noLauncher);

    Zor::LittleGameLoader* loader = MakeLoader();
    loader->LoadGame();
    ASSERT_TRUE(StepUntilState(loader, LittleGameLoaderState::Failed));
    EXPECT_TRUE(capture.Contains(engine::LogType::Error,
                                 "LittleGame Have not <LittleGameLauncher> cmp, please check!!!"));
    EXPECT_NE(loader->littleGameObj(), nullptr) << "the instance stays in place";
    EXPECT_TRUE(TestGame::inits.empty()) << "the game is not opened";

    // An id whose bundle is not listed: nothing is instanced; the loader can load again.
    loader->SetGameAssetId("Game@minigame/none");
    loader->LoadGame();
    EXPECT_EQ(loader->littleGameObj(), nullptr);
    ASSERT_TRUE(StepUntilState(loader, LittleGameLoaderState::Failed));
    EXPECT_EQ(loader->littleGameObj(), nullptr);
    EXPECT_EQ(RefsOf("Game@minigame/none"), 0);
}

TEST_F(MiniGameTest, AnEmptyAssetIdLoadsNothing) {
    Zor::LittleGameLoader* loader = MakeLoader("");
    loader->LoadGame();
    loader->UnLoadGame();
    Frame();
    EXPECT_EQ(loader->state(), LittleGameLoaderState::None);
}

TEST_F(MiniGameTest, APlacedGameReportsItsResultAfterItsObjectIsDeactivated) {
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    Zor::Utility::LittleGameStart(nullptr, {}, "x"); // nothing for no object
    Zor::Utility::LittleGameStart(plain, {}, "x");
    EXPECT_TRUE(
        capture.Contains(engine::LogType::Error,
                         "LittleGameStart: MiniGame Have not <LittleGameLauncher> cmp, please check!!!"));

    engine::GameObject* go = engine::GameObject::Create("Placed");
    go->SetActive(false);
    auto* launcher = go->AddComponent<LittleGame::LittleGameLauncher>();
    go->AddComponent<TestGame>();
    std::vector<std::pair<std::string, bool>> results;
    Zor::Utility::LittleGameStart(go, LittleGame::OnGameOverCallback::FromFunction([&](const std::string& r) {
                                      results.emplace_back(r, go->activeSelf());
                                  }),
                                  "a|b");
    EXPECT_TRUE(go->activeSelf()) << "opening activates the game";
    EXPECT_TRUE(launcher->isRunning);
    EXPECT_EQ(TestGame::inits, (std::vector<std::vector<std::string>>{{"a", "b"}}));

    launcher->OnGameOver("3 stars");
    EXPECT_EQ(results, (std::vector<std::pair<std::string, bool>>{{"3 stars", false}}));
    EXPECT_FALSE(launcher->isRunning);
    EXPECT_EQ(launcher->gameResult, "3 stars");
}

// ---- the browser entry

struct WebGLEntryTest : MiniGameTest {
    engine::Ref<Zor::WebGLEntry> entry;

    void SetUp() override {
        MiniGameTest::SetUp();
        UseAndroid(engine::RuntimePlatform::WebGLPlayer);
        WriteFile(Www("pkg/config.ini"), "Channel = test\nUseMiniGame = 1\n");
        // The scripts the application root starts after the launch.
        WriteFile(fs::path(Zor::Utility::GetRuntimeLuaPath()) / "main.lua", "");
    }
    // The browser scene: the entry, and the launcher's object inactive with its start sequence off.
    void MakeScene(bool waitLauncher = true) {
        engine::GameObject* go = engine::GameObject::Create("Launcher");
        go->SetActive(false);
        auto* l = go->AddComponent<Zor::AppLauncher>();
        l->SetEnabled(false);
        l->AddStatusSink(panel);
        l->SetWaitLauncher(waitLauncher);
        launcher = l;
        entry = engine::GameObject::Create("WebGLEntry")->AddComponent<Zor::WebGLEntry>();
        entry->launcher = l;
    }
    bool Launched() const { return launcher && launcher->gameObject()->GetComponent<Zor::AppRoot>(); }
    int Launches() const {
        int n = 0;
        for (const engine::LogLine& line : capture.Lines())
            n += line.message == "Load Launcher Scene success !!!";
        return n;
    }
    // Frames until this scene's entry has launched.
    bool RunUntilLaunched() {
        const int before = Launches();
        return StepUntil([&] { return Launches() > before; });
    }
    // The game the entry's loader opened.
    LittleGame::LittleGameLauncher* RunningGame() const {
        auto* loader = entry->gameObject()->GetComponentInChildren<Zor::LittleGameLoader>(true);
        return loader ? LauncherOf(loader->littleGameObj()) : nullptr;
    }
    void RestartScene() {
        engine.reset();
        ResetLoaders();
        Zor::Utility::ResetForTests();
        events.clear();
        engine = std::make_unique<engine::Engine>();
        MakeScene();
    }
};

TEST_F(WebGLEntryTest, TheMiniGameIsPlayedOncePerDeviceBeforeTheLaunch) {
    WriteBundles(Templates{}, false);
    MakeScene();
    Frame();
    ASSERT_TRUE(StepUntil([&] { return RunningGame() != nullptr; }));
    EXPECT_EQ(events,
              (std::vector<int>{WxCustomEventType::GameEntry, WxCustomEventType::StartMiniGame,
                                WxCustomEventType::LoadingMiniGame, WxCustomEventType::LoadMiniGameSucc}));
    EXPECT_EQ(TestGame::inits, (std::vector<std::vector<std::string>>{{"1", "1", "1"}}));
    // The launcher's object is active while the game runs: its creation step ran (screen sleep
    // off), its own start sequence did not.
    EXPECT_TRUE(launcher->gameObject()->activeSelf());
    EXPECT_EQ(engine::Screen::sleepTimeout(), Zor::AppLauncher::kSleepNever);
    EXPECT_FALSE(Launched());
    EXPECT_EQ(ReadFile(Persistent("config.ini")), "Channel = test\nUseMiniGame = 1\n");
    EXPECT_TRUE(fs::exists(Persistent("Resource")));

    RunningGame()->OnGameOver("win");
    ASSERT_TRUE(RunUntilLaunched());
    EXPECT_EQ(events,
              (std::vector<int>{WxCustomEventType::GameEntry, WxCustomEventType::StartMiniGame,
                                WxCustomEventType::LoadingMiniGame, WxCustomEventType::LoadMiniGameSucc,
                                WxCustomEventType::WinMiniGame, WxCustomEventType::EndMiniGame}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Play Mini Game", 0), 1);
    EXPECT_TRUE(Launched());
    EXPECT_EQ(panel->progress, std::vector<float>{1.0f}) << "only the launch phase ran";
    for (const std::string& target : server.Targets()) {
        if (target.starts_with("/pkg/config.ini") || target.starts_with("/pkg/Resource")) {
            EXPECT_NE(target.find("?random="), std::string::npos) << target;
        }
    }
    EXPECT_EQ(Count("/pkg/minigame/main.ab"), 1) << "the bundles come from the packaged location";
    // The next start goes straight to the launch.
    RestartScene();
    Frame();
    ASSERT_TRUE(RunUntilLaunched());
    EXPECT_EQ(events, (std::vector<int>{WxCustomEventType::GameEntry, WxCustomEventType::StartMiniGame,
                                        WxCustomEventType::EndMiniGame}));
    EXPECT_EQ(TestGame::inits.size(), 1u);
}

TEST_F(WebGLEntryTest, WithoutUseMiniGameTheLaunchFollowsAtOnce) {
    WriteFile(Www("pkg/config.ini"), "Channel = test\n");
    WriteBundles(Templates{}, false);
    MakeScene();
    Frame();
    ASSERT_TRUE(RunUntilLaunched());
    EXPECT_EQ(events, (std::vector<int>{WxCustomEventType::GameEntry, WxCustomEventType::StartMiniGame,
                                        WxCustomEventType::EndMiniGame}));
    EXPECT_EQ(Count("/pkg/minigame/main.ab"), 0);
    EXPECT_TRUE(Launched());
}

// Every failure of the mini game: LoadMiniGameFail, the launch follows, the preference stays unset.
TEST_F(WebGLEntryTest, AFailedMiniGameGoesOnToTheLaunch) {
    struct Case {
        const char* what;
        std::function<void(Templates&)> change;
        const char* line;
        bool instanceStays;
    };
    const std::vector<Case> cases = {
        {"a template without a loader",
         [](Templates& t) {
             t.main = {{"name", "Main"}};
         },
         "MiniGame Have not <LittleGameLoader> cmp, please check!!!", true},
        {"a game whose root lacks its launcher",
         [](Templates& t) {
             t.game = {{"name", "Game"}, {"components", {Component("Test.TestGame")}}};
         },
         "LittleGame Have not <LittleGameLauncher> cmp, please check!!!", true},
        {"a loader whose game does not load",
         [](Templates& t) { t.main["components"][0]["fields"]["_gameAssetId"] = "Game@minigame/none"; },
         "Load minigame Failed !!! state = Failed", true},
        {"no mini-game bundle", [](Templates& t) { t.mainListed = false; },
         "Load minigame Failed !!! No Such ab !!!", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Templates t;
        c.change(t);
        WriteBundles(t, false);
        RestartScene();
        engine::PlayerPrefs::SetInt("Play Mini Game", 0);
        Frame();
        ASSERT_TRUE(RunUntilLaunched());
        EXPECT_EQ(events,
                  (std::vector<int>{WxCustomEventType::GameEntry, WxCustomEventType::StartMiniGame,
                                    WxCustomEventType::LoadingMiniGame, WxCustomEventType::LoadMiniGameFail,
                                    WxCustomEventType::EndMiniGame}));
        EXPECT_TRUE(capture.Contains(engine::LogType::Error, c.line));
        EXPECT_TRUE(Launched());
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Play Mini Game", 0), 0);
        const engine::Transform* root = entry->transform();
        EXPECT_EQ(root->childCount() == 1 && root->GetChild(0)->gameObject()->activeSelf(), c.instanceStays);
        EXPECT_TRUE(TestGame::inits.empty());
    }
}

TEST_F(WebGLEntryTest, ALauncherThatNeverSaysItMayLaunchIsLaunchedAfterItsTimeLimit) {
    WriteFile(Www("pkg/config.ini"), "Channel = test\n");
    WriteBundles(Templates{}, false);
    MakeScene(false);
    Frame();
    ASSERT_TRUE(RunUntilLaunched());
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "WebGLEntry:Launcher Not Ready!!waited 10 seconds"));
    EXPECT_GE(engine::Time::unscaledTime(), Zor::WebGLEntry::kWaitLauncherSeconds);
    EXPECT_TRUE(Launched());
}

TEST_F(WebGLEntryTest, AFailedFetchKeepsTheCachedConfigurationAndManifest) {
    WriteBundles(Templates{}, false);
    WriteFile(Persistent("config.ini"), "Channel = cached\n");
    WriteFile(Persistent("Resource"), "cached manifest");
    server.FailWith("/pkg/config.ini", 500);
    server.CutHalf("/pkg/Resource");
    MakeScene();
    Frame();
    ASSERT_TRUE(RunUntilLaunched());
    EXPECT_EQ(ReadFile(Persistent("config.ini")), "Channel = cached\n");
    EXPECT_EQ(ReadFile(Persistent("Resource")), "cached manifest");
    EXPECT_TRUE(capture.Contains(engine::LogType::Error,
                                 "WebGLEntry:Download File Failed!!url = " + server.url("/pkg/config.ini") +
                                     ", savePath = " + Persistent("config.ini").string() + "\uFF0C err = "));
    EXPECT_EQ(events, (std::vector<int>{WxCustomEventType::GameEntry, WxCustomEventType::StartMiniGame,
                                        WxCustomEventType::EndMiniGame}))
        << "the cached configuration has no mini game";
    EXPECT_FALSE(fs::exists(Persistent("config.ini.download")));
}

} // namespace
} // namespace launchertest
