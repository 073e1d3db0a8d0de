// Opening and closing panels frame by frame: the tweens of each animation kind, the completion
// callbacks, replays, interrupted closes and a missing Root.
#include "PanelsFixture.h"

#include <algorithm>

namespace uipanels {
namespace {

using Zor::PanelAnimType;
using Zor::PanelBehaviour;

struct PanelOpenCloseTest : PanelsTest {
    int opened = 0;
    int closed = 0;
    PanelBehaviour* Panel(PanelAnimType type, PanelParts parts = {}) {
        PanelBehaviour* panel = MakePanel("Panel", parts);
        panel->_animType = type;
        panel->onActivateAnimComplete = PanelBehaviour::TweenCallback::FromFunction([this] { ++opened; });
        panel->onDeactivateAnimComplete = PanelBehaviour::TweenCallback::FromFunction([this] { ++closed; });
        panel->Init();
        return panel;
    }
    static float Scale(PanelBehaviour* p) { return p->Root()->localScale().x; }
    static float Alpha(PanelBehaviour* p) { return p->GetComponent<engine::CanvasGroup>()->alpha; }
};

TEST_F(PanelOpenCloseTest, ScaleFadeOpensAndClosesOverTheAnimTime) {
    MakeRoot();
    PanelBehaviour* panel = Panel(PanelAnimType::ScaleFade);
    panel->Activate();
    panel->ToTop();
    EXPECT_TRUE(panel->IsActive());
    EXPECT_EQ(Scale(panel), 0.0f);
    EXPECT_EQ(Alpha(panel), 0.0f);
    Frames(2); // 0.3 s at 0.1 s frames: complete in the third advance
    EXPECT_EQ(opened, 0);
    EXPECT_GT(Alpha(panel), 0.0f);
    EXPECT_LT(Alpha(panel), 1.0f);
    Frame();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Scale(panel), 1.0f);
    EXPECT_EQ(Alpha(panel), 1.0f);

    panel->Deactivate();
    EXPECT_FALSE(panel->IsActive());
    Frames(2);
    EXPECT_TRUE(panel->gameObject()->activeSelf()); // still closing
    EXPECT_EQ(closed, 0);
    Frame();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(panel->sortingOrder(), 0);
    EXPECT_EQ(Scale(panel), 0.0f);
    EXPECT_EQ(Alpha(panel), 0.0f);
    EXPECT_EQ(opened, 1);
}

struct KindCase {
    std::string name;
    PanelAnimType type;
    bool group;
    int openFrames;  // frames until onActivateAnimComplete (0: at once)
    int closeFrames; // frames until the close ends (0: at once)
    float closedScale;
};

class PanelAnimKinds : public PanelOpenCloseTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(PanelAnimKinds, CompletionTimes) {
    const KindCase& c = GetParam();
    MakeRoot();
    PanelBehaviour* panel = Panel(c.type, {.group = c.group});
    panel->Activate();
    int frames = 0;
    while (opened == 0 && frames < 10) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, c.openFrames); // 0: it fired inside Activate
    panel->Deactivate();
    frames = 0;
    while (closed == 0 && frames < 10) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, c.closeFrames); // 0: it ended inside Deactivate
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(Scale(panel), c.closedScale);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PanelAnimKinds,
    ::testing::Values(KindCase{"Scale", PanelAnimType::Scale, true, 3, 3, 0.0f},
                      KindCase{"Fade", PanelAnimType::Fade, true, 3, 3, 1.0f},
                      KindCase{"FadeWithoutGroup", PanelAnimType::Fade, false, 0, 0, 1.0f},
                      KindCase{"ScaleFadeWithoutGroup", PanelAnimType::ScaleFade, false, 3, 3, 0.0f},
                      KindCase{"None", PanelAnimType::None, true, 0, 0, 1.0f},
                      KindCase{"OutsideTheKinds", static_cast<PanelAnimType>(9), true, 0, 0, 1.0f}),
    [](const auto& info) { return info.param.name; });

TEST_F(PanelOpenCloseTest, ReplaysOnlyTheAnimationOfTheSameState) {
    MakeRoot();
    PanelBehaviour* panel = Panel(PanelAnimType::None);
    panel->Activate();
    panel->Activate();
    EXPECT_EQ(opened, 2);
    panel->ToTop();
    panel->Deactivate();
    panel->Deactivate(); // closed already: the close and its end again
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->sortingOrder(), 0);
}

TEST_F(PanelOpenCloseTest, OpeningDuringTheCloseKillsTheClose) {
    MakeRoot();
    PanelBehaviour* panel = Panel(PanelAnimType::Scale);
    panel->Activate();
    Frames(3);
    panel->Deactivate();
    Frame();
    panel->Activate();
    Frames(5);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(Scale(panel), 1.0f);
}

TEST_F(PanelOpenCloseTest, AClosedScalePanelOpenedWithFadeKeepsItsRootAtZero) {
    MakeRoot();
    PanelBehaviour* panel = Panel(PanelAnimType::Scale);
    panel->Activate();
    Frames(3);
    panel->Deactivate();
    Frames(3);
    panel->_animType = PanelAnimType::Fade;
    panel->Activate();
    Frames(3);
    EXPECT_EQ(Scale(panel), 0.0f);
    EXPECT_EQ(Alpha(panel), 1.0f);
}

TEST_F(PanelOpenCloseTest, WithoutARootNothingAnimatesAndEveryLookupLogs) {
    MakeRoot();
    engine::LogCapture log;
    PanelBehaviour* panel = Panel(PanelAnimType::ScaleFade, {.root = false});
    panel->Activate();
    Frames(5);
    EXPECT_EQ(opened, 0);
    panel->Deactivate();
    EXPECT_EQ(closed, 1); // at once
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "PanelBehaviour:Can Not Find Root Node!!!!!"));
    const auto errors = log.Messages(engine::LogType::Error);
    EXPECT_GE(std::count(errors.begin(), errors.end(), "PanelBehaviour:Can Not Find Root Node!!!!!"), 2);
}

TEST_F(PanelOpenCloseTest, StopAnimKillsWithoutCompleting) {
    MakeRoot();
    PanelBehaviour* panel = Panel(PanelAnimType::ScaleFade);
    panel->Activate();
    Frame();
    panel->StopAnim();
    Frames(5);
    EXPECT_EQ(opened, 0);
    EXPECT_LT(Scale(panel), 1.0f);
}

TEST_F(PanelOpenCloseTest, DestroyingAPanelReleasesItsOrderAndStopsItsTweens) {
    MakeRoot();
    PanelBehaviour* panel = Panel(PanelAnimType::Scale);
    panel->Activate();
    panel->ToTop();
    engine::Object::DestroyImmediate(panel->gameObject());
    Frames(5);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(PanelBehaviour::s_sortingOrderAllocators()[1].usedOrders().empty());
}

} // namespace
} // namespace uipanels
