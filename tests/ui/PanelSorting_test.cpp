// Panels stacked in their layers: sorting orders from the per-layer allocators, as the frame's
// draw order shows them, layer changes and refused layers.
#include "PanelsFixture.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <vector>

namespace uipanels {
namespace {

using Zor::PanelBehaviour;
using Zor::PanelLayerEnum;

struct PanelSortingTest : PanelsTest {
    // The panels' canvases in the frame's draw order, as "name layer/order".
    static std::vector<std::string> DrawnPanels() {
        std::vector<std::string> out;
        for (const engine::DrawOrderEntry& e : engine::RenderPipeline::DrawOrder()) {
            auto* canvas = engine::Cast<engine::Canvas>(e.object.get());
            if (canvas && canvas->GetComponent<PanelBehaviour>()) {
                out.push_back(canvas->gameObject()->name() + " " + e.sortingLayerName + "/" +
                              std::to_string(e.sortingOrder));
            }
        }
        return out;
    }
    // A panel with an image on its Root, attached and open.
    PanelBehaviour* OpenPanel(const std::string& name, PanelLayerEnum layer = PanelLayerEnum::UINormal) {
        PanelBehaviour* panel = MakePanel(name, {.layer = layer});
        panel->Root()->gameObject()->AddComponent<engine::Image>();
        panel->Init();
        panel->Activate();
        return panel;
    }
    static std::vector<int> Used(PanelLayerEnum layer) {
        return PanelBehaviour::s_sortingOrderAllocators()[static_cast<std::size_t>(layer)].usedOrders();
    }
};

TEST_F(PanelSortingTest, InitAttachesThePanelToItsLayer) {
    MakeRoot();
    PanelBehaviour* panel = MakePanel("Shop", {.layer = PanelLayerEnum::UIFront});
    engine::RectTransform* content = panel->Root();
    panel->Init();
    EXPECT_EQ(panel->transform()->parent(), root->GetLayerRoot(PanelLayerEnum::UIFront));
    EXPECT_EQ(panel->canvas()->worldCamera(), camera);
    EXPECT_EQ(panel->canvas()->sortingLayerName(), "UIFront");
    EXPECT_EQ(panel->canvas()->sortingOrder, 0);
    const int layer = engine::LayerMask::NameToLayer("UIFront");
    EXPECT_EQ(panel->gameObject()->layer(), layer);
    EXPECT_EQ(content->gameObject()->layer(), layer);
    EXPECT_EQ(panel->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, 0.0f); // 16:9: match 0
}

TEST_F(PanelSortingTest, TopOrdersPerLayerAndTheDrawOrderFollows) {
    MakeRoot();
    PanelBehaviour* a = OpenPanel("A");
    PanelBehaviour* b = OpenPanel("B");
    PanelBehaviour* c = OpenPanel("C");
    PanelBehaviour* hud = OpenPanel("Hud", PanelLayerEnum::UIBack);
    a->ToTop();
    b->ToTop();
    c->ToTop();
    hud->ToTop();
    EXPECT_EQ(Used(PanelLayerEnum::UINormal), (std::vector<int>{50, 100, 150}));
    EXPECT_EQ(Used(PanelLayerEnum::UIBack), (std::vector<int>{50}));
    EXPECT_EQ(DrawnPanels(), (std::vector<std::string>{"Hud UIBack/50", "A UINormal/50", "B UINormal/100",
                                                       "C UINormal/150"}));

    a->ToTop(); // the lowest goes on top: 200, its 50 is free
    EXPECT_EQ(a->sortingOrder(), 200);
    c->ToBottom();
    EXPECT_EQ(Used(PanelLayerEnum::UINormal), (std::vector<int>{100, 200}));
    EXPECT_EQ(DrawnPanels(), (std::vector<std::string>{"Hud UIBack/50", "C UINormal/0", "B UINormal/100",
                                                       "A UINormal/200"}));
    a->ToTop(); // on top, 100 the highest below: the next step above it
    EXPECT_EQ(a->sortingOrder(), 150);
    b->ToTop(); // from 100 to above a
    EXPECT_EQ(b->sortingOrder(), 200);
    b->ToTop(); // the topmost with 150 below: the same number again
    EXPECT_EQ(b->sortingOrder(), 200);
    c->ToBottom(); // at 0: the allocator is left alone
    EXPECT_EQ(Used(PanelLayerEnum::UINormal), (std::vector<int>{150, 200}));
}

TEST_F(PanelSortingTest, ClosingReleasesTheOrderAndTheNextTopGoesAboveTheGap) {
    MakeRoot();
    PanelBehaviour* a = OpenPanel("A");
    PanelBehaviour* b = OpenPanel("B");
    PanelBehaviour* c = OpenPanel("C");
    for (PanelBehaviour* p : {a, b, c}) {
        p->_animType = Zor::PanelAnimType::None;
        p->ToTop();
    }
    b->Deactivate();
    EXPECT_EQ(Used(PanelLayerEnum::UINormal), (std::vector<int>{50, 150}));
    EXPECT_FALSE(b->gameObject()->activeSelf());
    b->Activate();
    b->ToTop();
    EXPECT_EQ(b->sortingOrder(), 200);
}

TEST_F(PanelSortingTest, ALayerChangeMovesTheHeldOrderToTheNewLayer) {
    MakeRoot();
    PanelBehaviour* a = OpenPanel("A");
    PanelBehaviour* b = OpenPanel("B", PanelLayerEnum::UIFront);
    a->ToTop();
    b->ToTop();
    a->SetPanelLayer(PanelLayerEnum::UIFront);
    EXPECT_EQ(a->sortingOrder(), 50);
    EXPECT_EQ(a->canvas()->sortingLayerName(), "UIFront");
    EXPECT_EQ(a->transform()->parent(), root->GetLayerRoot(PanelLayerEnum::UIFront));
    EXPECT_EQ(Used(PanelLayerEnum::UINormal), (std::vector<int>{}));
    EXPECT_EQ(Used(PanelLayerEnum::UIFront), (std::vector<int>{50, 50}));
    // Releasing a's number leaves b's entry in place: the next top goes above b.
    a->ToBottom();
    EXPECT_EQ(Used(PanelLayerEnum::UIFront), (std::vector<int>{50}));
    a->ToTop();
    EXPECT_EQ(a->sortingOrder(), 100);
    // The old layer starts from the bottom again.
    PanelBehaviour* c = OpenPanel("C");
    c->ToTop();
    EXPECT_EQ(c->sortingOrder(), 50);
}

TEST_F(PanelSortingTest, ALayerOutsideTheSixIsRefusedAndTheOldOneKept) {
    MakeRoot();
    PanelBehaviour* a = OpenPanel("A");
    a->ToTop();
    for (int bad : {6, 7, -1}) {
        engine::LogCapture log;
        a->SetPanelLayer(static_cast<PanelLayerEnum>(bad));
        EXPECT_TRUE(
            log.Contains(engine::LogType::Error, "PanelBehaviour:Invalid Panel Layer " + std::to_string(bad)))
            << bad;
        EXPECT_EQ(a->panelLayer(), PanelLayerEnum::UINormal);
    }
    a->ToTop();
    EXPECT_EQ(Used(PanelLayerEnum::UINormal), (std::vector<int>{50}));
}

TEST_F(PanelSortingTest, WithoutTheLayerObjectThePanelStaysButTakesTheSorting) {
    MakeRoot();
    engine::Object::DestroyImmediate(root->GetLayerRoot(PanelLayerEnum::UICover)->gameObject());
    PanelBehaviour* panel = MakePanel("Tip", {.layer = PanelLayerEnum::UICover});
    panel->Init();
    EXPECT_EQ(panel->transform()->parent(), nullptr);
    EXPECT_EQ(panel->canvas()->sortingLayerName(), "UICover");
}

TEST_F(PanelSortingTest, WithoutARootThereIsNoCanvasUpdate) {
    PanelBehaviour* panel = MakePanel("Loading");
    panel->Init();
    EXPECT_EQ(panel->transform()->parent(), nullptr);
    EXPECT_EQ(panel->canvas()->worldCamera(), nullptr);
    panel->ToTop(); // the sorting still applies to the canvas
    EXPECT_EQ(panel->canvas()->sortingOrder, 50);
}

} // namespace
} // namespace uipanels
