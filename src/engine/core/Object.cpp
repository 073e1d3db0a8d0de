#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

Object::Object() : life_(std::make_shared<detail::ObjectLife>()) {
    life_->object = this;
    life_->instanceId = ObjectStore::NextInstanceId();
}

Object::~Object() {
    life_->object = nullptr;
}

void Object::MarkDestroyPending() {
    destroyPending_ = true;
    if (auto* b = Cast<Behaviour>(this)) {
        Lifecycle::Refresh(b);
    }
}

std::string Object::ToString() const {
    return fmt::format("{} ({})", name_, Type().name);
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (!object || object->destroyPending_) {
        return;
    }
    if (Cast<Transform>(object)) {
        Log::Error("Destroying the transform component is not permitted. Destroy the object '{0}' instead.",
                   object->name());
        return;
    }
    if (delaySeconds <= 0) {
        // Out of the frame at once: a pending object is neither updated nor found.
        object->MarkDestroyPending();
        if (auto* go = Cast<GameObject>(object)) {
            go->VisitPreOrder(true, [](const GameObject& g) {
                const_cast<GameObject&>(g).MarkDestroyPending();
                for (auto& c : g.components()) {
                    c->MarkDestroyPending();
                }
                return true;
            });
        }
    }
    ObjectStore::ScheduleDestroy(object, Time::time() + std::max(0.0f, delaySeconds));
}

void Object::DestroyImmediate(Object* object) {
    if (!object) {
        return;
    }
    if (Cast<Transform>(object)) {
        Log::Error("Destroying the transform component is not permitted. Destroy the object '{0}' instead.",
                   object->name());
        return;
    }
    ObjectStore::DestroyNow(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    GameObject* go = Cast<GameObject>(object);
    if (!go) {
        if (auto* c = Cast<Component>(object)) {
            go = c->gameObject();
        }
    }
    if (!go) {
        return;
    }
    if (go->transform()->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        go = go->transform()->root()->gameObject();
    }
    go->keepAcrossLoads_ = true;
}

} // namespace engine
