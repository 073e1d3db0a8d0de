#pragma once
// A scene object: a name, an active flag, a layer and a tag, its Transform (always the first
// component) with the ordered children, and its other components in the order they were added.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Transform;

class GameObject final : public Object {
    ZOR_OBJECT(GameObject, Object, "GameObject")
public:
    // New objects start active, at the root of the scene. Use Create; the store owns them.
    static GameObject* Create(std::string name = "New Game Object");
    explicit GameObject(std::string name);
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    // The object's name is its components' name too (Transform::Find matches it).
    void SetName(std::string name) override;

    bool activeSelf() const { return activeSelf_; }
    // Its own flag and every parent's; kept up to date by SetActive and SetParent.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool keptAcrossSceneLoads() const;

    // Components. Adding a RectTransform replaces the plain Transform, keeping its placement, parent
    // and children (holders of the old one see it destroyed).
    template <typename T, typename... Args> T* AddComponent(Args&&... args) {
        // Null when refused (a second Transform): the component is gone then.
        return static_cast<T*>(Attach(MakeComponent<T>(std::forward<Args>(args)...)));
    }
    // Adds a component made elsewhere (by type name, from a template). A behaviour not made by
    // MakeComponent takes part in every per-frame call.
    Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <typename T> T* GetComponent() const {
        for (auto& c : components_) {
            if (auto* t = Cast<T>(c.get()); t && !c->destroyPending()) {
                return t;
            }
        }
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (auto* t = Cast<T>(c.get()); t && !c->destroyPending()) {
                out.push_back(t);
            }
        }
        return out;
    }
    // Self first, then the children depth-first in sibling order.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitPreOrder(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitPreOrder(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) {
                out.push_back(t);
            }
            return true;
        });
        return out;
    }
    // Self first, then each parent up to the root.
    template <typename T> T* GetComponentInParent() const {
        for (const GameObject* go = this; go; go = go->Parent()) {
            if (T* t = go->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }

    Component* GetComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls ReceiveMessage(method, value) on every component; logs when none has the method and
    // a receiver is required.
    void SendMessage(std::string_view method, const MessageValue& value = {}, bool requireReceiver = true);

    // The first active root object with this name, or the object at a "/" path from a root.
    static GameObject* Find(std::string_view nameOrPath);

    // Engine internals.
    void RemoveComponent(Component* component);
    GameObject* Parent() const;
    // Visits self and descendants in pre-order; `visit` returns false to stop.
    template <typename F> bool VisitPreOrder(bool includeInactive, F&& visit) const;
    // Calls `notice` (one of Behaviour's hierarchy notices) on the active and enabled behaviours
    // of this object's subtree: pre-order, each object's components in component order, over a
    // snapshot of Ref<Behaviour> taken first (a notice that destroys objects is safe), each call
    // guarded (an exception is logged and the walk goes on). For the engine and the UI toolkit.
    void BroadcastToSubtree(void (Behaviour::*notice)());

private:
    friend class Transform;
    friend class ObjectStore;
    friend class Object;
    using Notice = void (Behaviour::*)();
    Component* Attach(std::unique_ptr<Component> component);
    // The active and enabled behaviours of this object (with `subtree`, of its active descendants
    // too, in pre-order), each object's in component order.
    std::vector<Ref<Behaviour>> Listeners(bool subtree) const;
    // Each notice in turn to every listener still active and enabled, guarded.
    static void Notify(const std::vector<Ref<Behaviour>>& listeners, std::initializer_list<Notice> notices);
    // OnTransformChildrenChanged to this object's own behaviours.
    void NotifyChildrenChanged();
    // Recomputes activeInHierarchy here and below, after this object's flag or parent changed.
    void RefreshActiveInHierarchy();
    // Runs the activation or deactivation steps of this object's subtree after a change.
    void PropagateActivation(bool wasActive);

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    int layer_ = 0;
    std::string tag_ = "Untagged";
    bool keepAcrossLoads_ = false;
};

template <typename T> T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T> T* Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

} // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <typename F> bool GameObject::VisitPreOrder(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy()) {
        return true;
    }
    if (!visit(*this)) {
        return false;
    }
    for (int i = 0; i < transform_->childCount(); ++i) {
        if (!transform_->GetChild(i)->gameObject()->VisitPreOrder(includeInactive, visit)) {
            return false;
        }
    }
    return true;
}

} // namespace engine
