#include "engine/core/ObjectStore.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

struct PendingDestroy {
    std::shared_ptr<detail::ObjectLife> life;
    float atTime;
};

struct StoreState {
    std::map<int, std::unique_ptr<Object>> objects; // by instance id, so in creation order
    std::vector<PendingDestroy> pending;
    int nextId = 1;
};

StoreState& S() {
    static StoreState s;
    return s;
}

std::vector<GameObject*> SubtreePreOrder(GameObject* go) {
    std::vector<GameObject*> order;
    go->VisitPreOrder(true, [&](const GameObject& g) {
        order.push_back(const_cast<GameObject*>(&g));
        return true;
    });
    return order;
}

} // namespace

int ObjectStore::NextInstanceId() {
    return S().nextId++;
}

Object* ObjectStore::Adopt(std::unique_ptr<Object> object) {
    Object* raw = object.get();
    S().objects.emplace(raw->GetInstanceID(), std::move(object));
    return raw;
}

Object* ObjectStore::Find(int instanceId) {
    auto it = S().objects.find(instanceId);
    return it == S().objects.end() ? nullptr : it->second.get();
}

std::size_t ObjectStore::Count() {
    return S().objects.size();
}

std::vector<GameObject*> ObjectStore::RootObjects() {
    std::vector<GameObject*> roots;
    for (auto& [id, o] : S().objects) {
        if (auto* go = Cast<GameObject>(o.get()); go && !go->transform()->parent()) {
            roots.push_back(go);
        }
    }
    return roots;
}

void ObjectStore::ScheduleDestroy(Object* object, float atTime) {
    S().pending.push_back({object->Life(), atTime});
}

void ObjectStore::ProcessDestroys(float now) {
    // Destroy steps may destroy more; those due now run in this same pass, in the order they were
    // asked for. Taken entries are left empty and removed once, at the end.
    auto& pending = S().pending;
    bool taken = false;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (!pending[i].life || pending[i].atTime > now) {
            continue;
        }
        auto life = std::move(pending[i].life);
        taken = true;
        if (life->object) {
            DestroyNow(life->object);
        }
    }
    if (taken) {
        std::erase_if(pending, [](const PendingDestroy& p) { return !p.life; });
    }
}

void ObjectStore::DestroyNow(Object* object) {
    if (!object) {
        return;
    }
    if (auto* go = Cast<GameObject>(object)) {
        // The lifecycle steps first, for the whole subtree: parents before children, each
        // object's components in order. They may destroy other objects; what they destroy is
        // skipped here through the refs.
        std::vector<Ref<GameObject>> order;
        std::vector<Ref<Component>> components;
        for (GameObject* g : SubtreePreOrder(go)) {
            g->MarkDestroyPending();
            order.emplace_back(g);
            for (auto& c : g->components()) {
                c->MarkDestroyPending();
                components.emplace_back(c.get());
            }
        }
        for (auto& ref : components) {
            if (Component* c = ref.get()) {
                c->InternalDestroyed();
            }
        }
        // Then the objects themselves, children before parents.
        Ref<GameObject> self(go);
        if (!self) {
            return;
        }
        Ref<GameObject> parent(go->Parent());
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            if (GameObject* g = it->get()) {
                S().objects.erase(g->GetInstanceID());
            }
        }
        // The parent that stays has lost a child.
        if (GameObject* p = parent.get()) {
            p->NotifyChildrenChanged();
        }
        return;
    }
    if (auto* c = Cast<Component>(object)) {
        if (!c->gameObject()) {
            return;
        }
        c->MarkDestroyPending();
        c->InternalDestroyed();
        if (Ref<Component> alive(c); alive && c->gameObject()) {
            c->gameObject()->RemoveComponent(c);
        }
        return;
    }
    object->MarkDestroyPending();
    object->OnObjectDestroy();
    S().objects.erase(object->GetInstanceID());
}

std::size_t ObjectStore::DestroyUnreferencedAssets(const std::function<bool(const Object&)>& keep) {
    const auto unloadable = [&](const Object& o) {
        const auto flags = static_cast<int>(o.hideFlags());
        return !o.Type().IsA(GameObject::StaticType()) && !o.Type().IsA(Component::StaticType()) &&
               !o.destroyPending() && (flags & static_cast<int>(HideFlags::DontUnloadUnusedAsset)) == 0 &&
               o.Life().use_count() == 1 && !keep(o);
    };
    std::size_t total = 0;
    for (;;) {
        std::vector<int> unused;
        for (auto& [id, o] : S().objects) {
            if (unloadable(*o)) {
                unused.push_back(id);
            }
        }
        if (unused.empty()) {
            return total;
        }
        for (int id : unused) {
            if (Object* o = Find(id)) {
                DestroyNow(o);
                ++total;
            }
        }
    }
}

void ObjectStore::DestroyAll() {
    for (GameObject* root : RootObjects()) {
        Ref<GameObject> ref(root);
        if (ref) {
            DestroyNow(root);
        }
    }
    // Assets and anything left.
    while (!S().objects.empty()) {
        DestroyNow(S().objects.begin()->second.get());
    }
    S().pending.clear();
}

void ObjectStore::DestroySceneObjects() {
    for (GameObject* root : RootObjects()) {
        Ref<GameObject> ref(root);
        if (ref && !root->keptAcrossSceneLoads()) {
            DestroyNow(root);
        }
    }
}

} // namespace engine
