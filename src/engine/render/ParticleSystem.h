#pragma once
// A particle system as data: its emission shape and whether it plays. Nothing is simulated.
#include "engine/core/Component.h"

namespace engine {

class ParticleSystem final : public Component {
    ZOR_OBJECT(ParticleSystem, Component, "ParticleSystem")
public:
    struct ShapeModule {
        float radius = 1.0f;
    };

    ShapeModule& shape() { return shape_; }
    const ShapeModule& shape() const { return shape_; }

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    // Playing, pausing or stopping this one; `withChildren` the same for every particle system
    // under its object.
    void Play(bool withChildren = true) { Apply(State::Playing, withChildren); }
    void Pause(bool withChildren = true) { Apply(State::Paused, withChildren); }
    void Stop(bool withChildren = true) { Apply(State::Stopped, withChildren); }

    bool playOnAwake = true;

private:
    enum class State { Stopped, Playing, Paused };
    void Apply(State state, bool withChildren);
    ShapeModule shape_;
    State state_ = State::Stopped;
};

} // namespace engine
