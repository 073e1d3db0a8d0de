// Renderers that follow their panel's sorting: registration while enabled, notification on open
// and on order changes, the sub-canvas and the layer fitter with their clamped offsets.
#include "PanelsFixture.h"
#include "engine/render/MeshRenderer.h"
#include "ui/UILayerFitter.h"
#include "ui/UISubCanvas.h"

namespace uipanels {
namespace {

using Zor::PanelBehaviour;
using Zor::PanelLayerEnum;

class CountingSubRenderer : public Zor::PanelSubRenderer {
    ZOR_OBJECT(CountingSubRenderer, Zor::PanelSubRenderer, "Test.CountingSubRenderer")
public:
    int notices = 0;
    void OnPanelSortingOrderChanged() override { ++notices; }
};

struct SubRenderersTest : PanelsTest {
    template <typename T> T* AddUnder(PanelBehaviour* panel, const std::string& name) {
        engine::RectTransform* rect = MakeRect(name, panel->Root());
        return rect->gameObject()->AddComponent<T>();
    }
};

TEST_F(SubRenderersTest, ASubRendererOfAClosedPanelHearsNothingUntilItOpens) {
    MakeRoot();
    PanelBehaviour* panel = MakePanel("Main");
    panel->_animType = Zor::PanelAnimType::None;
    panel->Init();
    auto* sub = AddUnder<CountingSubRenderer>(panel, "Model");
    EXPECT_TRUE(sub->registered());
    EXPECT_EQ(sub->panelBehaviour(), panel);
    EXPECT_EQ(panel->subRendererCount(), 1);
    EXPECT_EQ(sub->notices, 0);
    panel->Activate();
    EXPECT_EQ(sub->notices, 1);
    panel->ToTop();
    EXPECT_EQ(sub->notices, 2);
    sub->SetEnabled(false);
    EXPECT_FALSE(sub->registered());
    EXPECT_EQ(panel->subRendererCount(), 0);
    panel->ToBottom();
    EXPECT_EQ(sub->notices, 2);
    EXPECT_TRUE(sub->builtMesh().currentVertCount() == 0);
}

TEST_F(SubRenderersTest, WithoutAPanelItRegistersNowhere) {
    engine::RectTransform* loose = MakeRect("Loose");
    auto* sub = loose->gameObject()->AddComponent<CountingSubRenderer>();
    EXPECT_TRUE(sub->registered());
    EXPECT_EQ(sub->panelBehaviour(), nullptr);
    sub->SetEnabled(false);
    EXPECT_FALSE(sub->registered());
}

TEST_F(SubRenderersTest, TheSubCanvasFollowsTheOrderAndKeepsItsFirstSortingLayer) {
    MakeRoot();
    PanelBehaviour* panel = MakePanel("Main");
    panel->_animType = Zor::PanelAnimType::None;
    panel->Init();
    engine::RectTransform* rect = MakeRect("Effects", panel->Root());
    auto* canvas = rect->gameObject()->AddComponent<engine::Canvas>();
    auto* sub = rect->gameObject()->AddComponent<Zor::UISubCanvas>();
    panel->Activate();
    panel->ToTop();
    EXPECT_EQ(canvas->sortingOrder, 51);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_TRUE(engine::HasChannel(canvas->additionalShaderChannels,
                                   engine::AdditionalCanvasShaderChannels::TexCoord1));
    EXPECT_EQ(canvas->sortingLayerName(), "UINormal");
    EXPECT_EQ(rect->gameObject()->layer(), panel->gameObject()->layer());

    sub->SetSortingOrderOffset(150);
    EXPECT_EQ(sub->sortingOrderOffset(), 100);
    EXPECT_EQ(canvas->sortingOrder, 150);
    sub->SetSortingOrderOffset(-200);
    EXPECT_EQ(sub->sortingOrderOffset(), -100);
    EXPECT_EQ(canvas->sortingOrder, -50);

    panel->SetPanelLayer(PanelLayerEnum::UIFront);
    panel->ToTop();
    EXPECT_EQ(canvas->sortingLayerName(), "UINormal");
    EXPECT_EQ(canvas->sortingOrder, panel->sortingOrder() - 100);
}

TEST_F(SubRenderersTest, TheLayerFitterPutsItsRendererInThePanelsLayer) {
    MakeRoot();
    PanelBehaviour* panel = MakePanel("Main", {.layer = PanelLayerEnum::UICover});
    panel->_animType = Zor::PanelAnimType::None;
    panel->Init();
    engine::RectTransform* rect = MakeRect("Smoke", panel->Root());
    auto* renderer = rect->gameObject()->AddComponent<engine::MeshRenderer>();
    auto* fitter = rect->gameObject()->AddComponent<Zor::UILayerFitter>();
    panel->Activate();
    panel->ToTop();
    EXPECT_EQ(renderer->sortingLayerName(), "UICover");
    EXPECT_EQ(renderer->sortingOrder(), 55);
    fitter->SetSortingOrderOffset(12);
    EXPECT_EQ(fitter->sortingOrderOffset(), 10);
    EXPECT_EQ(renderer->sortingOrder(), 60);
}

} // namespace
} // namespace uipanels
