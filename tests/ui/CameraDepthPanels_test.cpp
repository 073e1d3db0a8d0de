// Panels stacked by camera depth: depths per layer in tenths, the logged allocator steps, the
// height of each panel initialised, and the layers without an allocator.
#include "PanelsFixture.h"
#include "ui/PanelBehaviourEx.h"

#include <cmath>

namespace uipanels {
namespace {

using Zor::PanelBehaviourEx;
using Zor::PanelLayerEnum;

struct CameraDepthTest : PanelsTest {
    PanelBehaviourEx* MakeDepthPanel(const std::string& name,
                                     PanelLayerEnum layer = PanelLayerEnum::UINormal) {
        engine::RectTransform* rect = MakeRect(name, nullptr, {1280, 720});
        auto* go = rect->gameObject();
        go->SetActive(false);
        auto* canvas = go->AddComponent<engine::Canvas>();
        go->AddComponent<engine::CanvasScaler>();
        auto* cameraObject = engine::GameObject::Create(name + "Camera");
        cameraObject->transform()->SetParent(rect, false);
        auto* own = cameraObject->AddComponent<engine::Camera>();
        canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
        canvas->SetWorldCamera(own);
        auto* panel = go->AddComponent<PanelBehaviourEx>();
        panel->_camera = own;
        panel->_canvas = canvas;
        panel->_panelLayer = layer;
        go->SetActive(true);
        return panel;
    }
};

TEST_F(CameraDepthTest, DepthsInTenthsAboveTheLayersStart) {
    MakeRoot();
    engine::LogCapture log;
    PanelBehaviourEx* first = MakeDepthPanel("First");
    PanelBehaviourEx* second = MakeDepthPanel("Second");
    first->Init();
    second->Init();
    EXPECT_FLOAT_EQ(first->cameraDepth(), 10.0f);
    EXPECT_EQ(first->_camera->depth, 0.0f); // stored, not applied
    first->ToTop();
    EXPECT_FLOAT_EQ(first->cameraDepth(), 10.1f);
    EXPECT_FLOAT_EQ(first->_camera->depth, 10.1f);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "AllocTopDepth:101"));
    second->ToTop();
    EXPECT_FLOAT_EQ(second->cameraDepth(), 10.2f);
    first->ToBottom();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "FreeDepth:101"));
    EXPECT_FLOAT_EQ(first->cameraDepth(), 10.0f);
    EXPECT_EQ(PanelBehaviourEx::s_panelDepthAllocators()[1].usedDepth(), (std::vector<int>{102}));
    log.Clear();
    first->ToBottom(); // at the bottom already: logs the start, changes no list
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "FreeDepth:100"));
    EXPECT_EQ(PanelBehaviourEx::s_panelDepthAllocators()[1].usedDepth(), (std::vector<int>{102}));
}

TEST_F(CameraDepthTest, FreeingADepthFindsTheValueItWasAllocatedAs) {
    MakeRoot();
    PanelBehaviourEx* panel = MakeDepthPanel("Panel", PanelLayerEnum::UIOverLay);
    panel->Init();
    float depths[3];
    for (float& d : depths) {
        d = panel->AllocTopDepth();
    }
    EXPECT_FLOAT_EQ(depths[2], 40.3f);
    // A depth a hair below its value (as arithmetic on depths gives): truncating 402.99997 would
    // free the wrong entry.
    panel->FreeDepth(std::nextafter(depths[2], 0.0f));
    panel->FreeDepth(depths[0]);
    EXPECT_EQ(PanelBehaviourEx::s_panelDepthAllocators()[4].usedDepth(), (std::vector<int>{402}));
    for (int i = 0; i < 7; ++i) {
        panel->ToTop();
    }
    EXPECT_EQ(PanelBehaviourEx::s_panelDepthAllocators()[4].usedDepth(), (std::vector<int>{402, 403}));
}

TEST_F(CameraDepthTest, InitStacksThePanelsAndSetsTheirCameras) {
    MakeRoot();
    PanelBehaviourEx* panels[3] = {MakeDepthPanel("A"), MakeDepthPanel("B", PanelLayerEnum::UIBack),
                                   MakeDepthPanel("C", PanelLayerEnum::UIFront)};
    for (PanelBehaviourEx* p : panels) {
        p->Init();
    }
    EXPECT_EQ(panels[2]->transform()->localPosition(), engine::Vector3(0, 30, 0));
    EXPECT_EQ(panels[0]->transform()->localPosition(), engine::Vector3(0, 10, 0));
    EXPECT_EQ(panels[2]->transform()->parent(), root->GetLayerRoot(PanelLayerEnum::UIFront));
    engine::Camera* own = panels[2]->_camera.get();
    EXPECT_TRUE(own->orthographic);
    EXPECT_EQ(own->orthographicSize, 5.0f);
    EXPECT_EQ(own->cullingMask, 1u << engine::LayerMask::NameToLayer("UIFront"));
    EXPECT_FLOAT_EQ(panels[1]->GetBottomDepth(), 0.0f);
    EXPECT_FLOAT_EQ(panels[2]->GetBottomDepth(), 20.0f);
    EXPECT_EQ(PanelBehaviourEx::PopTopIndex(), 4);
}

TEST_F(CameraDepthTest, OpeningAndClosingTwiceDoNothingMore) {
    MakeRoot();
    PanelBehaviourEx* panel = MakeDepthPanel("Panel");
    panel->Init();
    panel->Activate();
    panel->ToTop();
    panel->Activate();
    EXPECT_FLOAT_EQ(panel->cameraDepth(), 10.1f);
    panel->Deactivate();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(panel->cameraDepth(), 10.0f);
    engine::LogCapture log;
    panel->Deactivate();
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(CameraDepthTest, LayersWithoutAnAllocatorAreRefused) {
    MakeRoot();
    PanelBehaviourEx* panel = MakeDepthPanel("Panel");
    engine::LogCapture log;
    panel->SetPanelLayer(PanelLayerEnum::UIHud);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "PanelBehaviourEx:Invalid Panel Layer 5, keeps UINormal"));
    EXPECT_EQ(panel->panelLayer(), PanelLayerEnum::UINormal);
    panel->SetPanelLayer(PanelLayerEnum::UICover);
    EXPECT_EQ(panel->panelLayerName(), "UICover");
    PanelBehaviourEx* hud = MakeDepthPanel("Hud", PanelLayerEnum::UIHud); // from a template
    EXPECT_EQ(hud->panelLayer(), PanelLayerEnum::UINormal);
}

} // namespace
} // namespace uipanels
