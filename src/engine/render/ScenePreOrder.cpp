#include "engine/render/ScenePreOrder.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

void Visit(GameObject& object, std::uint64_t& index,
           const std::function<void(GameObject&, std::uint64_t)>& visit) {
    if (!object.activeInHierarchy() || object.destroyPending()) {
        return;
    }
    visit(object, index++);
    Transform* t = object.transform();
    for (int i = 0; i < t->childCount(); ++i) {
        Visit(*t->GetChild(i)->gameObject(), index, visit);
    }
}

} // namespace

void VisitActiveScene(const std::function<void(GameObject&, std::uint64_t)>& visit) {
    std::uint64_t index = 0;
    for (GameObject* root : ObjectStore::RootObjects()) {
        Visit(*root, index, visit);
    }
}

} // namespace engine
