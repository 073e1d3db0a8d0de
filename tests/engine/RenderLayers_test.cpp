// Object layers, sorting layers and the sorting fields of renderers and canvases.
#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {
using LayerTest = enginetest::RenderTest;
}

TEST_F(LayerTest, DefaultLayerTable) {
    const std::pair<const char*, int> cases[] = {
        {"Default", 0},    {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},    {"UI", 5},
        {"UIModel", 8},    {"UIBack", 9},        {"UINormal", 10},      {"UIFront", 11}, {"UICover", 12},
        {"UIOverLay", 13}, {"UIHud", 14},        {"UIOverlay", -1},     {"", -1},        {"Nope", -1},
    };
    for (auto [name, layer] : cases) {
        EXPECT_EQ(LayerMask::NameToLayer(name), layer) << name;
        if (layer >= 0) {
            EXPECT_EQ(LayerMask::LayerToName(layer), name);
        }
    }
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
}

TEST_F(LayerTest, MasksAndAnInjectedTable) {
    EXPECT_EQ(LayerMask::GetMask({"Default", "UI"}), (1 << 0) | (1 << 5));
    EXPECT_EQ(LayerMask::GetMask({"UIHud", "missing"}), 1 << 14);
    EXPECT_EQ(LayerMask::GetMask({}), 0);

    LayerMask::Names names;
    names[31] = "Top";
    LayerMask::SetLayerNames(names);
    EXPECT_EQ(LayerMask::NameToLayer("Top"), 31);
    EXPECT_EQ(LayerMask::GetMask({"Top"}), static_cast<int>(1u << 31));
    EXPECT_EQ(LayerMask::NameToLayer("Default"), -1);
    LayerMask::ResetLayerNames();
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
}

TEST_F(LayerTest, SortingLayersInDrawOrder) {
    const char* order[] = {"Default", "UIBack", "UINormal", "UIFront", "UICover", "UIOverLay", "UIHud"};
    ASSERT_EQ(SortingLayer::layers().size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(SortingLayer::layers()[static_cast<std::size_t>(i)].name, order[i]);
        EXPECT_EQ(SortingLayer::GetLayerValueFromName(order[i]), i);
        const int id = SortingLayer::NameToID(order[i]);
        EXPECT_EQ(SortingLayer::IDToName(id), order[i]);
        EXPECT_EQ(SortingLayer::GetLayerValueFromID(id), i);
    }
    EXPECT_EQ(SortingLayer::NameToID("Nope"), SortingLayer::NameToID("Default"));
    EXPECT_EQ(SortingLayer::IDToName(99), "");
    EXPECT_FALSE(SortingLayer::IsValid(99));
}

TEST_F(LayerTest, InjectedSortingLayersKeepTheirIdsApartFromTheirOrder) {
    SortingLayer::SetLayers({{0, "Default"}, {4711, "Back"}, {17, "Front"}});
    EXPECT_EQ(SortingLayer::NameToID("Front"), 17);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Front"), 2);
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(4711), 1);

    auto* r = GameObject::Create("r")->AddComponent<SpriteRenderer>();
    r->SetSortingLayerName("Front");
    EXPECT_EQ(r->sortingLayerID(), 17);
    EXPECT_EQ(r->sortingLayerName(), "Front");
}

TEST_F(LayerTest, RendererAndCanvasSortingFields) {
    auto* go = GameObject::Create("panel");
    auto* canvas = go->AddComponent<Canvas>();
    auto* r = go->AddComponent<SpriteRenderer>();
    EXPECT_EQ(canvas->sortingLayerName(), "Default");
    EXPECT_EQ(r->sortingLayerName(), "Default");
    canvas->SetSortingLayerName("UIOverLay");
    canvas->sortingOrder = 40;
    r->SetSortingLayerName(canvas->sortingLayerName());
    r->SetSortingOrder(canvas->sortingOrder);
    EXPECT_EQ(r->sortingLayerName(), "UIOverLay");
    EXPECT_EQ(r->sortingOrder(), 40);
    r->SetSortingLayerName("NoSuchLayer");
    EXPECT_EQ(r->sortingLayerName(), "Default");

    auto* camera = GameObject::Create("cam")->AddComponent<Camera>();
    canvas->SetWorldCamera(camera);
    EXPECT_EQ(canvas->worldCamera(), camera);
    Object::DestroyImmediate(camera->gameObject());
    EXPECT_EQ(canvas->worldCamera(), nullptr);
}
