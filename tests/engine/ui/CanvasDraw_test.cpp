// Canvases drawn into the frame: the pixels of overlay and camera canvases on an 8 x 6 screen
// compared with small expected pictures, masks and clip rectangles, canvas-group alpha and the
// renderer colour, and the canvases' places in DrawOrder().
#include "CanvasDrawHelpers.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/draw/CanvasDrawSource.h"
#include "engine/ui/graphics/Mask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;
using Rows = std::vector<std::string>;

// Copies the camera's image plainly (the chain's textures come from the pool).
class CopyEffect : public Behaviour, public ImageEffect {
    ZOR_OBJECT(CopyEffect, Behaviour, "Test.CopyEffect")
public:
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
        Graphics::Blit(source, destination);
    }
};

// Reads a graphic's depth in Update, after asking for the draw order as the raycast does.
class DepthProbe : public Behaviour {
    ZOR_OBJECT(DepthProbe, Behaviour, "Test.DepthProbe")
public:
    Ref<Graphic> graphic;
    int seen = -2;
    void Update() override {
        RenderPipeline::DrawOrder();
        seen = graphic ? graphic->depth() : -2;
    }
};

std::vector<std::string> Order() {
    std::vector<std::string> lines;
    for (const DrawOrderEntry& e : RenderPipeline::DrawOrder()) {
        lines.push_back(e.ToString());
    }
    return lines;
}

struct CanvasDrawTest : uitest::CanvasDrawTest {};

TEST_F(CanvasDrawTest, AnOverlayCanvasDrawsItsImagesInSiblingOrderBlendedOverEachOther) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* red = MakeImage("Red", canvas->transform(), {1, 0, 0, 1}, {4, 2});
    Image* blue = MakeImage("Blue", canvas->transform(), {0, 0, 1, 0.5f}, {2, 4}, {1, 0});
    Frame();
    EXPECT_EQ(Screen(), (Rows{
                            "........",
                            "....bb..",
                            "..RRmm..",
                            "..RRmm..",
                            "....bb..",
                            "........",
                        }));
    EXPECT_EQ(red->depth(), 0);
    EXPECT_EQ(blue->depth(), 1);
    EXPECT_EQ(canvas->renderOrder(), 0);
    EXPECT_EQ(CanvasDrawSource::DrawList(canvas), (std::vector<Graphic*>{red, blue}));

    blue->transform()->SetAsFirstSibling();
    Frame();
    EXPECT_EQ(Screen()[2], "..RRRR..") << "red is drawn over blue now";
    EXPECT_EQ(Screen()[1], "....bb..");
    EXPECT_EQ(blue->depth(), 0);

    auto* probe = canvas->gameObject()->AddComponent<DepthProbe>();
    probe->graphic = red;
    Frame();
    EXPECT_EQ(probe->seen, 1)
        << "before the frame draws, the last frame's depth (collecting changes nothing)";
}

TEST_F(CanvasDrawTest, AnInactiveOrDisabledGraphicIsNotDrawnAndReadsDepthMinusOne) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* red = MakeImage("Red", canvas->transform(), {1, 0, 0, 1}, {8, 6});
    Frame();
    EXPECT_EQ(red->depth(), 0);
    red->SetEnabled(false);
    Frame();
    EXPECT_EQ(Screen()[3], "........");
    EXPECT_EQ(red->depth(), -1);
    red->SetEnabled(true);
    canvas->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(Screen()[3], "........");
    EXPECT_EQ(canvas->renderOrder(), -1);
    EXPECT_TRUE(RenderPipeline::DrawOrder().empty());
}

TEST_F(CanvasDrawTest, CanvasesSortByLayerThenOrderOnScreenAndInDrawOrder) {
    Canvas* a = MakeCanvas("A");
    a->sortingOrder = 5;
    MakeImage("Green", a->transform(), {0, 1, 0, 1}, {8, 6});
    Canvas* b = MakeCanvas("B");
    b->sortingOrder = 1;
    MakeImage("Red", b->transform(), {1, 0, 0, 1}, {4, 2});
    Frame();
    EXPECT_EQ(Order(), (std::vector<std::string>{"Canvas 'B' cam=overlay Default/1",
                                                 "Canvas 'A' cam=overlay Default/5"}));
    EXPECT_EQ(Screen()[2], "GGGGGGGG") << "A (order 5) covers B";
    EXPECT_EQ(b->renderOrder(), 0);
    EXPECT_EQ(a->renderOrder(), 1);

    b->SetSortingLayerName("UIFront");
    b->sortingOrder = -10;
    Frame();
    EXPECT_EQ(Order(), (std::vector<std::string>{"Canvas 'A' cam=overlay Default/5",
                                                 "Canvas 'B' cam=overlay UIFront/-10"}));
    EXPECT_EQ(Screen()[2], "GGRRRRGG") << "a later sorting layer draws over any order";

    b->SetSortingLayerName("Default");
    b->sortingOrder = 5;
    Frame();
    EXPECT_EQ(Order()[0], "Canvas 'A' cam=overlay Default/5") << "equal keys: the scene order decides";
    EXPECT_EQ(Screen()[2], "GGRRRRGG");
}

