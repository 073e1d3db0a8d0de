#pragma once
// The engine's video player component, without decoding: it keeps the URL, the settings a template
// gives it and the play state (stopped, playing, paused), so that the host's code and its tests
// see what a player would be asked to show. No frame is ever decoded or drawn.
#include "engine/core/Component.h"

#include <string>

namespace engine {

class VideoPlayer final : public Behaviour {
    ZOR_OBJECT(VideoPlayer, Behaviour, "Video.VideoPlayer")
public:
    enum class State { Stopped, Playing, Paused };

    const std::string& url() const { return url_; }
    // A new URL stops what was playing.
    void SetUrl(const std::string& url);
    void Play() { state_ = State::Playing; }
    void Pause();
    void Stop() { state_ = State::Stopped; }
    State state() const { return state_; }
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }

    bool isLooping = false;
    bool playOnAwake = false;

    void Awake() override;

private:
    std::string url_;
    State state_ = State::Stopped;
};

} // namespace engine
