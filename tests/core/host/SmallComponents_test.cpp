#include "ComponentTest.h"
#include "core/components/ScreenResizeManager.h"
#include "core/components/WindowsScript.h"
#include "engine/Application.h"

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
