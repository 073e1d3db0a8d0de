#pragma once
// A particle system as data: its modules and whether it plays. Nothing is simulated.
//
// The modules are plain values, reached by reference (`main().startSize.scalar = 2`) or copied
// out, changed and written back. Their stored and animated names follow the particle data the
// edit-time tools write: "InitialModule" (main), "EmissionModule", and "shape.radius".
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"
#include "engine/math/Color.h"

namespace engine {

class ParticleSystem final : public Component {
    ZOR_OBJECT(ParticleSystem, Component, "ParticleSystem")
public:
    // A number that may vary between two constants; `scalar` is the value of a constant curve,
    // the upper constant of two, and the multiplier of curve modes.
    struct MinMaxCurve {
        enum class Mode { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };
        Mode mode = Mode::Constant;
        float scalar = 0.0f;
        float minScalar = 0.0f;

        static void DeclareFields(SerializedFields::Declarer<MinMaxCurve>& f);
    };
    // A colour that may vary between two colours; a single colour is maxColor.
    struct MinMaxGradient {
        enum class Mode { Color = 0, Gradient = 1, TwoColors = 2, TwoGradients = 3, RandomColor = 4 };
        Mode mode = Mode::Color;
        Color minColor = Color::white;
        Color maxColor = Color::white;

        static void DeclareFields(SerializedFields::Declarer<MinMaxGradient>& f);
    };
    struct MainModule {
        MinMaxGradient startColor;
        MinMaxCurve startSize{MinMaxCurve::Mode::Constant, 1.0f, 0.0f};
        MinMaxCurve startRotation;
        MinMaxCurve startLifetime{MinMaxCurve::Mode::Constant, 5.0f, 0.0f};
        MinMaxCurve startSpeed{MinMaxCurve::Mode::Constant, 5.0f, 0.0f};

        static void DeclareFields(SerializedFields::Declarer<MainModule>& f);
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime{MinMaxCurve::Mode::Constant, 10.0f, 0.0f};
        MinMaxCurve rateOverDistance;

        static void DeclareFields(SerializedFields::Declarer<EmissionModule>& f);
    };
    struct ShapeModule {
        float radius = 1.0f;
    };

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    void SetMain(const MainModule& m) { main_ = m; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }
    void SetEmission(const EmissionModule& e) { emission_ = e; }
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
    MainModule main_;
    EmissionModule emission_;
    ShapeModule shape_;
    State state_ = State::Stopped;
};

} // namespace engine
