// Panels and the screen: the safe-area fit on notched screens, the UI root's safe-area poll with
// the open panels' refits and the scripts' callback, and screen resizes.
#include "PanelsFixture.h"
#include "core/components/ScreenResizeManager.h"
#include "core/util/Utility.h"

namespace uipanels {
namespace {

using Zor::PanelBehaviour;

struct FitCase {
    std::string name;
    int width, height;
    engine::ScreenOrientation orientation;
    float x, y, w, h;      // the safe area
    float inset, vertical; // expected before the UI scale factor
};

class SafeAreaFit : public PanelsTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(SafeAreaFit, RootInsetsBothSidesByTheLargerOne) {
    const FitCase& c = GetParam();
    engine::Screen::SetResolution(c.width, c.height);
    SetOrientation(c.orientation);
    SetSafeArea(c.x, c.y, c.w, c.h);
    MakeRoot();
    PanelBehaviour* panel = MakePanel("Main");
    panel->_fitSafeArea = true;
    panel->Init();
    engine::RectTransform* content = panel->Root();
    const float f = 1.0f / Zor::Utility::GetUIFontScale();
    EXPECT_EQ(content->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(content->anchorMax(), engine::Vector2(1, 1));
    EXPECT_NEAR(content->offsetMin().x, c.inset * f, 1e-3);
    EXPECT_NEAR(content->offsetMin().y, c.vertical * f, 1e-3);
    EXPECT_NEAR(content->offsetMax().x, -c.inset * f, 1e-3);
    EXPECT_NEAR(content->offsetMax().y, -c.vertical * f, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SafeAreaFit,
    ::testing::Values(
        FitCase{"LandscapeLeftNotch", 1280, 720, engine::ScreenOrientation::LandscapeLeft, 44, 0, 1236, 720,
                29, 0},
        FitCase{"SmallInsetKept", 1280, 720, engine::ScreenOrientation::LandscapeLeft, 10, 0, 1270, 720, 10,
                0},
        // A notched phone in landscape: 132 pixels each side, the home bar ignored.
        FitCase{"NotchedPhoneLandscape", 2436, 1125, engine::ScreenOrientation::LandscapeRight, 132, 63, 2172,
                1062, 117, 0},
        // Portrait: the vertical inset (the larger of top and bottom) has no correction.
        FitCase{"Portrait", 1125, 2436, engine::ScreenOrientation::Portrait, 0, 34, 1125, 2358, 0, 44},
        FitCase{"PortraitUpsideDown", 1125, 2436, engine::ScreenOrientation::PortraitUpsideDown, 20, 34, 1085,
                2358, 5, 44},
        FitCase{"NoSafeArea", 1280, 720, engine::ScreenOrientation::LandscapeLeft, 0, 0, 0, 0, 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(PanelsTest, TurningTheFitOffLeavesTheLastFit) {
    SetSafeArea(44, 0, 1236, 720);
    MakeRoot();
    PanelBehaviour* panel = MakePanel("Main");
    panel->SetFitSafeArea(true);
    EXPECT_NEAR(panel->Root()->offsetMin().x, 29, 1e-4);
    SetSafeArea(0, 0, 1280, 720);
    panel->SetFitSafeArea(false);
    EXPECT_NEAR(panel->Root()->offsetMin().x, 29, 1e-4);
}

TEST_F(PanelsTest, OpenPanelsRefitOnASafeAreaChangeAndTheScriptCallbackDoesNotDropThem) {
    MakeRoot();
    PanelBehaviour* open = MakePanel("Open");
    PanelBehaviour* closed = MakePanel("Closed");
    for (PanelBehaviour* p : {open, closed}) {
        p->_fitSafeArea = true;
        p->_animType = Zor::PanelAnimType::None;
        p->Init();
    }
    open->Activate();
    int heard = 0;
    // A script's assignment replaces the whole callback.
    root->onSafeAreaChangeCallback =
        Zor::UIRoot::OnSafeAreaChangeCallback::FromFunction([&heard] { ++heard; });
    Frame();
    EXPECT_EQ(heard, 0);
    SetSafeArea(44, 0, 1236, 720);
    Frame();
    EXPECT_EQ(heard, 1);
    EXPECT_NEAR(open->Root()->offsetMin().x, 29, 1e-4);
    EXPECT_NEAR(closed->Root()->offsetMin().x, 0, 1e-4);
    EXPECT_EQ(root->lastSafeArea(), (engine::SafeArea{44, 0, 1236, 720}));
    Frame();
    EXPECT_EQ(heard, 1); // once per change

    open->Deactivate();
    SetSafeArea(60, 0, 1220, 720);
    Frame();
    EXPECT_EQ(heard, 2);
    EXPECT_NEAR(open->Root()->offsetMin().x, 29, 1e-4); // closed panels do not follow
}

TEST_F(PanelsTest, ASafeAreaChangeWithNobodyListeningOnlyStoresIt) {
    MakeRoot();
    SetSafeArea(10, 0, 1270, 720);
    Frame();
    EXPECT_EQ(root->lastSafeArea(), (engine::SafeArea{10, 0, 1270, 720}));
}

TEST_F(PanelsTest, OpenPanelsFollowScreenResizes) {
    engine::GameObject::Create("Screen")->AddComponent<Zor::ScreenResizeManager>();
    MakeRoot();
    PanelBehaviour* panel = MakePanel("Main");
    panel->_fitSafeArea = true;
    panel->_animType = Zor::PanelAnimType::None;
    panel->Init();
    panel->Activate();
    Frame();
    engine::Screen::SetResolution(2560, 1080);
    SetSafeArea(44, 0, 2516, 1080);
    Frame();
    EXPECT_EQ(panel->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, 1.0f);
    const float f = 1.0f / Zor::Utility::GetUIFontScale();
    EXPECT_NEAR(panel->Root()->offsetMin().x, 29 * f, 1e-3);
}

TEST_F(PanelsTest, TheFirstRootWinsAndADestroyedRootReadsAsAbsent) {
    Zor::UIRoot* first = MakeRoot();
    EXPECT_EQ(Zor::UIRoot::Instance(), first);
    auto* second = engine::GameObject::Create("Second")->AddComponent<Zor::UIRoot>();
    EXPECT_EQ(Zor::UIRoot::Instance(), first);
    EXPECT_EQ(camera->farClipPlane, 65535.0f);
    engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(Zor::UIRoot::Instance(), nullptr);
    // The panels do without: no canvas update, no safe-area subscription.
    PanelBehaviour* panel = MakePanel("Main");
    panel->Init();
    panel->Activate();
    EXPECT_EQ(panel->transform()->parent(), nullptr);
    (void)second;
}

TEST_F(PanelsTest, LayerRootsAndTheGrayMaterial) {
    MakeRoot();
    for (int i = 0; i < 6; ++i) {
        auto layer = static_cast<Zor::PanelLayerEnum>(i);
        ASSERT_NE(root->GetLayerRoot(layer), nullptr);
        EXPECT_EQ(root->GetLayerRoot(layer)->name(), Zor::PanelLayerName(layer));
    }
    EXPECT_EQ(root->GetLayerRoot(Zor::PanelLayerEnum::MaxUILayerNum), nullptr);
    EXPECT_EQ(root->GetLayerRoot(static_cast<Zor::PanelLayerEnum>(-1)), nullptr);
    engine::Material* gray = root->grayMaterial();
    ASSERT_NE(gray, nullptr);
    EXPECT_EQ(root->grayMaterial(), gray);
    root->SetEnabled(false);
    EXPECT_FALSE(root->IsEnabled());
    EXPECT_FALSE(camera->enabled());
}

} // namespace
} // namespace uipanels
