#include "ComponentTest.h"
#include "core/components/FPS.h"
#include "core/components/I18N.h"
#include "core/components/ScreenResizeManager.h"
#include "core/components/WindowsScript.h"
#include "engine/core/Application.h"
#include "engine/gui/Gui.h"
#include "engine/ui/text/Text.h"

using namespace Zor;

namespace {

using SmallComponentsTest = hosttest::ComponentTest;

TEST_F(SmallComponentsTest, ScreenResizeCallsOncePerChange) {
    engine::Screen::SetResolution(1280, 720);
    EXPECT_EQ(ScreenResizeManager::Instance(), nullptr);
    auto* resize = go->AddComponent<ScreenResizeManager>();
    EXPECT_EQ(ScreenResizeManager::Instance(), resize);
    int calls = 0;
    auto listener = ScreenResizeManager::OnScreenResizeDelegate::FromFunction([&] { ++calls; });
    resize->resizeDelegate = resize->resizeDelegate + listener;

    struct Case {
        int w, h, calls;
    } cases[] = {{1280, 720, 0}, {1024, 720, 1}, {1024, 720, 0}, {800, 600, 1}, {800, 601, 1}};
    for (const auto& c : cases) {
        calls = 0;
        engine::Screen::SetResolution(c.w, c.h);
        engine->Step(0.02f);
        EXPECT_EQ(calls, c.calls) << c.w << "x" << c.h;
        EXPECT_EQ(resize->width, c.w);
        EXPECT_EQ(resize->height, c.h);
    }
    resize->resizeDelegate = resize->resizeDelegate - listener;
    calls = 0;
    engine::Screen::SetResolution(640, 480);
    engine->Step(0.02f);
    EXPECT_EQ(calls, 0);
    engine::Object::DestroyImmediate(resize);
    EXPECT_EQ(ScreenResizeManager::Instance(), nullptr);
}

TEST_F(SmallComponentsTest, WindowsScriptAsksTheScriptsUntilTheyAllowQuitting) {
    auto* windows = go->AddComponent<WindowsScript>();
    LuaScriptManager::Instance().DoString("asked = 0 function onReqQuit() asked = asked + 1 end", "test");
    windows->onReqQuitCallback = Make<WindowsScript::OnReqQuitCallback>("onReqQuit");
    WindowsScript::SetIsWantsToQuit(false);
    EXPECT_FALSE(windows->WantsToQuit());
    EXPECT_EQ(Global("asked"), "1");
    WindowsScript::SetIsWantsToQuit(true);
    EXPECT_TRUE(windows->WantsToQuit());
    EXPECT_EQ(Global("asked"), "1"); // not asked again

    WindowsScript::SetIsWantsToQuit(false);
    auto fn = static_cast<script::LuaBridgeBase*>(windows->onReqQuitCallback.Target())->func;
    engine::Object::DestroyImmediate(windows);
    EXPECT_FALSE(fn->IsAlive());
}

} // namespace

namespace {

TEST_F(SmallComponentsTest, FpsOverlayFollowsTheSafeAreaInset) {
    engine::Screen::SetResolution(1000, 500);
    go->AddComponent<FPS>();
    struct Case {
        engine::SafeArea safe;
        float x;
    } cases[] = {
        {{0, 0, 0, 0}, 0},       // no safe area: the whole screen
        {{40, 0, 960, 500}, 25}, // left inset 40
        {{0, 0, 990, 500}, 10},  // right inset 10: not above 15
        {{15, 0, 985, 500}, 15}, // exactly 15 stays
        {{20, 0, 930, 500}, 35}, // the larger inset (right, 50) wins
    };
    for (const auto& c : cases) {
        engine::Platform::Settings().safeArea = c.safe;
        engine->Step(0.02f);
        const auto& pass = engine::Gui::LastPass();
        ASSERT_EQ(pass.size(), 9u);
        EXPECT_EQ(pass[0].kind, engine::Gui::Control::Kind::Box);
        EXPECT_EQ(pass[0].rect, engine::Rect(c.x, 0, 400, 170));
        const char* prefixes[] = {"Fps: ",
                                  "- Total reserved memory: ",
                                  "- Total allocated memory: ",
                                  "- Reserved but not allocated: ",
                                  "- Heap size: ",
                                  "- Heap in use: ",
                                  "- GetAllocatedMemoryForGraphicsDriver:",
                                  "- Lua :"};
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            const auto& label = pass[static_cast<std::size_t>(i) + 1];
            EXPECT_EQ(label.kind, engine::Gui::Control::Kind::Label);
            EXPECT_EQ(label.rect, engine::Rect(c.x + 10, 20.0f * i, 500, 100));
            EXPECT_TRUE(label.text.starts_with(prefixes[i])) << label.text;
            if (i > 0) {
                EXPECT_TRUE(label.text.ends_with(" M Bytes")) << label.text;
            }
        }
        EXPECT_EQ(pass[1].text, "Fps: 50");
    }
}

} // namespace

namespace {

TEST_F(SmallComponentsTest, I18NTextComesFromTheScriptsAndFollowsANewState) {
    LuaScriptManager::Instance().DoString("function _I18N(key) return 'en:' .. key end", "test");
    auto* text = go->AddComponent<engine::Text>();
    auto* i18n = go->AddComponent<I18N>();
    i18n->SetKey("title");
    EXPECT_EQ(text->text(), "en:title"); // at once
    EXPECT_EQ(i18n->text(), text);

    auto* other = engine::GameObject::Create("Other");
    auto* otherText = other->AddComponent<engine::Text>();
    otherText->SetText("unset");
    auto* otherI18n = other->AddComponent<I18N>();
    EXPECT_EQ(otherText->text(), "unset");
    engine->Step(0.02f); // the first frame sets the text (of the empty key)
    EXPECT_EQ(otherText->text(), "en:");
    auto cached = I18N::CachedFunction();
    ASSERT_NE(cached, nullptr);

    // A new script state: the old function is gone, the new one is looked up.
    LuaScriptManager::Instance().Destroy();
    EXPECT_FALSE(cached->IsAlive());
    InitScripts();
    LuaScriptManager::Instance().DoString("function _I18N(key) return 'de:' .. key end", "test");
    otherI18n->SetKey("menu");
    EXPECT_EQ(otherText->text(), "de:menu");

    // Without the function the text stays.
    LuaScriptManager::Instance().Destroy();
    InitScripts();
    i18n->SetKey("gone");
    EXPECT_EQ(text->text(), "en:title");
}

} // namespace
