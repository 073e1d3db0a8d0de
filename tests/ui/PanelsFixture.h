#pragma once
// The UI toolkit's fixture with every layer up to the UI registered, and builders of the UI as
// templates lay it out: a UI root with its six layer objects and a UI camera carrying the
// post-processing, and panels with a canvas, a canvas scaler, an optional canvas group and an
// optional "Root" child.
#include "core/components/CoreComponents.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "fx/FxComponents.h"
#include "fx/post/PostProcessing.h"
#include "resources/ResourceComponents.h"
#include "support/UiFixture.h"
#include "ui/PanelBehaviour.h"
#include "ui/PanelLayerEnum.h"
#include "ui/UIRoot.h"
#include "ui/UiComponents.h"

#include <gtest/gtest.h>

#include <string>

namespace uipanels {

struct PanelsTest : uitest::UiTest {
    void SetUp() override {
        UiTest::SetUp();
        Zor::RegisterCoreComponents();
        Zor::RegisterResourceComponents();
        Zor::RegisterFxComponents();
        Zor::RegisterUiComponents();
    }

    // The root object "UIRoot" with the six layer objects (each on the engine layer of its name)
    // and the camera "UICamera" (with post-processing unless `withPostProcessing` is false).
    Zor::UIRoot* MakeRoot(bool withPostProcessing = true) {
        auto* cameraObject = engine::GameObject::Create("UICamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->depth = 10;
        if (withPostProcessing) {
            post = cameraObject->AddComponent<Zor::PostProcessing>();
        }
        auto* rootObject = engine::GameObject::Create("UIRoot");
        rootObject->SetActive(false);
        for (int i = 0; i < static_cast<int>(Zor::PanelLayerEnum::MaxUILayerNum); ++i) {
            std::string name(Zor::PanelLayerName(static_cast<Zor::PanelLayerEnum>(i)));
            auto* layer = engine::GameObject::Create(name);
            layer->SetLayer(engine::LayerMask::NameToLayer(name));
            layer->transform()->SetParent(rootObject->transform(), false);
        }
        root = rootObject->AddComponent<Zor::UIRoot>();
        root->_uiCamera = camera;
        rootObject->SetActive(true);
        return root;
    }

    struct PanelParts {
        bool group = true;
        bool root = true;
        Zor::PanelLayerEnum layer = Zor::PanelLayerEnum::UINormal;
    };
    // A panel as its template has it, active, before Init.
    static Zor::PanelBehaviour* MakePanel(const std::string& name, PanelParts parts) {
        engine::RectTransform* rect = MakeRect(name, nullptr, {1280, 720});
        auto* go = rect->gameObject();
        go->SetActive(false);
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
        go->AddComponent<engine::CanvasScaler>();
        if (parts.group) {
            go->AddComponent<engine::CanvasGroup>();
        }
        if (parts.root) {
            engine::RectTransform* content = MakeRect("Root", rect, {400, 300});
            content->SetAnchorMin({0.5f, 0.5f});
            content->SetAnchorMax({0.5f, 0.5f});
        }
        auto* panel = go->AddComponent<Zor::PanelBehaviour>();
        panel->_panelLayer = parts.layer;
        go->SetActive(true);
        return panel;
    }
    static Zor::PanelBehaviour* MakePanel(const std::string& name) { return MakePanel(name, PanelParts{}); }

    static void SetSafeArea(float x, float y, float w, float h) {
        engine::Platform::Settings().safeArea = {x, y, w, h};
    }
    static void SetOrientation(engine::ScreenOrientation o) { engine::Platform::Settings().orientation = o; }

    engine::Camera* camera = nullptr;
    Zor::PostProcessing* post = nullptr;
    Zor::UIRoot* root = nullptr;
};

} // namespace uipanels
