// Rect transforms, canvases, canvas groups, the canvas scaler, the layout rebuilder and cameras as
// the scripts see them: the engine's registrations of these classes in module Engine (and
// Engine.UI), over live objects, with the Lua cases of lua/space_wraps.lua.
#include "BindingFixture.h"
#include "bindings/engine/EngineWraps.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "script/EngineObjects.h"

namespace {

using namespace engine;

class SpaceWrapsTest : public bindingstest::BindingFixture {
protected:
    void SetUp() override {
        Screen::SetResolution(1280, 720);
        script::Registrar r(state);
        r.BeginModule(nullptr);
        r.BeginModule("Engine");
        Zor::Engine_TransformWrap::Register(r);
        Zor::Engine_CameraWrap::Register(r);
        Zor::Engine_RenderModeWrap::Register(r);
        Zor::Engine_RectTransformWrap::Register(r);
        Zor::Engine_RectTransformUtilityWrap::Register(r);
        Zor::Engine_CanvasWrap::Register(r);
        Zor::Engine_CanvasGroupWrap::Register(r);
        r.BeginModule("RectTransform");
        Zor::Engine_RectTransformAxisWrap::Register(r);
        Zor::Engine_RectTransformEdgeWrap::Register(r);
        r.EndModule();
        r.BeginModule("UI");
        Zor::Engine_CanvasScalerWrap::Register(r);
        Zor::Engine_LayoutRebuilderWrap::Register(r);
        r.EndModule();
        r.EndModule();
        r.EndModule();

        // canvas (overlay, scaled to 1280 x 720) > panel (a vertical list) > rows a and b.
        auto* canvasRect = MakeRect("canvas", nullptr);
        auto* canvas = canvasRect->gameObject()->AddComponent<Canvas>();
        auto* scaler = canvasRect->gameObject()->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {640, 360};
        RectTransform* panel = MakeRect("panel", canvasRect);
        auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
        panel->gameObject()->AddComponent<VerticalLayoutGroup>();
        MakeRect("a", panel);
        MakeRect("b", panel);
        auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
        camera->orthographic = true;
        Global("canvas", canvas);
        Global("canvasRect", canvasRect);
        Global("scaler", scaler);
        Global("panel", panel);
        Global("canvasGroup", group);
        Global("camera", camera);
    }
    void TearDown() override {
        CanvasUpdateRegistry::Reset();
        LayoutRebuilder::Reset();
    }
    static RectTransform* MakeRect(const std::string& name, Transform* parent) {
        auto* rect = GameObject::Create(name)->AddComponent<RectTransform>();
        if (parent) {
            rect->SetParent(parent, false);
        }
        rect->SetSizeDelta({100, 100});
        return rect;
    }
    void Global(const char* name, Object* object) {
        script::PushEngineObject(L(), object);
        lua_setglobal(L(), name);
    }
};

TEST_F(SpaceWrapsTest, LuaCases) {
    RunLuaCases("space_wraps");
}

} // namespace
