// RenderPipeline::DrawOrder(): the effective order of everything drawn, per camera by depth and
// then the overlay pass, with the sorting keys; and the pixels agree with it.
#include "RenderHelpers.h"
#include "engine/render/DrawSource.h"
#include "engine/render/RasterTarget.h"
#include "engine/render/SortingLayer.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct DrawOrderTest : rendertest::PipelineTest {
    static std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (const DrawOrderEntry& e : RenderPipeline::DrawOrder()) {
            out.push_back(e.ToString());
        }
        return out;
    }
};

// A source of overlay items with fixed keys that fill the screen with their colour.
struct OverlaySource final : DrawSource {
    struct Entry {
        Ref<Object> object;
        int layer, order;
        Color color;
    };
    std::vector<Entry> entries;
    void Collect(const Camera* camera, std::vector<DrawItem>& out) override {
        if (camera) {
            return;
        }
        std::uint64_t tie = 0;
        for (const Entry& e : entries) {
            DrawItem item;
            item.object = e.object;
            item.kind = "Overlay";
            item.sortingLayerID = e.layer;
            item.sortingOrder = e.order;
            item.tieBreak = tie++;
            item.draw = [color = e.color](RasterTarget& target, const Camera* cam) {
                EXPECT_EQ(cam, nullptr);
                target.color().Fill(color);
            };
            out.push_back(std::move(item));
        }
    }
};

TEST_F(DrawOrderTest, OpaqueFirstByQueueAndDistanceThenTransparentByLayerOrderQueueAndFarFirst) {
    OrthoCamera("Main");
    Quad("opaque far", -1, -1, 1, 1, 9, MaterialOf(Color::red, 2000));
    Quad("opaque near", -1, -1, 1, 1, 4, MaterialOf(Color::red, 2000));
    Quad("alpha test", -1, -1, 1, 1, 1, MaterialOf(Color::red, 2450));
    MeshRenderer* cover = Quad("cover", -1, -1, 1, 1, 2, MaterialOf(Color::red));
    cover->SetSortingLayerName("UICover");
    MeshRenderer* front = Quad("front 5", -1, -1, 1, 1, 2, MaterialOf(Color::red));
    front->SetSortingLayerName("UIFront");
    front->SetSortingOrder(5);
    Quad("default near", -1, -1, 1, 1, 2, MaterialOf(Color::red));
    Quad("default far", -1, -1, 1, 1, 8, MaterialOf(Color::red));
    Quad("default late queue", -1, -1, 1, 1, 9, MaterialOf(Color::red, 3100));
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "MeshRenderer 'opaque near' cam=Main Default/0",
                           "MeshRenderer 'opaque far' cam=Main Default/0",
                           "MeshRenderer 'alpha test' cam=Main Default/0",
                           "MeshRenderer 'default far' cam=Main Default/0",
                           "MeshRenderer 'default near' cam=Main Default/0",
                           "MeshRenderer 'default late queue' cam=Main Default/0",
                           "MeshRenderer 'front 5' cam=Main UIFront/5",
                           "MeshRenderer 'cover' cam=Main UICover/0",
                       }));
    const auto order = RenderPipeline::DrawOrder();
    EXPECT_EQ(order[6].sortingLayerValue, SortingLayer::GetLayerValueFromName("UIFront"));
    EXPECT_EQ(order[6].renderQueue, 3000);
    EXPECT_FLOAT_EQ(order[0].distance, 4);
}

TEST_F(DrawOrderTest, CamerasByDepthThenTheOverlayPass) {
    Camera* ui = OrthoCamera("UI", 5);
    Camera* world = OrthoCamera("World", -1);
    world->cullingMask = 1u << 0;
    ui->cullingMask = 1u << 5;
    Quad("ground", -1, -1, 1, 1, 5, MaterialOf(Color::red));
    Quad("hud", -1, -1, 1, 1, 5, MaterialOf(Color::red))->gameObject()->SetLayer(5);
    OverlaySource overlay;
    overlay.entries.push_back({world, 0, 0, Color::green});
    const int id = RenderPipeline::AddDrawSource(&overlay);
    EXPECT_GT(id, 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"MeshRenderer 'ground' cam=World Default/0",
                                                 "MeshRenderer 'hud' cam=UI Default/0",
                                                 "Overlay 'World' cam=overlay Default/0"}));
    Frame();
    EXPECT_EQ(Screen().GetPixel(0, 0), Color::green) << "the overlay pass draws last, over every camera";
    RenderPipeline::RemoveDrawSource(id);
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(DrawOrderTest, OverlayItemsSortByLayerValueOrderAndTieAndThePixelsAgree) {
    // Ids run against the order: sorting goes by the layer's place, not its id.
    SortingLayer::SetLayers({{0, "Default"}, {7, "Middle"}, {3, "Top"}});
    OverlaySource overlay;
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* c = GameObject::Create("c");
    auto* d = GameObject::Create("d");
    overlay.entries = {
        {a, 3, 0, Color::red}, {b, 7, 9, Color::green}, {c, 7, 2, Color::blue}, {d, 7, 2, Color::white}};
    const int id = RenderPipeline::AddDrawSource(&overlay);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "Overlay 'c' cam=overlay Middle/2", "Overlay 'd' cam=overlay Middle/2",
                           "Overlay 'b' cam=overlay Middle/9", "Overlay 'a' cam=overlay Top/0"}));
    Frame();
    EXPECT_EQ(Screen().GetPixel(0, 0), Color::red);
    overlay.entries[0].layer = 0; // "a" to the bottom
    Frame();
    EXPECT_EQ(Screen().GetPixel(0, 0), Color::green);
    RenderPipeline::RemoveDrawSource(id);
}

TEST_F(DrawOrderTest, SortingOrderDecidesWhichRendererShowsOnTop) {
    OrthoCamera("Main");
    MeshRenderer* red = Quad("red", -4, -3, 4, 3, 5, MaterialOf(Color::red));
    MeshRenderer* green = Quad("green", -4, -3, 4, 3, 5, MaterialOf(Color::green));
    red->SetSortingOrder(1);
    Frame();
    EXPECT_EQ(Screen().GetPixel(4, 3), Color::red);
    EXPECT_EQ(Lines().back(), "MeshRenderer 'red' cam=Main Default/1");
    green->SetSortingOrder(2);
    Frame();
    EXPECT_EQ(Screen().GetPixel(4, 3), Color::green);
    EXPECT_EQ(Lines().back(), "MeshRenderer 'green' cam=Main Default/2");
}

} // namespace
