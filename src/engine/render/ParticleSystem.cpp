#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"

namespace engine {

void ParticleSystem::MinMaxCurve::DeclareFields(SerializedFields::Declarer<MinMaxCurve>& f) {
    f.Field("mode", &MinMaxCurve::mode)
        .Field("scalar", &MinMaxCurve::scalar)
        .Field("minScalar", &MinMaxCurve::minScalar);
}

void ParticleSystem::MinMaxGradient::DeclareFields(SerializedFields::Declarer<MinMaxGradient>& f) {
    f.Field("mode", &MinMaxGradient::mode)
        .Field("minColor", &MinMaxGradient::minColor)
        .Field("maxColor", &MinMaxGradient::maxColor);
}

void ParticleSystem::MainModule::DeclareFields(SerializedFields::Declarer<MainModule>& f) {
    f.Field("startColor", &MainModule::startColor)
        .Field("startSize", &MainModule::startSize)
        .Field("startRotation", &MainModule::startRotation)
        .Field("startLifetime", &MainModule::startLifetime)
        .Field("startSpeed", &MainModule::startSpeed);
}

void ParticleSystem::EmissionModule::DeclareFields(SerializedFields::Declarer<EmissionModule>& f) {
    f.Field("enabled", &EmissionModule::enabled)
        .Field("rateOverTime", &EmissionModule::rateOverTime)
        .Field("rateOverDistance", &EmissionModule::rateOverDistance);
}

void ParticleSystem::Apply(State state, bool withChildren) {
    state_ = state;
    if (!withChildren || !gameObject()) {
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        p->state_ = state;
    }
}

} // namespace engine
