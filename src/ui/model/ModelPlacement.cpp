#include "ui/model/ModelPlacement.h"

#include "core/util/Utility.h"
#include "engine/core/Transform.h"
#include "engine/render/LayerMask.h"
#include "ui/model/ModelCameras.h"

namespace Zor {

void PlaceModel(engine::GameObject* model, engine::Transform* parent, const ModelPlacement& placement) {
    if (!model || model->destroyPending()) {
        return;
    }
    engine::Transform* t = model->transform();
    t->SetParent(parent, false);
    t->SetLocalPosition(placement.position);
    t->SetLocalScale(placement.scale);
    t->SetLocalEulerAngles(placement.angles);
    model->SetActive(true);
    Utility::SetLayer(model, placement.layer, true);
}

engine::Transform* SharedModelRoot(engine::Ref<engine::Transform>& root, const std::string& name,
                                   const engine::Vector3& position) {
    if (!root || root->destroyPending()) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        engine::Object::DontDestroyOnLoad(go);
        root = go->transform();
    }
    return root.get();
}

engine::Transform* MakeModelRoot(const std::string& name, engine::Transform* sharedRoot,
                                 const engine::Vector3& position) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(sharedRoot, false);
    go->transform()->SetLocalPosition(position);
    go->SetLayer(engine::LayerMask::NameToLayer(kModelLayerName));
    return go->transform();
}

} // namespace Zor
