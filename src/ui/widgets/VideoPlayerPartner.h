#pragma once
// Starts a video from the game's files on its first frame: the player's URL becomes
// Utility::MakeSeparateResourceUrl(_videoName) (the downloaded copy when persistent storage has
// one, else the packaged file) and playback starts. The player's own settings come from the
// template. Without a player it does nothing.
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"
#include "engine/render/VideoPlayer.h"

#include <string>

namespace Zor {

class VideoPlayerPartner final : public engine::Behaviour {
    ZOR_OBJECT(VideoPlayerPartner, engine::Behaviour, "Zor.VideoPlayerPartner")
public:
    void Start() override;

    static void DeclareFields(engine::SerializedFields::Declarer<VideoPlayerPartner>& f);

    engine::Ref<engine::VideoPlayer> _player;
    std::string _videoName = "video.mp4";
};

} // namespace Zor
