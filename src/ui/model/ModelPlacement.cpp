#include "ui/model/ModelPlacement.h"

#include "core/util/Utility.h"
#include "engine/core/Transform.h"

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

} // namespace Zor
