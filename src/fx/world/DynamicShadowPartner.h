#pragma once
// A cheap projected shadow for a unit: on its first frame it gives the renderer on its object an
// extra, last material slot with a shadow material of "Actor/ActorDynamicShadow" (colour
// "_ShadowColor" and light direction "_LightDir" read once, then), so the mesh is drawn once more
// as its shadow; every frame the material's "_BaseY" follows the world height of baseTransform;
// when destroyed it takes its slot out again and destroys the material. Without a renderer it
// does nothing; without a base transform it skips the height, with one warning.
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Zor {

class DynamicShadowPartner final : public engine::Behaviour {
    ZOR_OBJECT(DynamicShadowPartner, engine::Behaviour, "Zor.DynamicShadowPartner")
public:
    DynamicShadowPartner();

    int s_shadowColorNameId;
    int s_lightDirNameId;
    int s_baseYNameId;
    engine::Ref<engine::Transform> baseTransform; // its world height is the shadow's ground level
    engine::Vector3 lightDirection;
    engine::Color shadowColor;

    engine::Material* shadowMaterial() const { return _shadowMat.get(); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void DeclareFields(engine::SerializedFields::Declarer<DynamicShadowPartner>& f);

private:
    engine::Ref<engine::Renderer> _renderer;
    engine::Ref<engine::Material> _shadowMat;
    bool _warnedNoBase = false;
};

} // namespace Zor
