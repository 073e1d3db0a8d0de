#include "binder/LuaBinder.h"
#include "bindings/DelegateFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderComponents.h"
#include "script/EngineObjects.h"
#include "script/LuaException.h"
#include "script/LuaValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

// The start-up order of the script host: new state, Bind, DelegateFactory.Init, start.
class LuaBinderTest : public ::testing::Test {
protected:
    LuaBinderTest() {
        engine::Log::SetEcho(false);
        engine::RegisterRenderComponents();
        {
            engine::LogCapture capture;
            Zor::LuaBinder::Bind(state);
            bindLines = 0;
            for (const auto& line : capture.Messages(engine::LogType::Log)) {
                bindLines += line.starts_with("Register lua type cost time: ") ? 1 : 0;
            }
        }
        Zor::DelegateFactory::Init();
        state.Start();
    }
    ~LuaBinderTest() override {
        state.Dispose();
        engine::ObjectStore::DestroyAll();
        engine::Time::Reset();
    }
    script::LuaValue Eval(const std::string& chunk) { return state.DoStringResult(chunk, "=test"); }

    script::LuaState state;
    int bindLines = 0;
};

TEST_F(LuaBinderTest, LogsTheTimingLineOncePerBind) {
    EXPECT_EQ(bindLines, 1);
}

TEST_F(LuaBinderTest, EveryConstructorOfTheTableIsAtItsPlace) {
    int count = 0;
#define ZOR_CHECK_PATH(Pos, Key, Name, Path, ...)                                                            \
    ++count;                                                                                                 \
    EXPECT_EQ(Eval(std::string("return type(") + Path + ")").AsString(), "function") << Path;                \
    EXPECT_EQ(Eval(std::string("return tostring(") + Path + "(function() end))").AsString(), Path);
    ZOR_CALLBACK_TABLE(ZOR_CHECK_PATH)
#undef ZOR_CHECK_PATH
    EXPECT_EQ(count, 52);
}

// The 70 classes of module Zor in the tree's order.
const char* const kZorOrder[] = {"ObjectLoadManager",
                                 "AsyncImageLoadManager",
                                 "AppRoot",
                                 "UIRoot",
                                 "PanelLayerEnum",
                                 "PanelBehaviour",
                                 "UIUtil",
                                 "Utility",
                                 "AppConst",
                                 "UIItemList",
                                 "UIEffectContainer",
                                 "UIModelView",
                                 "UrlImage",
                                 "AsyncImage",
                                 "UIImageDissolve",
                                 "QRCodeImage",
                                 "ConnectionManager",
                                 "EmojiManager",
                                 "HudSpriteManager",
                                 "RichText",
                                 "UIDragItem",
                                 "UIDragButton",
                                 "BattleReportPlayer",
                                 "WindowsScript",
                                 "UIScrollList",
                                 "SceneLoadEvent",
                                 "SceneLoadManager",
                                 "ShortCutManager",
                                 "UrlAssetLoadManager",
                                 "MainCameraController",
                                 "MainCameraMove",
                                 "MainCameraScale",
                                 "HudTextMesh",
                                 "HudImageMesh",
                                 "HudAsyncImageMesh",
                                 "HudEffectMesh",
                                 "TextStyleManager",
                                 "TextStyleInfo",
                                 "TextStyle",
                                 "ScreenPickListener",
                                 "ScreenPickManager",
                                 "CullingManager",
                                 "CullingBehaviour",
                                 "HttpGetRequest",
                                 "VemoReportOper",
                                 "FPS",
                                 "BrowserMessager",
                                 "I18N",
                                 "PostProcessing",
                                 "ClipHole",
                                 "UISpriteGray",
                                 "UIImageBounce",
                                 "UIModelRenderer",
                                 "UIModelViewport",
                                 "UICustomButton",
                                 "DynamicShadowPartner",
                                 "UIScrollRectValueSetter",
                                 "UIRadarMap",
                                 "TyperText",
                                 "AsyncSprite",
                                 "CullingObject",
                                 "CrashReportSetup",
                                 "ShaderVariantWarmupManager",
                                 "WorldTileMesh",
                                 "UIEventUtil",
                                 "SkeletonAssetLoader",
                                 "UIModuleBase",
                                 "HudMeshBase",
                                 "HudLayoutElement",
                                 "PanelSubRenderer"};

