#include "engine/render/VideoPlayer.h"

namespace engine {

void VideoPlayer::SetUrl(const std::string& url) {
    if (url != url_) {
        url_ = url;
        state_ = State::Stopped;
    }
}

void VideoPlayer::Pause() {
    if (state_ == State::Playing) {
        state_ = State::Paused;
    }
}

void VideoPlayer::Awake() {
    if (playOnAwake && !url_.empty()) {
        Play();
    }
}

} // namespace engine