TEST_F(CanvasDrawTest, ANestedCanvasOverridingSortingIsAnItemOfItsOwnAndOneWithoutIsDrawnInline) {
    Canvas* root = MakeCanvas("Root");
    root->sortingOrder = 2;
    RectTransform* inlineRect = MakeRect("Inline", root->transform(), {8, 6});
    auto* inlineCanvas = inlineRect->gameObject()->AddComponent<Canvas>();
    inlineCanvas->sortingOrder = 100; // unused without overrideSorting
    Image* inner = MakeImage("Inner", inlineRect, {1, 0, 0, 1}, {4, 2});
    RectTransform* popupRect = MakeRect("Popup", root->transform(), {8, 6});
    auto* popup = popupRect->gameObject()->AddComponent<Canvas>();
    popup->overrideSorting = true;
    popup->sortingOrder = 1;
    MakeImage("PopupImage", popupRect, {0, 1, 0, 1}, {2, 6});
    Image* over = MakeImage("Over", root->transform(), {0, 0, 1, 1}, {8, 2}, {0, -2});
    Frame();
    EXPECT_EQ(Order(), (std::vector<std::string>{"Canvas 'Popup' cam=overlay Default/1",
                                                 "Canvas 'Root' cam=overlay Default/2"}));
    EXPECT_EQ(CanvasDrawSource::DrawList(root), (std::vector<Graphic*>{inner, over}));
    EXPECT_EQ(Screen(), (Rows{
                            "...GG...",
                            "...GG...",
                            "..RRRR..",
                            "..RRRR..",
                            "BBBBBBBB",
                            "BBBBBBBB",
                        }));
    EXPECT_EQ(inlineCanvas->renderOrder(), root->renderOrder()) << "drawn with the canvas above it";
}

TEST_F(CanvasDrawTest, AStencilMaskShowsItsChildrenOnlyOverItsGraphicAndSiblingsAfterItStayWhole) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* maskImage = MakeImage("Mask", canvas->transform(), {1, 1, 1, 1}, {4, 2});
    auto* mask = maskImage->gameObject()->AddComponent<Mask>();
    MakeImage("Child", maskImage->transform(), {1, 0, 0, 1}, {2, 6}, {-2, 0});
    MakeImage("After", canvas->transform(), {0, 0, 1, 1}, {8, 1}, {0, -2.5f});
    Frame();
    EXPECT_EQ(Screen(), (Rows{
                            "........",
                            "........",
                            "..RWWW..",
                            "..RWWW..",
                            "........",
                            "BBBBBBBB",
                        }));

    mask->SetShowMaskGraphic(false);
    Frame();
    EXPECT_EQ(Screen(), (Rows{
                            "........",
                            "........",
                            "..R.....",
                            "..R.....",
                            "........",
                            "BBBBBBBB",
                        }));
}

TEST_F(CanvasDrawTest, AMaskRestoresTheStencilAfterItsSubtreeSoASiblingMaskMasksOnlyItsOwnArea) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* left = MakeImage("Left", canvas->transform(), {1, 1, 1, 1}, {4, 6}, {-2, 0});
    left->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    MakeImage("Red", left->transform(), {1, 0, 0, 1}, {8, 6}, {2, 0});
    Image* right = MakeImage("Right", canvas->transform(), {1, 1, 1, 1}, {4, 6}, {2, 0});
    right->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    MakeImage("Green", right->transform(), {0, 1, 0, 1}, {8, 6}, {-2, 0});
    Frame();
    EXPECT_EQ(Screen(), Rows(6, "RRRRGGGG"));
}

TEST_F(CanvasDrawTest, AClipRectIsAScissorInCanvasSpace) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* green = MakeImage("Green", canvas->transform(), {0, 1, 0, 1}, {8, 6});
    green->SetClipRect(Rect(-3, -1, 4, 2), true);
    Frame();
    EXPECT_EQ(Screen(), (Rows{
                            "........",
                            "........",
                            ".GGGG...",
                            ".GGGG...",
                            "........",
                            "........",
                        }));
    green->SetClipRect(Rect(), false);
    Frame();
    EXPECT_EQ(Screen()[0], "GGGGGGGG");
}

