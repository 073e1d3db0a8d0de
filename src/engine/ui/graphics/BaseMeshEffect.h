#pragma once
// The base of mesh effects: a behaviour beside a graphic that changes the graphic's mesh on every
// rebuild (IMeshModifier). Enabling, disabling or destroying an effect marks the graphic's
// vertices dirty, as does every property change of a derived effect.
#include "engine/core/Component.h"
#include "engine/ui/graphics/IMeshModifier.h"

namespace engine {

class Graphic;

class BaseMeshEffect : public Behaviour, public IMeshModifier {
    ZOR_OBJECT(BaseMeshEffect, Behaviour, "UI.BaseMeshEffect")
public:
    // The graphic on the same object (cached); null when there is none.
    Graphic* graphic() const;
    void ModifyMesh(VertexHelper& vh) override = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Animated properties changed: vertices dirty.
    virtual void OnDidApplyAnimationProperties();

private:
    mutable Ref<Graphic> graphic_;
};

} // namespace engine
