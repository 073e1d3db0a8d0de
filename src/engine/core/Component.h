#pragma once
// Components live on a scene object. A Behaviour adds the enabled switch and the lifecycle
// calls; see docs/engine.md for the order in which the frame loop makes them.
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// The argument of a message sent by method name (GameObject::SendMessage).
using MessageValue = std::variant<std::monostate, bool, int, float, std::string, std::vector<std::string>>;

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

// The per-frame calls a behaviour can take part in, as bits.
enum FrameCall : std::uint8_t {
    kFixedUpdateCall = 1,
    kUpdateCall = 2,
    kLateUpdateCall = 4,
    kEveryFrameCall = kFixedUpdateCall | kUpdateCall | kLateUpdateCall,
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

    // The per-frame calls this behaviour takes part in: those its class overrides (FrameCallsOf),
    // or every one when its class was not known where it was made. Only set before it starts.
    std::uint8_t frameCalls() const { return frameCalls_; }
    void SetFrameCalls(std::uint8_t calls) {
        if (!started_) {
            frameCalls_ = calls;
        }
    }

protected:
    void InternalAwake() override;
    void InternalActivated() override;
    void InternalDeactivated() override;
    void InternalDestroyed() override;

private:
    friend class Lifecycle;
    friend class GameObject;
    friend class BehaviourList;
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
    bool enableCalled_ = false;   // OnEnable ran more recently than OnDisable
    bool queuedForStart_ = false; // in the lifecycle's start queue
    std::uint8_t frameCalls_ = kEveryFrameCall;
    int order_;                       // creation order: the instance id
    int slots_[4] = {-1, -1, -1, -1}; // its index in each of the lifecycle's lists, -1 when not in it
};

namespace detail {
// True when T has the FixedUpdate (Update, LateUpdate) of Behaviour itself: `&T::Update` has the
// member pointer type of the class that declares the Update T has, `void (Behaviour::*)()`
// exactly when no class from Behaviour down to T overrides it. A member that cannot be named so
// (overloaded, or made private in T) fails the test and so counts as overridden.
template <typename T>
concept DefaultFixedUpdate = std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
template <typename T>
concept DefaultUpdate = std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
template <typename T>
concept DefaultLateUpdate = std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
} // namespace detail

// The per-frame calls that the behaviour class T overrides: never fewer than it makes.
template <typename T>
requires std::is_base_of_v<Behaviour, T>
constexpr std::uint8_t FrameCallsOf() {
    return (detail::DefaultFixedUpdate<T> ? 0 : kFixedUpdateCall) |
           (detail::DefaultUpdate<T> ? 0 : kUpdateCall) |
           (detail::DefaultLateUpdate<T> ? 0 : kLateUpdateCall);
}

// A new T; a behaviour with the per-frame calls of its class.
template <typename T, typename... Args> std::unique_ptr<T> MakeComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        component->SetFrameCalls(FrameCallsOf<T>());
    }
    return component;
}

} // namespace engine
