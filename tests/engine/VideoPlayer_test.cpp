// The video player records what it is asked to play: URL, play state and its template settings,
// made by type name as a template makes it.
#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SerializedFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/VideoPlayer.h"

using namespace engine;

namespace {
using VideoPlayerTest = enginetest::RenderTest;
} // namespace

TEST_F(VideoPlayerTest, RecordsUrlAndPlayState) {
    auto* player = GameObject::Create("Video")->AddComponent<VideoPlayer>();
    using S = VideoPlayer::State;
    struct Step {
        const char* what;
        S expected;
    };
    const auto run = [&](const std::string& what) {
        if (what == "play") {
            player->Play();
        } else if (what == "pause") {
            player->Pause();
        } else if (what == "stop") {
            player->Stop();
        } else if (what == "same url") {
            player->SetUrl("file:///a.mp4");
        } else {
            player->SetUrl("file:///b.mp4");
        }
    };
    player->SetUrl("file:///a.mp4");
    for (const Step s : {Step{"pause", S::Stopped}, Step{"play", S::Playing}, Step{"pause", S::Paused},
                         Step{"play", S::Playing}, Step{"same url", S::Playing}, Step{"new url", S::Stopped},
                         Step{"play", S::Playing}, Step{"stop", S::Stopped}}) {
        run(s.what);
        EXPECT_EQ(player->state(), s.expected) << s.what;
    }
    EXPECT_EQ(player->url(), "file:///b.mp4");
}

TEST_F(VideoPlayerTest, TemplateSettingsByName) {
    auto* go = GameObject::Create("Video");
    go->SetActive(false);
    auto* player = static_cast<VideoPlayer*>(go->AddComponent(TypeRegistry::Create("Video.VideoPlayer")));
    ASSERT_NE(player, nullptr);
    const SerializedFields::Field* url = SerializedFields::Find(player->Type(), "url");
    ASSERT_NE(url, nullptr);
    player->SetUrl("file:///intro.mp4");
    player->playOnAwake = true;
    go->SetActive(true);
    EXPECT_TRUE(player->isPlaying()) << "play on awake with a URL";
}
