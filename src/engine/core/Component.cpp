#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace engine {

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

void Component::SetName(std::string name) {
    // A component's name is its object's name.
    if (gameObject_) {
        gameObject_->SetName(name);
    }
    Object::SetName(std::move(name));
}

bool Component::ReceiveMessage(std::string_view, const MessageValue&) {
    return false;
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && awoken_ && gameObject() && gameObject()->activeInHierarchy() && !destroyPending();
}

Behaviour::Behaviour() : order_(GetInstanceID()) {
    Lifecycle::Register(this);
}

Behaviour::~Behaviour() {
    RoutineScheduler::StopAll(this);
    Lifecycle::Unregister(this);
}

void Behaviour::CallEnable() {
    if (!enableCalled_) {
        enableCalled_ = true;
        // Active and enabled from now on: due to start unless it has.
        Lifecycle::QueueStart(this);
        Guarded("OnEnable", [this] { OnEnable(); });
    }
}

void Behaviour::CallDisable() {
    if (enableCalled_) {
        enableCalled_ = false;
        Guarded("OnDisable", [this] { OnDisable(); });
    }
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    Lifecycle::Refresh(this);
    if (!awoken_ || !gameObject()->activeInHierarchy()) {
        return;
    }
    if (enabled) {
        CallEnable();
    } else {
        CallDisable();
    }
}

void Behaviour::InternalAwake() {
    if (!awoken_) {
        awoken_ = true;
        Guarded("Awake", [this] { Awake(); });
    }
}

void Behaviour::InternalActivated() {
    InternalAwake();
    if (enabled_ && gameObject()->activeInHierarchy()) {
        CallEnable();
    }
}

void Behaviour::InternalDeactivated() {
    CallDisable();
    // Routines end with their object's activity, as the engine does.
    StopAllCoroutines();
}

void Behaviour::InternalDestroyed() {
    CallDisable();
    StopAllCoroutines();
    if (awoken_) {
        Guarded("OnDestroy", [this] { OnDestroy(); });
    }
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the the game object '{0}' is inactive!",
                   gameObject() ? gameObject()->name() : std::string());
        return {};
    }
    return RoutineScheduler::Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& coroutine) {
    RoutineScheduler::Stop(coroutine);
}
void Behaviour::StopAllCoroutines() {
    RoutineScheduler::StopAll(this);
}

} // namespace engine
