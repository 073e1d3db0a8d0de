// The blurred backdrop of panels: arming on open, the snapshot requested when the 0.2 s countdown
// runs out, the fade-in from the next frame, cancelling on close, and doing without a UI root.
#include "PanelsFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "fx/post/BlurEffect.h"
#include "resources/AsyncImage.h"

namespace uipanels {
namespace {

using Zor::PanelBehaviour;

struct PanelBackBlurTest : PanelsTest {
    PanelBehaviour* BlurPanel() {
        PanelBehaviour* panel = MakePanel("Bag");
        panel->gameObject()->AddComponent<engine::Image>();
        panel->gameObject()->AddComponent<Zor::AsyncImage>();
        panel->SetUseBackBlur(true);
        panel->_animType = Zor::PanelAnimType::None;
        panel->Init();
        return panel;
    }
    Zor::BlurEffect* Blur() const { return camera->GetComponent<Zor::BlurEffect>(); }
};

TEST_F(PanelBackBlurTest, OpeningArmsARawImageAndTheSnapshotFadesIn) {
    MakeRoot();
    PanelBehaviour* panel = BlurPanel();
    panel->Activate();
    EXPECT_EQ(panel->GetComponent<engine::Image>(), nullptr);
    EXPECT_EQ(panel->GetComponent<Zor::AsyncImage>(), nullptr);
    auto* raw = panel->GetComponent<engine::RawImage>();
    ASSERT_NE(raw, nullptr);
    EXPECT_FALSE(raw->enabled());
    EXPECT_EQ(raw->color(), engine::Color(1, 1, 1, 0));
    ASSERT_NE(Blur(), nullptr);
    EXPECT_EQ(raw->texture(), Blur()->renderTex());
    EXPECT_FLOAT_EQ(panel->blurDirtyTime(), 0.2f);

    Frame(); // 0.1 s left
    EXPECT_FALSE(panel->blurDirty());
    EXPECT_FALSE(Blur()->enabled());
    Frame(); // the countdown runs out: the snapshot is taken in this frame's drawing
    EXPECT_TRUE(panel->blurDirty());
    EXPECT_FALSE(Blur()->renderTexDirty);
    EXPECT_FALSE(post->useBlur()); // back to what it was before the request
    EXPECT_FALSE(Blur()->enabled());
    EXPECT_FALSE(raw->enabled());
    Frame(); // shown, fading in over 0.2 s from the next frame
    EXPECT_TRUE(raw->enabled());
    EXPECT_FALSE(panel->blurDirty());
    Frames(2);
    EXPECT_EQ(raw->color().a, 1.0f);
}

TEST_F(PanelBackBlurTest, ClosingCancelsAPendingBlur) {
    MakeRoot();
    PanelBehaviour* panel = BlurPanel();
    panel->Activate();
    Frame();
    panel->Deactivate();
    EXPECT_EQ(panel->blurDirtyTime(), -1.0f);
    EXPECT_FALSE(panel->blurDirty());
    panel->gameObject()->SetActive(true); // even an object kept visible requests nothing
    Frames(3);
    EXPECT_FALSE(Blur()->renderTexDirty);
    EXPECT_FALSE(post->useBlur());
    EXPECT_FALSE(panel->GetComponent<engine::RawImage>()->enabled());
}

TEST_F(PanelBackBlurTest, WithoutARootTheBlurStepsAreSkipped) {
    PanelBehaviour* panel = BlurPanel();
    panel->Activate();
    auto* raw = panel->GetComponent<engine::RawImage>();
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->texture(), nullptr);
    Frames(4);
    EXPECT_TRUE(raw->enabled()); // shows no texture, requests nothing
}

TEST_F(PanelBackBlurTest, WithoutPostProcessingTheRequestDoesNothing) {
    MakeRoot(false);
    PanelBehaviour* panel = BlurPanel();
    panel->Activate();
    EXPECT_EQ(panel->GetComponent<engine::RawImage>()->texture(), nullptr);
    EXPECT_EQ(root->GetBlurRenderTexture(), nullptr);
    Frames(4);
    EXPECT_EQ(camera->GetComponent<Zor::BlurEffect>(), nullptr);
}

TEST_F(PanelBackBlurTest, ASnapshotKeepsABlurTheScriptsHadOn) {
    MakeRoot();
    post->SetUseBlur(true);
    ASSERT_TRUE(Blur()->enabled());
    root->ScreenshotToBlurTexture();
    EXPECT_TRUE(Blur()->renderTexDirty);
    Frame();
    EXPECT_FALSE(Blur()->renderTexDirty);
    EXPECT_TRUE(post->useBlur());
    EXPECT_TRUE(Blur()->enabled());
}

TEST_F(PanelBackBlurTest, ADisabledPostProcessingLeavesNoRequestPending) {
    MakeRoot();
    post->SetEnabled(false);
    root->ScreenshotToBlurTexture();
    EXPECT_FALSE(Blur()->renderTexDirty);
    EXPECT_FALSE(post->useBlur());
}

} // namespace
} // namespace uipanels
