#pragma once
// The event type of the controls: persistent calls (stored with the control) and runtime
// listeners (added by code and scripts).
//
// Invoke runs the persistent calls in order, then the runtime listeners in the order they were
// added, over a copy of the list taken first: a listener added during an invoke runs from the next
// one, a removed one that was not reached yet does not run, an owner-bound listener whose owner is
// gone is skipped. An exception from a listener goes through to Invoke's caller (so the listeners
// after it do not run; the dispatcher that called the control logs it).
// RemoveAllListeners removes every runtime listener (whoever added it) and keeps the persistent
// calls. Copying a control (Instantiate) copies the persistent calls only: they are its serialised
// form, {"calls": [{"target": {"ref": n}, "method": "Close", "mode": 1, "argument": null,
// "enabled": true}]} ("argument" a number, string, boolean or null).
//
// Defined for the argument lists the controls use: (), (bool), (int), (float), (Vector2),
// (std::string); other lists do not link.
#include "engine/core/Object.h"
#include "engine/core/SerializedFields.h"
#include "engine/math/Vector2.h"
#include "engine/ui/controls/ListenerKey.h"
#include "engine/ui/controls/PersistentCall.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

template <typename... Args> class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns the listener's id (> 0). An empty key: removable by id only.
    int AddListener(Listener listener, ListenerKey key = {});
    // Skipped once `owner` is gone; its key is ListenerKey::Of(owner, tag).
    int AddListener(const Object* owner, Listener listener, const void* tag);
    // Every runtime listener with that key (an empty key removes none).
    void RemoveListener(const ListenerKey& key);
    void RemoveListener(int id);
    // Runtime listeners only.
    void RemoveAllListeners();
    int runtimeListenerCount() const;

    int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
    // Out of range: throws std::out_of_range.
    const PersistentCall& GetPersistentCall(int index) const { return persistent_.at(index); }
    void AddPersistentCall(PersistentCall call);
    // Out of range: ignored.
    void SetPersistentListenerState(int index, bool enabled);

    void Invoke(Args... args);

    // The persistent calls only.
    static UIEvent ReadJson(const nlohmann::json& j, SerializedRefs& refs);
    nlohmann::json WriteJson(SerializedRefs& refs) const;

private:
    struct Slot {
        int id = 0;
        ListenerKey key;
        bool ownerBound = false;
        std::shared_ptr<detail::ObjectLife> owner;
        Listener listener;
        bool removed = false;
    };
    std::vector<PersistentCall> persistent_;
    std::vector<std::shared_ptr<Slot>> runtime_;
    int nextId_ = 1;
};

extern template class UIEvent<>;
extern template class UIEvent<bool>;
extern template class UIEvent<int>;
extern template class UIEvent<float>;
extern template class UIEvent<Vector2>;
extern template class UIEvent<std::string>;

} // namespace engine
