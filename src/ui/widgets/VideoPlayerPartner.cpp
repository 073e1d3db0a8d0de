#include "ui/widgets/VideoPlayerPartner.h"

#include "core/util/Utility.h"

namespace Zor {

void VideoPlayerPartner::DeclareFields(engine::SerializedFields::Declarer<VideoPlayerPartner>& f) {
    f.Field("_player", &VideoPlayerPartner::_player).Field("_videoName", &VideoPlayerPartner::_videoName);
}

void VideoPlayerPartner::Start() {
    if (!_player) {
        return;
    }
    _player->SetUrl(Utility::MakeSeparateResourceUrl(_videoName));
    _player->Play();
}

} // namespace Zor
