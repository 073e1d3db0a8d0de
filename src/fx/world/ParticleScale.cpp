#include "fx/world/ParticleScale.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace Zor {

void ParticleScale::SetRadius(float radius) {
    _radius = radius;
    if (auto* particles = GetComponent<engine::ParticleSystem>()) {
        particles->shape().radius = radius;
    }
}

void ParticleScale::DeclareFields(engine::SerializedFields::Declarer<ParticleScale>& f) {
    f.Property("_radius", &ParticleScale::Radius, &ParticleScale::SetRadius);
}

} // namespace Zor
