#include "ComponentTest.h"
#include "core/components/ShortCutManager.h"
#include "engine/core/Application.h"

using namespace Zor;
using engine::Input;
using engine::KeyCode;

namespace {

struct ShortCutManagerTest : hosttest::ComponentTest {
    ShortCutManager* shortcuts = nullptr;
    void SetUp() override {
        ComponentTest::SetUp();
        shortcuts = go->AddComponent<ShortCutManager>();
    }
    KeyDownCallback Recorder(const std::string& name) {
        Define("key_" + name, name);
        return Make<KeyDownCallback>(("key_" + name).c_str());
    }
};

TEST_F(ShortCutManagerTest, MatchesKeyAndExactModifiers) {
    struct Case {
        KeyCode key;
        bool shift, ctrl, alt;
        std::vector<KeyCode> held; // pressed a frame before
        KeyCode pressed;
        bool fires;
    } cases[] = {
        {KeyCode::S, false, false, false, {}, KeyCode::S, true},
        {KeyCode::S, false, false, false, {KeyCode::LeftShift}, KeyCode::S, false},
        {KeyCode::S, false, true, false, {KeyCode::LeftControl}, KeyCode::S, true},
        {KeyCode::S, false, true, false, {KeyCode::RightControl}, KeyCode::S, true},
        {KeyCode::S, false, true, false, {KeyCode::RightControl, KeyCode::LeftAlt}, KeyCode::S, false},
        {KeyCode::S,
         true,
         true,
         true,
         {KeyCode::RightShift, KeyCode::LeftControl, KeyCode::RightAlt},
         KeyCode::S,
         true},
        {KeyCode::S, false, true, false, {KeyCode::LeftControl}, KeyCode::D, false},
        {KeyCode::F5, false, false, true, {KeyCode::LeftAlt}, KeyCode::F5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.key)) + " pressing " +
                     std::string(engine::EnumName(c.pressed)));
        shortcuts->RegisterShortCut("case", c.key, c.shift, c.ctrl, c.alt, Recorder("fired"));
        for (KeyCode k : c.held)
            Input::PressKey(k);
        engine->Step(0.02f);
        Input::PressKey(c.pressed);
        engine->Step(0.02f);
        EXPECT_EQ(Events(), c.fires ? "fired" : "");
        engine->Step(0.02f); // held, not down again
        EXPECT_EQ(Events(), "");
        Input::ReleaseKey(c.pressed);
        for (KeyCode k : c.held)
            Input::ReleaseKey(k);
        engine->Step(0.02f);
        shortcuts->UnregisterShortCut(c.key, c.shift, c.ctrl, c.alt);
        EXPECT_TRUE(shortcuts->shortCuts().empty());
    }
}

TEST_F(ShortCutManagerTest, SeveralFireInOrderAndFocusClearsModifiers) {
    shortcuts->RegisterShortCut("one", KeyCode::S, false, true, false, Recorder("one"));
    shortcuts->RegisterShortCut("plain", KeyCode::S, false, false, false, Recorder("plain"));
    shortcuts->RegisterShortCut("two", KeyCode::D, false, true, false, Recorder("two"));
    Input::PressKey(KeyCode::LeftControl);
    engine->Step(0.02f);
    Input::PressKey(KeyCode::D);
    Input::PressKey(KeyCode::S);
    engine->Step(0.02f);
    EXPECT_EQ(Events(), "one two");

    engine->SetFocus(false); // the release of Control happens while unfocused
    Input::ReleaseKey(KeyCode::S);
    engine->Step(0.02f);
    Input::PressKey(KeyCode::S);
    engine->Step(0.02f);
    EXPECT_EQ(Events(), "plain");
}

