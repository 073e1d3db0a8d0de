#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"

namespace engine {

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
