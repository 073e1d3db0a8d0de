#pragma once
// Components live on a scene object. A Behaviour adds the enabled switch and the lifecycle
// calls; see docs/engine.md for the order in which the frame loop makes them.
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// The argument of a message sent by method name (GameObject::SendMessage).
using MessageValue = std::variant<std::monostate, bool, int, float, std::string>;

class Component : public Object {
    ZOR_OBJECT(Component, Object, "Component")
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    void SetName(std::string name) override;

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;

    // Handles a message sent by method name; returns whether this component has such a method.
    virtual bool ReceiveMessage(std::string_view method, const MessageValue& value);

protected:
    friend class GameObject;
    friend class ObjectStore;
    // Engine-internal steps that Behaviour turns into the lifecycle calls.
    virtual void InternalAwake() {}
    virtual void InternalActivated() {}
    virtual void InternalDeactivated() {}
    virtual void InternalDestroyed() {}

private:
    GameObject* gameObject_ = nullptr;
};

class Behaviour : public Component {
    ZOR_OBJECT(Behaviour, Component, "Behaviour")
public:
    Behaviour();
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an active scene object, and awake.
    bool isActiveAndEnabled() const;

    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

    // Lifecycle calls. Awake runs once, when the component is added to an active object or when
    // its object first becomes active, even while the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void OnApplicationPause(bool /*pause*/) {}
    virtual void OnApplicationQuit() {}
    // The size of the object's RectTransform changed (only while active and enabled).
    virtual void OnRectTransformDimensionsChange() {}
    // Hierarchy notices, each only while active and enabled (GameObject::BroadcastToSubtree says
    // in which order). This object or an ancestor moved to another parent (after the move).
    virtual void OnTransformParentChanged() {}
    // A direct child was added, removed, moved among its siblings, or changed its own active state.
    virtual void OnTransformChildrenChanged() {}
    // A Canvas on this object or an ancestor was added, enabled, disabled or destroyed, or this
    // object moved under another parent.
    virtual void OnCanvasHierarchyChanged() {}
    // A CanvasGroup on this object or an ancestor was added, enabled, disabled or destroyed. Field
    // writes (alpha, blocksRaycasts...) are not notices: readers read the fields when they need them.
    virtual void OnCanvasGroupChanged() {}

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

protected:
    void InternalAwake() override;
    void InternalActivated() override;
    void InternalDeactivated() override;
    void InternalDestroyed() override;

private:
    friend class Lifecycle;
    friend class GameObject;
    friend class RectTransform;
    // Runs one lifecycle call, logging an exception that escapes it.
    template <typename F> void Guarded(const char* step, F&& f) {
        try {
            f();
        } catch (...) {
            Log::CurrentException(fmt::format("{}.{}", Type().name, step));
        }
    }
    void CallEnable();
    void CallDisable();

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false; // OnEnable ran more recently than OnDisable
};

} // namespace engine