TEST_F(ShortCutManagerTest, RegisteringTwiceReplacesInPlaceAndReleasesTheOldFunction) {
    engine::LogCapture log;
    shortcuts->RegisterShortCut("save", KeyCode::S, false, true, false, Recorder("first"));
    shortcuts->RegisterShortCut("other", KeyCode::O, false, false, false, Recorder("other"));
    KeyDownCallback first = shortcuts->FindShortCut(KeyCode::S, false, true, false)->callback;
    auto firstFunction = first.list()->entries[0].target;
    shortcuts->RegisterShortCut("save as", KeyCode::S, false, true, false, Recorder("second"));

    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "ShortCutManager:ShortCut Exists!!Origin name = save, KeyCode = S"));
    ASSERT_EQ(shortcuts->shortCuts().size(), 2u);
    EXPECT_EQ(shortcuts->shortCuts()[0].name, "save as");
    EXPECT_FALSE(static_cast<script::LuaBridgeBase*>(firstFunction.get())->func->IsAlive());

    EXPECT_EQ(shortcuts->FindShortCut(KeyCode::S, false, false, false), nullptr);
    EXPECT_EQ(shortcuts->FindShortCut(KeyCode::S, true, true, false), nullptr);
    KeyDownCallback other = shortcuts->FindShortCut(KeyCode::O, false, false, false)->callback;
    auto otherFunction = static_cast<script::LuaBridgeBase*>(other.Target())->func;
    shortcuts->UnregisterShortCut(KeyCode::O, false, true, false); // not an exact match
    EXPECT_EQ(shortcuts->shortCuts().size(), 2u);
    shortcuts->UnregisterShortCut(KeyCode::O, false, false, false);
    EXPECT_EQ(shortcuts->shortCuts().size(), 1u);
    EXPECT_FALSE(otherFunction->IsAlive());

    Input::PressKey(KeyCode::LeftControl);
    engine->Step(0.02f);
    Input::PressKey(KeyCode::S);
    engine->Step(0.02f);
    EXPECT_EQ(Events(), "second");
}

TEST_F(ShortCutManagerTest, ToolsGestureOpensThePanelOnceWhenItFormsInDevelopmentBuilds) {
    LuaScriptManager::Instance().DoString("function OpenPanel(name) Event(name) end", "test");
    engine::Screen::SetResolution(800, 400);
    const float W = 800, H = 400;
    const engine::Vector2 ll{10, 10}, ul{10, 390}, ur{790, 390}, lr{790, 10};
    struct Case {
        const char* name;
        std::vector<engine::Vector2> touches;
        bool development;
        bool debugSetting;
        int bits;
        bool opens;
    } cases[] = {
        {"four corners", {ll, ul, ur, lr}, true, false, 15, true},
        {"debug setting", {ll, ul, ur, lr}, false, true, 15, true},
        {"release build", {ll, ul, ur, lr}, false, false, 15, false},
        {"three corners", {ll, ul, ur}, true, false, 0, false},
        {"two in one corner", {ll, ll, ur, lr}, true, false, 13, false},
        {"on the threshold", {{0.125f * W, 10}, ul, ur, lr}, true, false, 14, false},
        {"upper edge", {ll, {10, 0.875f * H}, ur, lr}, true, false, 13, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Platform::Settings().isDevelopmentBuild = c.development;
        AppConst::Get().DebugMode = c.debugSetting;
        for (std::size_t i = 0; i < c.touches.size(); ++i)
            Input::BeginTouch(static_cast<int>(i), c.touches[i]);
        engine->Step(0.02f);
        EXPECT_EQ(ShortCutManager::CornerBits(), c.bits);
        engine->Steps(3, 0.02f); // the touches stay: no repeats
        EXPECT_EQ(Events(), c.opens ? "MasterToolPanel" : "");
        for (std::size_t i = 0; i < c.touches.size(); ++i)
            Input::EndTouch(static_cast<int>(i));
        engine->Steps(2, 0.02f);
    }
    // Lifting and forming it again opens it again.
    engine::Platform::Settings().isDevelopmentBuild = true;
    for (int round = 0; round < 2; ++round) {
        int i = 0;
        for (auto p : {ll, ul, ur, lr})
            Input::BeginTouch(i++, p);
        engine->Step(0.02f);
        for (int f = 0; f < 4; ++f)
            Input::EndTouch(f);
        engine->Steps(2, 0.02f);
    }
    EXPECT_EQ(Events(), "MasterToolPanel MasterToolPanel");
}

} // namespace