TEST_F(CanvasDrawTest, CanvasGroupAlphaAndTheRendererColourTintWithoutARebuildAndAlphaZeroDrawsNothing) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    Image* green = MakeImage("Green", canvas->transform(), {0, 1, 0, 1}, {8, 2}, {0, 2});
    Image* red = MakeImage("Red", canvas->transform(), {1, 0, 0, 1}, {8, 2}, {0, -2});
    Frame();
    const int rebuilds = green->rebuildCount() + red->rebuildCount();
    group->alpha = 0.5f;
    red->SetRendererColor({0.5f, 1, 1, 2});
    Frame();
    EXPECT_EQ(Screen(), (Rows{
                            "gggggggg",
                            "gggggggg",
                            "........",
                            "........",
                            "rrrrrrrr",
                            "rrrrrrrr",
                        }))
        << "red: tinted 0.5, its alpha 2 x the group's 0.5";
    EXPECT_EQ(green->rebuildCount() + red->rebuildCount(), rebuilds);

    red->SetRendererColor({0.5f, 1, 1, 1});
    group->alpha = 0;
    Frame();
    EXPECT_EQ(Screen()[0], "........");
    EXPECT_EQ(Screen()[5], "........");
    EXPECT_EQ(green->depth(), 0) << "listed, only not rasterised";
    group->alpha = 1;
    Frame();
    EXPECT_EQ(Screen()[5], "rrrrrrrr");
}

TEST_F(CanvasDrawTest, ACameraCanvasIsDrawnByItsCameraThroughItsImageEffectsAndEveryTemporaryGoesBack) {
    Camera* camera = MakeCamera("UICamera");
    camera->orthographicSize = 3;
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 1, 1};
    camera->gameObject()->AddComponent<CopyEffect>();
    Canvas* canvas = MakeCanvas("Panel", RenderMode::ScreenSpaceCamera, camera);
    canvas->planeDistance = 10;
    MakeImage("Left", canvas->transform(), {1, 0, 0, 1}, {4, 6}, {-2, 0});
    Canvas* overlay = MakeCanvas("Overlay");
    MakeImage("Dot", overlay->transform(), {0, 1, 0, 1}, {1, 1}, {3.5f, 2.5f});
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        EXPECT_EQ(RenderTexture::TemporaryStats().live, 0) << "frame " << frame;
    }
    EXPECT_GE(RenderTexture::TemporaryStats().requests.size(), 3u);
    EXPECT_EQ(Screen(), (Rows{
                            "RRRRBBBG",
                            "RRRRBBBB",
                            "RRRRBBBB",
                            "RRRRBBBB",
                            "RRRRBBBB",
                            "RRRRBBBB",
                        }))
        << "the overlay is drawn after the camera, outside its effects";
    const std::vector<DrawOrderEntry> order = RenderPipeline::DrawOrder();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0].ToString(), "Canvas 'Panel' cam=UICamera Default/0");
    EXPECT_FLOAT_EQ(order[0].distance, 10);
    EXPECT_EQ(order[1].ToString(), "Canvas 'Overlay' cam=overlay Default/0");
    EXPECT_EQ(camera->renderCount(), 3);

    camera->cullingMask = 0;
    Frame();
    EXPECT_EQ(Screen()[3], "BBBBBBBB") << "the canvas's layer is not in the camera's mask";
}

TEST_F(CanvasDrawTest, AWorldCanvasIsDrawnByEveryCameraWhoseMaskHoldsItsLayerAtItsDepth) {
    Camera* nearCamera = MakeCamera("Near");
    Camera* farCamera = MakeCamera("Far");
    farCamera->depth = 1;
    farCamera->transform()->SetPosition({0, 0, -5});
    Camera* blind = MakeCamera("Blind");
    blind->depth = 2;
    blind->cullingMask = ~(1u << 5);
    Canvas* world = MakeCanvas("World", RenderMode::WorldSpace);
    world->gameObject()->SetLayer(5);
    world->transform()->SetPosition({0, 0, 20});
    const std::vector<DrawOrderEntry> order = RenderPipeline::DrawOrder();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0].camera.get(), nearCamera);
    EXPECT_EQ(order[0].ToString(), "Canvas 'World' cam=Near Default/0");
    EXPECT_FLOAT_EQ(order[0].distance, 20);
    EXPECT_EQ(order[1].ToString(), "Canvas 'World' cam=Far Default/0");
    EXPECT_FLOAT_EQ(order[1].distance, 25);
}

} // namespace