TEST_F(LuaBinderTest, TheClassesAreRegisteredInTheOrderOfTheTree) {
    ASSERT_EQ(std::size(kZorOrder), 70u);
    // What the registration itself did, in order: every class and enum table it made.
    std::vector<std::string> observed;
    for (const script::ClassSlot* slot : state.RegistrationOrder()) {
        observed.push_back(slot->fullName);
    }
    // The Zor classes among them come in the tree's order, and none is foreign to the tree (the
    // classes of layers not built yet are absent).
    std::vector<std::string> zor, expected;
    for (const std::string& name : observed) {
        if (name.starts_with("Zor.") && name.find('.', 4) == std::string::npos) {
            zor.push_back(name.substr(4));
        }
    }
    for (const char* name : kZorOrder) {
        if (std::find(zor.begin(), zor.end(), name) != zor.end()) {
            expected.push_back(name);
        }
    }
    EXPECT_EQ(zor, expected);
    EXPECT_GE(zor.size(), 20u) << "the classes built so far";
    for (const char* built : {"ObjectLoadManager", "AppRoot", "Utility", "AppConst", "ConnectionManager",
                              "VemoReportOper", "SkeletonAssetLoader"}) {
        EXPECT_NE(std::find(zor.begin(), zor.end(), built), zor.end()) << built;
    }
    // Around module Zor: the console's global class first, then Zor, the engine's module, and
    // the SDK bridge in VEMO.
    auto at = [&](const std::string& name) {
        return std::find(observed.begin(), observed.end(), name) - observed.begin();
    };
    ASSERT_FALSE(observed.empty());
    EXPECT_EQ(observed.front(), "VemoRemoteDebuger");
    EXPECT_LT(at("Zor." + zor.back()), at("Engine.Object"));
    EXPECT_LT(at("Engine.Networking.WebRequest"), at("VEMO.SDKAdapter"));
    EXPECT_EQ(observed.back(), "VEMO.SDKAdapter");
}

TEST_F(LuaBinderTest, TheSharedNoOpIsOneValueAndTheEngineModuleIsThere) {
    EXPECT_TRUE(Eval("return Zor.AppRoot.OnInitCallback(nil) == Zor.AppRoot.OnInitCallback(nil)").AsBool());
    auto* go = engine::GameObject::Create("root");
    script::PushEngineObject(state.L(), go);
    lua_setglobal(state.L(), "go");
    EXPECT_EQ(Eval("return go.transform.childCount").AsNumber(), 0);
    EXPECT_EQ(Eval("local child = Engine.GameObject.Create('child') child.transform:SetParent(go.transform) "
                   "return go.transform:GetChild(0).gameObject.name")
                  .AsString(),
              "child");
    EXPECT_EQ(Eval("go.transform.position = Vector3.New(1, 2, 3) return go.transform.position.y").AsNumber(),
              2);
    EXPECT_TRUE(
        Eval("return go.transform == go.transform and rawequal(go.transform, go.transform)").AsBool());
    EXPECT_TRUE(
        Eval("return rawequal(Engine.KeyCode.IntToEnum(Engine.KeyCode.Space and 32), Engine.KeyCode.Space)")
            .AsBool());
    EXPECT_EQ(Eval("Engine.Time.timeScale = 0.5 return Engine.Time.timeScale").AsNumber(), 0.5);
    EXPECT_EQ(Eval("return Engine.PlayerPrefs.GetInt('missing', 4)").AsNumber(), 4);
}

TEST_F(LuaBinderTest, ScriptsAddComponentsByRegisteredTypeName) {
    auto* go = engine::GameObject::Create("holder");
    script::PushEngineObject(state.L(), go);
    lua_setglobal(state.L(), "go");
    EXPECT_EQ(Eval("local c = go:AddComponent('Camera') return tostring(c == go:GetComponent('Camera'))")
                  .AsString(),
              "true");
    EXPECT_EQ(go->components().size(), 2u) << "the transform and the camera";
    try {
        Eval("go:AddComponent('NoSuchThing')");
        ADD_FAILURE() << "an unknown type name must be a script error";
    } catch (const script::LuaScriptException& e) {
        EXPECT_NE(
            std::string(e.what()).find("GameObject.AddComponent: no component type named 'NoSuchThing'"),
            std::string::npos)
            << e.what();
    }
    EXPECT_EQ(go->components().size(), 2u);
}

} // namespace
