#include "fx/world/DynamicShadowPartner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/Shader.h"

#include <algorithm>

namespace Zor {

DynamicShadowPartner::DynamicShadowPartner()
    : s_shadowColorNameId(engine::Shader::PropertyToID("_ShadowColor")),
      s_lightDirNameId(engine::Shader::PropertyToID("_LightDir")),
      s_baseYNameId(engine::Shader::PropertyToID("_BaseY")) {}

void DynamicShadowPartner::Start() {
    _renderer = GetComponent<engine::Renderer>();
    if (!_renderer) {
        return;
    }
    engine::Material* material =
        engine::ObjectStore::Create<engine::Material>(engine::Shader::Find("Actor/ActorDynamicShadow"));
    material->SetColor(s_shadowColorNameId, shadowColor);
    material->SetVector(s_lightDirNameId, {lightDirection.x, lightDirection.y, lightDirection.z, 0.0f});
    _shadowMat = material;
    std::vector<engine::Material*> materials = _renderer->sharedMaterials();
    materials.push_back(material);
    _renderer->SetSharedMaterials(materials);
}

void DynamicShadowPartner::Update() {
    engine::Material* material = _shadowMat.get();
    if (!_renderer || !material) {
        return;
    }
    engine::Transform* base = baseTransform.get();
    if (!base) {
        if (!_warnedNoBase) {
            _warnedNoBase = true;
            engine::Log::Warning(
                "DynamicShadowPartner on {0} has no base transform: the shadow keeps its height",
                gameObject()->name());
        }
        return;
    }
    material->SetFloat(s_baseYNameId, base->position().y);
}

void DynamicShadowPartner::OnDestroy() {
    engine::Material* material = _shadowMat.get();
    if (!material) {
        return;
    }
    if (engine::Renderer* renderer = _renderer.get()) {
        // The slot that holds this component's material, wherever later additions put it.
        std::vector<engine::Material*> materials = renderer->sharedMaterials();
        if (auto it = std::find(materials.rbegin(), materials.rend(), material); it != materials.rend()) {
            materials.erase(std::next(it).base());
            renderer->SetSharedMaterials(materials);
        }
    }
    engine::Object::Destroy(material);
    _shadowMat.reset();
}

void DynamicShadowPartner::DeclareFields(engine::SerializedFields::Declarer<DynamicShadowPartner>& f) {
    f.Field("baseTransform", &DynamicShadowPartner::baseTransform)
        .Field("lightDirection", &DynamicShadowPartner::lightDirection)
        .Field("shadowColor", &DynamicShadowPartner::shadowColor);
}

} // namespace Zor
