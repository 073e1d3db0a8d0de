#include "engine/ui/graphics/BaseMeshEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

Graphic* BaseMeshEffect::graphic() const {
    Graphic* g = graphic_.get();
    if (!g || g->destroyPending()) {
        g = GetComponent<Graphic>();
        graphic_ = g;
    }
    return g;
}

namespace {
void MarkVertices(const BaseMeshEffect& effect) {
    if (Graphic* g = effect.graphic()) {
        g->SetVerticesDirty();
    }
}
} // namespace

void BaseMeshEffect::OnEnable() {
    MarkVertices(*this);
}

void BaseMeshEffect::OnDisable() {
    MarkVertices(*this);
}

void BaseMeshEffect::OnDestroy() {
    MarkVertices(*this);
}

void BaseMeshEffect::OnDidApplyAnimationProperties() {
    MarkVertices(*this);
}

} // namespace engine
