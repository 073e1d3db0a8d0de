#include "engine/core/GameObject.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"

#include <algorithm>

namespace engine {

GameObject* GameObject::Create(std::string name) {
    return ObjectStore::Create<GameObject>(std::move(name));
}

GameObject::GameObject(std::string name) {
    Object::SetName(std::move(name));
    Attach(std::make_unique<Transform>());
}

GameObject::~GameObject() {
    // Components go in reverse order, the Transform (the first) last.
    while (!components_.empty()) {
        components_.pop_back();
    }
}

void GameObject::RefreshActiveInHierarchy() {
    const GameObject* parent = Parent();
    const bool active = activeSelf_ && (!parent || parent->activeInHierarchy_);
    if (active == activeInHierarchy_) {
        return; // and so for the whole subtree
    }
    activeInHierarchy_ = active;
    for (auto& c : components_) {
        if (auto* b = Cast<Behaviour>(c.get())) {
            Lifecycle::Refresh(b);
        }
    }
    for (int i = 0; i < transform_->childCount(); ++i) {
        transform_->GetChild(i)->gameObject()->RefreshActiveInHierarchy();
    }
}

GameObject* GameObject::Parent() const {
    Transform* p = transform_ ? transform_->parent() : nullptr;
    return p ? p->gameObject() : nullptr;
}

void GameObject::SetName(std::string name) {
    for (auto& c : components_) {
        c->Object::SetName(name);
    }
    Object::SetName(std::move(name));
}

bool GameObject::keptAcrossSceneLoads() const {
    const GameObject* root = this;
    while (GameObject* p = root->Parent()) {
        root = p;
    }
    return root->keepAcrossLoads_;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->Object::SetName(name());
    if (auto* t = Cast<Transform>(raw)) {
        if (transform_ && t->Type().IsA(transform_->Type()) && &t->Type() != &transform_->Type()) {
            // A more special transform (a RectTransform) takes the place of the one there.
            t->TakePlaceOf(*transform_);
            transform_ = t;
            components_.front() = std::move(component);
            if (activeInHierarchy() && !destroyPending()) {
                raw->InternalActivated();
            }
            t->ParentChanged(true);
            return raw;
        }
        if (transform_) {
            Log::Error("A scene object has exactly one Transform; '{0}' already has one.", name());
            return nullptr;
        }
        transform_ = t;
    }
    components_.push_back(std::move(component));
    if (activeInHierarchy() && !destroyPending()) {
        raw->InternalActivated();
    }
    return raw;
}

void GameObject::RemoveComponent(Component* component) {
    auto it =
        std::find_if(components_.begin(), components_.end(), [&](auto& c) { return c.get() == component; });
    if (it != components_.end()) {
        auto keep = std::move(*it);
        components_.erase(it);
    }
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    for (auto& c : components_) {
        if (!c->destroyPending() && c->Type().IsA(typeName)) {
            return c.get();
        }
    }
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    Ref<GameObject> self(this);
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    PropagateActivation(wasActive);
    // The activation steps may have destroyed this object or moved it: the parent it has now hears.
    if (self) {
        if (GameObject* parent = Parent()) {
            parent->NotifyChildrenChanged();
        }
    }
}

namespace {

const char* NoticeName(void (Behaviour::*notice)()) {
    if (notice == &Behaviour::OnTransformParentChanged) {
        return "OnTransformParentChanged";
    }
    if (notice == &Behaviour::OnTransformChildrenChanged) {
        return "OnTransformChildrenChanged";
    }
    if (notice == &Behaviour::OnCanvasHierarchyChanged) {
        return "OnCanvasHierarchyChanged";
    }
    if (notice == &Behaviour::OnCanvasGroupChanged) {
        return "OnCanvasGroupChanged";
    }
    return "Notice";
}

void AddListeners(const GameObject& go, std::vector<Ref<Behaviour>>& out) {
    for (const auto& c : go.components()) {
        if (auto* b = Cast<Behaviour>(c.get()); b && b->isActiveAndEnabled()) {
            out.emplace_back(b);
        }
    }
}

} // namespace

std::vector<Ref<Behaviour>> GameObject::Listeners(bool subtree) const {
    std::vector<Ref<Behaviour>> listeners;
    if (!activeInHierarchy_ || destroyPending()) {
        return listeners; // no behaviour below is active
    }
    if (!subtree) {
        AddListeners(*this, listeners);
        return listeners;
    }
    VisitPreOrder(false, [&](const GameObject& go) {
        AddListeners(go, listeners);
        return true;
    });
    return listeners;
}

void GameObject::Notify(const std::vector<Ref<Behaviour>>& listeners, std::initializer_list<Notice> notices) {
    for (Notice notice : notices) {
        const char* step = NoticeName(notice);
        for (const auto& ref : listeners) {
            Behaviour* b = ref.get();
            if (b && b->isActiveAndEnabled()) {
                b->Guarded(step, [b, notice] { (b->*notice)(); });
            }
        }
    }
}

void GameObject::BroadcastToSubtree(void (Behaviour::*notice)()) {
    Notify(Listeners(true), {notice});
}

void GameObject::NotifyChildrenChanged() {
    Notify(Listeners(false), {&Behaviour::OnTransformChildrenChanged});
}

void GameObject::PropagateActivation(bool wasActive) {
    bool nowActive = activeInHierarchy();
    if (wasActive == nowActive || destroyPending()) {
        return;
    }
    // Only objects whose own flag is set change state with their parent; the subtree is
    // collected first so that changes made by the callbacks do not disturb the walk.
    std::vector<Ref<Component>> components;
    VisitPreOrder(true, [&](const GameObject& g) {
        if (&g != this && !g.activeSelf_) {
            return true;
        }
        for (auto& c : g.components_) {
            components.emplace_back(c.get());
        }
        return true;
    });
    for (auto& ref : components) {
        Component* c = ref.get();
        if (!c || c->destroyPending()) {
            continue;
        }
        // Re-check: a callback may have changed the activity again.
        if (nowActive && c->gameObject()->activeInHierarchy()) {
            c->InternalActivated();
        } else if (!nowActive && !c->gameObject()->activeInHierarchy()) {
            c->InternalDeactivated();
        }
    }
}

void GameObject::SendMessage(std::string_view method, const MessageValue& value, bool requireReceiver) {
    bool received = false;
    std::vector<Ref<Component>> targets;
    for (auto& c : components_) {
        targets.emplace_back(c.get());
    }
    for (auto& ref : targets) {
        if (Component* c = ref.get()) {
            try {
                received = c->ReceiveMessage(method, value) || received;
            } catch (...) {
                Log::CurrentException(fmt::format("SendMessage {}", method));
                received = true;
            }
        }
    }
    if (!received && requireReceiver) {
        Log::Error("SendMessage {0} has no receiver!", method);
    }
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    std::string_view first = nameOrPath;
    std::string_view rest;
    if (auto slash = nameOrPath.find('/'); slash != std::string_view::npos) {
        first = nameOrPath.substr(0, slash);
        rest = nameOrPath.substr(slash + 1);
    }
    for (GameObject* root : ObjectStore::RootObjects()) {
        if (root->destroyPending() || !root->activeInHierarchy() || root->name() != first) {
            continue;
        }
        if (rest.empty()) {
            return root;
        }
        if (Transform* t = root->transform()->Find(rest); t && t->gameObject()->activeInHierarchy()) {
            return t->gameObject();
        }
    }
    return nullptr;
}

} // namespace engine
