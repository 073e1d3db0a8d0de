#include "engine/ui/controls/UIEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <tuple>
#include <type_traits>

namespace engine {

namespace {

// The value a persistent call passes: its stored argument, or for EventDefined the event's first
// argument when it is one of the message kinds.
template <typename... Args> MessageValue CallValue(const PersistentCall& call, const Args&... args) {
    switch (call.mode) {
    case PersistentCall::Mode::Void:
        return {};
    case PersistentCall::Mode::EventDefined:
        if constexpr (sizeof...(Args) > 0) {
            using First = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Args...>>>;
            const auto& first = std::get<0>(std::tie(args...));
            if constexpr (std::is_same_v<First, bool> || std::is_same_v<First, int> ||
                          std::is_same_v<First, float> || std::is_same_v<First, std::string>) {
                return MessageValue(first);
            }
        }
        return {};
    default:
        return call.argument;
    }
}

void Deliver(const PersistentCall& call, const MessageValue& value) {
    Object* target = call.target.get();
    if (!target || target->destroyPending()) {
        return;
    }
    if (auto* go = Cast<GameObject>(target)) {
        go->SendMessage(call.method, value, false);
    } else if (auto* component = Cast<Component>(target)) {
        if (!component->ReceiveMessage(call.method, value)) {
            Log::Error("UIEvent: {0} has no method {1}", component->ToString(), call.method);
        }
    }
}

nlohmann::json ArgumentJson(const MessageValue& v) {
    return std::visit(
        [](const auto& x) -> nlohmann::json {
            if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::monostate>) {
                return nullptr;
            } else {
                return x;
            }
        },
        v);
}

MessageValue ArgumentFromJson(PersistentCall::Mode mode, const nlohmann::json& j) {
    switch (mode) {
    case PersistentCall::Mode::Int:
        return j.is_number() ? MessageValue(j.get<int>()) : MessageValue(0);
    case PersistentCall::Mode::Float:
        return j.is_number() ? MessageValue(j.get<float>()) : MessageValue(0.0f);
    case PersistentCall::Mode::String:
        return j.is_string() ? MessageValue(j.get<std::string>()) : MessageValue(std::string());
    case PersistentCall::Mode::Bool:
        return j.is_boolean() ? MessageValue(j.get<bool>()) : MessageValue(false);
    default:
        return {};
    }
}

} // namespace

template <typename... Args> int UIEvent<Args...>::AddListener(Listener listener, ListenerKey key) {
    auto slot = std::make_shared<Slot>();
    slot->id = nextId_++;
    slot->key = key;
    slot->listener = std::move(listener);
    runtime_.push_back(slot);
    return slot->id;
}

template <typename... Args>
int UIEvent<Args...>::AddListener(const Object* owner, Listener listener, const void* tag) {
    int id = AddListener(std::move(listener), ListenerKey::Of(owner, tag));
    Slot& slot = *runtime_.back();
    slot.ownerBound = true;
    if (owner) {
        slot.owner = owner->Life();
    }
    return id;
}

template <typename... Args> void UIEvent<Args...>::RemoveListener(const ListenerKey& key) {
    if (key.empty()) {
        return;
    }
    std::erase_if(runtime_, [&key](const std::shared_ptr<Slot>& s) {
        if (s->key == key) {
            s->removed = true;
            return true;
        }
        return false;
    });
}

template <typename... Args> void UIEvent<Args...>::RemoveListener(int id) {
    std::erase_if(runtime_, [id](const std::shared_ptr<Slot>& s) {
        if (s->id == id) {
            s->removed = true;
            return true;
        }
        return false;
    });
}

template <typename... Args> void UIEvent<Args...>::RemoveAllListeners() {
    for (const auto& s : runtime_) {
        s->removed = true;
    }
    runtime_.clear();
}

template <typename... Args> int UIEvent<Args...>::runtimeListenerCount() const {
    return static_cast<int>(runtime_.size());
}

template <typename... Args> void UIEvent<Args...>::AddPersistentCall(PersistentCall call) {
    persistent_.push_back(std::move(call));
}

template <typename... Args> void UIEvent<Args...>::SetPersistentListenerState(int index, bool enabled) {
    if (index >= 0 && index < static_cast<int>(persistent_.size())) {
        persistent_[static_cast<std::size_t>(index)].enabled = enabled;
    }
}

template <typename... Args> void UIEvent<Args...>::Invoke(Args... args) {
    const std::vector<PersistentCall> calls = persistent_;
    const std::vector<std::shared_ptr<Slot>> slots = runtime_;
    for (const PersistentCall& call : calls) {
        if (call.enabled) {
            Deliver(call, CallValue(call, args...));
        }
    }
    for (const std::shared_ptr<Slot>& slot : slots) {
        if (slot->removed || (slot->ownerBound && (!slot->owner || !slot->owner->object))) {
            continue;
        }
        slot->listener(args...); // the snapshot keeps the slot while its listener runs
    }
}

template <typename... Args>
UIEvent<Args...> UIEvent<Args...>::ReadJson(const nlohmann::json& j, SerializedRefs& refs) {
    UIEvent event;
    if (!j.is_object() || !j.contains("calls") || !j["calls"].is_array()) {
        return event;
    }
    for (const nlohmann::json& c : j["calls"]) {
        if (!c.is_object()) {
            continue;
        }
        PersistentCall call;
        if (auto t = c.find("target"); t != c.end()) {
            call.target = refs.Resolve(*t);
        }
        // A key of the wrong kind keeps its default (stored data never throws here).
        if (auto m = c.find("method"); m != c.end() && m->is_string()) {
            call.method = m->get<std::string>();
        }
        const int mode = c.contains("mode") && c["mode"].is_number_integer() ? c["mode"].get<int>() : 0;
        call.mode =
            mode >= 0 && mode <= 5 ? static_cast<PersistentCall::Mode>(mode) : PersistentCall::Mode::Void;
        if (auto a = c.find("argument"); a != c.end()) {
            call.argument = ArgumentFromJson(call.mode, *a);
        }
        if (auto e = c.find("enabled"); e != c.end() && e->is_boolean()) {
            call.enabled = e->get<bool>();
        }
        event.persistent_.push_back(std::move(call));
    }
    return event;
}

template <typename... Args> nlohmann::json UIEvent<Args...>::WriteJson(SerializedRefs& refs) const {
    nlohmann::json calls = nlohmann::json::array();
    for (const PersistentCall& call : persistent_) {
        calls.push_back({{"target", refs.Write(call.target.get())},
                         {"method", call.method},
                         {"mode", static_cast<int>(call.mode)},
                         {"argument", ArgumentJson(call.argument)},
                         {"enabled", call.enabled}});
    }
    return {{"calls", std::move(calls)}};
}

template class UIEvent<>;
template class UIEvent<bool>;
template class UIEvent<int>;
template class UIEvent<float>;
template class UIEvent<Vector2>;
template class UIEvent<std::string>;

} // namespace engine
