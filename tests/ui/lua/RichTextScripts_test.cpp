// Zor.RichText and Zor.EmojiManager as game scripts use them, on a state made the way the host
// makes it (the registration tree, the callback factory, start) over the rich-text fixture with an
// event system. Globals from the harness: step(n); registry() (the registry with the emoji atlas
// loaded); makeRichText(markup) (a rich text 400 x 100 under a canvas that ray casts its graphics);
// clickAt(richText, x, y) (a click at that local point replayed from an input script as the player
// replays its input file); makeBox() (a module "Box" with children "Label" (a rich text), "Plain" (a
// text only) and "Empty"); logged(level, text); logCount(level).
#include "InputScript.h"
#include "RichTextFixture.h"
#include "binder/LuaBinder.h"
#include "bindings/DelegateFactory.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "script/EngineObjects.h"
#include "script/Guard.h"
#include "script/Stack.h"
#include "support/LuaCases.h"
#include "support/LuaHarness.h"
#include "ui/UIModuleBase.h"

namespace richtexttest {
namespace {

luacases::LuaFolderReader g_lua({ZOR_UI_LUA_DIR, ZOR_BINDINGS_LUA_DIR});

struct RichTextScriptsTest;
RichTextScriptsTest* g_test = nullptr;

engine::LogType LevelOf(lua_State* L) {
    const std::string level = script::Stack<std::string>::Read(L, 1);
    return level == "error"     ? engine::LogType::Error
           : level == "warning" ? engine::LogType::Warning
                                : engine::LogType::Log;
}

struct RichTextScriptsTest : RichTextTest {
    std::unique_ptr<script::LuaState> state;

    void SetUp() override {
        RichTextTest::SetUp();
        g_test = this;
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas->gameObject()->AddComponent<engine::GraphicRaycaster>();
        state = std::make_unique<script::LuaState>(g_lua.Hook());
        Zor::LuaBinder::Bind(*state);
        Zor::DelegateFactory::Init();
        state->Start();
        lua_State* L = state->L();
        luacases::RegisterStep(L, engine.get());
        lua_register(L, "registry", &Registry);
        lua_register(L, "makeRichText", &MakeRich);
        lua_register(L, "clickAt", &ClickAt);
        lua_register(L, "makeBox", &MakeBox);
        luacases::RegisterLogged(L, &log);
        lua_register(L, "logCount", &LogCount);
    }
    void TearDown() override {
        state.reset();
        g_test = nullptr;
        RichTextTest::TearDown();
    }

    static int Registry(lua_State* L) {
        return script::Guard(L, [L] {
            script::PushEngineObject(L, g_test->RichTextTest::Registry());
            return 1;
        });
    }
    static int MakeRich(lua_State* L) {
        return script::Guard(L, [L] {
            script::PushEngineObject(L, g_test->MakeRichText(script::Stack<std::string>::Read(L, 1)));
            return 1;
        });
    }
    static int ClickAt(lua_State* L) {
        return script::Guard(L, [L] {
            auto* rich = script::Stack<Zor::RichText*>::Read(L, 1);
            const engine::Vector2 local{script::Stack<float>::Read(L, 2), script::Stack<float>::Read(L, 3)};
            const engine::Vector2 point = ScreenPoint(rich, local);
            const double now = engine::Time::unscaledTime();
            const std::string text = engine::Format("{0} move {1} {2}\n{0} press left\n{3} release left\n",
                                                    now, point.x, point.y, now + 0.1);
            std::string error;
            std::optional<zorplayer::InputScript> input = zorplayer::InputScript::Parse(text, error);
            if (!input) {
                throw std::runtime_error(error);
            }
            while (!input->done()) {
                input->FeedUntil(engine::Time::unscaledTime());
                g_test->engine->Step(0.1f);
            }
            g_test->engine->Step(0.1f);
            return 0;
        });
    }
    static int MakeBox(lua_State* L) {
        return script::Guard(L, [L] {
            auto* box = engine::GameObject::Create("Box");
            box->AddComponent<engine::RectTransform>();
            auto* module = box->AddComponent<Zor::UIModuleBase>();
            Zor::RichText* label = g_test->MakeRichText("");
            label->transform()->SetParent(box->transform(), false);
            auto* plain = engine::GameObject::Create("Plain");
            plain->AddComponent<engine::RectTransform>()->SetParent(box->transform(), false);
            plain->AddComponent<engine::Text>();
            auto* empty = engine::GameObject::Create("Empty");
            empty->AddComponent<engine::RectTransform>()->SetParent(box->transform(), false);
            script::PushEngineObject(L, module);
            return 1;
        });
    }
    static int LogCount(lua_State* L) {
        return script::Guard(L, [L] {
            lua_pushinteger(L, static_cast<lua_Integer>(g_test->log.Count(LevelOf(L))));
            return 1;
        });
    }
};

TEST_F(RichTextScriptsTest, RichTextFromScripts) {
    luacases::RunLuaCases(*state, "richtext");
}

} // namespace
} // namespace richtexttest
