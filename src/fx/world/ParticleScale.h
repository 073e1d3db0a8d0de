#pragma once
// One float mapped onto the emission-shape radius of the particle system on its object, so that
// it can be set, stored or animated as a plain property: writing Radius (or the stored field
// "_radius", which goes through the same setter) sets the shape's radius too.
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"

namespace Zor {

class ParticleScale final : public engine::Behaviour {
    ZOR_OBJECT(ParticleScale, engine::Behaviour, "Zor.ParticleScale")
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    static void DeclareFields(engine::SerializedFields::Declarer<ParticleScale>& f);

private:
    float _radius = 1.0f;
};

} // namespace Zor
