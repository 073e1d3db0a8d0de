#include "engine/core/GameObject.h"
#include "platform/BrowserMessager.h"
#include "support/PlatformFixture.h"

namespace {

using platformtest::PlatformTest;
using Zor::BrowserMessager;

struct BrowserMessagerTest : PlatformTest {
    engine::WebView* web = nullptr;
    BrowserMessager* panel = nullptr;
    int changes = 0;
    std::vector<std::string> seen;

    void Make(int initFrames) {
        auto* go = engine::GameObject::Create("webPanel");
        web = go->AddComponent<engine::WebView>();
        web->SetInitializationFrames(initFrames);
        panel = go->AddComponent<BrowserMessager>();
        panel->onUrlChangeCallback = BrowserMessager::OnUrlChangeCallback::FromFunction([this] {
            ++changes;
            seen.push_back(panel->openUrl());
        });
    }
};

TEST_F(BrowserMessagerTest, AUrlSetBeforeTheViewExistsStartsTheViewThereAndSubscribesOnce) {
    Make(-1);
    panel->SetOpenUrl("https://a/");
    EXPECT_EQ(panel->openUrl(), "https://a/") << "no view yet: the URL set";
    Frame();
    ASSERT_NE(web->view(), nullptr);
    panel->SetOpenUrl("https://b/"); // still initialising: becomes the start URL
    web->CompleteInitialization();
    Frame();
    EXPECT_EQ(web->view()->GetURL(), "https://b/");
    EXPECT_EQ(web->view()->listenerCount(), 1u);
    web->view()->Navigated("https://c/");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(seen.back(), "https://c/");
    EXPECT_EQ(panel->openUrl(), "https://c/") << "the page's URL, not the one set";
}

TEST_F(BrowserMessagerTest, AUrlSetAfterInitialisationLoadsAtOnceWithoutASecondSubscription) {
    Make(1);
    panel->SetOpenUrl("https://a/");
    Frame();
    Frame();
    ASSERT_TRUE(web->IsInitialized());
    panel->SetOpenUrl("https://b/");
    EXPECT_EQ(web->view()->GetURL(), "https://b/");
    EXPECT_EQ(web->view()->listenerCount(), 1u);
    EXPECT_EQ(changes, 1) << "one call per change";
    panel->GoBack();
    EXPECT_EQ(panel->openUrl(), "https://a/");
    panel->GoForward();
    panel->Refresh();
    EXPECT_EQ(web->view()->reloadCount(), 1);
    EXPECT_EQ(changes, 3);
}

TEST_F(BrowserMessagerTest, ThePanelUnsubscribesWhenDestroyed) {
    Make(1);
    panel->SetOpenUrl("https://a/");
    Frame();
    Frame();
    ASSERT_EQ(web->view()->listenerCount(), 1u);
    engine::Object::DestroyImmediate(panel);
    EXPECT_EQ(web->view()->listenerCount(), 0u);
    web->view()->Navigated("https://after/");
    EXPECT_EQ(changes, 0);
}

TEST_F(BrowserMessagerTest, WithoutAWebViewTheSetUpEndsWithAWarning) {
    engine::LogCapture capture;
    panel = engine::GameObject::Create("bare")->AddComponent<BrowserMessager>();
    panel->SetOpenUrl("https://a/");
    Frame();
    EXPECT_EQ(panel->openUrl(), "https://a/");
    EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "BrowserMessager: no web view on bare"));
}

} // namespace
