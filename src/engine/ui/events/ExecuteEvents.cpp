#include "engine/ui/events/ExecuteEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/events/AxisEventData.h"
#include "engine/ui/events/PointerEventData.h"

#include <fmt/format.h>

#include <map>
#include <vector>

namespace engine {

namespace {

// How one kind reaches its handlers: whether a component handles it, and the call itself (false
// when the event data is not of the kind the handler takes).
struct KindOps {
    const char* method;
    bool (*handles)(Behaviour* b);
    bool (*call)(Behaviour* b, BaseEventData& data);
};

template <typename Handler, typename Data, void (Handler::*Method)(Data&)> KindOps Ops(const char* method) {
    return KindOps{
        method,
        [](Behaviour* b) { return dynamic_cast<Handler*>(b) != nullptr; },
        [](Behaviour* b, BaseEventData& data) {
            auto* handler = dynamic_cast<Handler*>(b);
            auto* typed = dynamic_cast<Data*>(&data);
            if (!handler || !typed) {
                return false;
            }
            (handler->*Method)(*typed);
            return true;
        },
    };
}

const KindOps& OpsOf(EventKind kind) {
    static const KindOps table[] = {
        Ops<IPointerEnterHandler, PointerEventData, &IPointerEnterHandler::OnPointerEnter>("OnPointerEnter"),
        Ops<IPointerExitHandler, PointerEventData, &IPointerExitHandler::OnPointerExit>("OnPointerExit"),
        Ops<IPointerDownHandler, PointerEventData, &IPointerDownHandler::OnPointerDown>("OnPointerDown"),
        Ops<IPointerUpHandler, PointerEventData, &IPointerUpHandler::OnPointerUp>("OnPointerUp"),
        Ops<IPointerClickHandler, PointerEventData, &IPointerClickHandler::OnPointerClick>("OnPointerClick"),
        Ops<IInitializePotentialDragHandler, PointerEventData,
            &IInitializePotentialDragHandler::OnInitializePotentialDrag>("OnInitializePotentialDrag"),
        Ops<IBeginDragHandler, PointerEventData, &IBeginDragHandler::OnBeginDrag>("OnBeginDrag"),
        Ops<IDragHandler, PointerEventData, &IDragHandler::OnDrag>("OnDrag"),
        Ops<IEndDragHandler, PointerEventData, &IEndDragHandler::OnEndDrag>("OnEndDrag"),
        Ops<IDropHandler, PointerEventData, &IDropHandler::OnDrop>("OnDrop"),
        Ops<IScrollHandler, PointerEventData, &IScrollHandler::OnScroll>("OnScroll"),
        Ops<IUpdateSelectedHandler, BaseEventData, &IUpdateSelectedHandler::OnUpdateSelected>(
            "OnUpdateSelected"),
        Ops<ISelectHandler, BaseEventData, &ISelectHandler::OnSelect>("OnSelect"),
        Ops<IDeselectHandler, BaseEventData, &IDeselectHandler::OnDeselect>("OnDeselect"),
        Ops<IMoveHandler, AxisEventData, &IMoveHandler::OnMove>("OnMove"),
        Ops<ISubmitHandler, BaseEventData, &ISubmitHandler::OnSubmit>("OnSubmit"),
        Ops<ICancelHandler, BaseEventData, &ICancelHandler::OnCancel>("OnCancel"),
    };
    return table[static_cast<int>(kind)];
}

using TraceListener = std::function<void(EventKind, GameObject*, Component*)>;

struct TraceTable {
    std::map<int, TraceListener> listeners;
    int nextId = 1;
};

TraceTable& Traces() {
    static TraceTable table;
    return table;
}

bool Usable(const Behaviour* b) {
    return b && !b->destroyPending() && b->isActiveAndEnabled();
}

bool Reachable(const GameObject* go) {
    return go && !go->destroyPending() && go->activeInHierarchy();
}

void Trace(EventKind kind, GameObject* target, Component* handler) {
    if (Traces().listeners.empty()) {
        return;
    }
    std::vector<TraceListener> snapshot;
    for (const auto& [id, listener] : Traces().listeners) {
        snapshot.push_back(listener);
    }
    for (const TraceListener& listener : snapshot) {
        listener(kind, target, handler);
    }
}

} // namespace

bool ExecuteEvents::Execute(GameObject* target, BaseEventData& data, EventKind kind) {
    if (!Reachable(target)) {
        return false;
    }
    const KindOps& ops = OpsOf(kind);
    std::vector<Ref<Behaviour>> handlers;
    for (const auto& c : target->components()) {
        auto* b = Cast<Behaviour>(c.get());
        if (Usable(b) && ops.handles(b)) {
            handlers.emplace_back(b);
        }
    }
    Ref<GameObject> keep(target);
    for (const Ref<Behaviour>& ref : handlers) {
        Behaviour* b = ref.get();
        if (!Usable(b) || !keep) {
            continue;
        }
        Trace(kind, keep.get(), b);
        try {
            if (!ops.call(b, data)) {
                Log::Error("ExecuteEvents: {0} was dispatched with event data of another kind",
                           EnumName(kind));
            }
        } catch (...) {
            Log::CurrentException(fmt::format("{}.{}", b->Type().name, ops.method));
        }
    }
    return !handlers.empty();
}

GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* root, BaseEventData& data, EventKind kind) {
    GameObject* handler = GetEventHandler(root, kind);
    if (handler) {
        Execute(handler, data, kind);
    }
    return handler;
}

GameObject* ExecuteEvents::GetEventHandler(GameObject* root, EventKind kind) {
    for (GameObject* go = root; go; go = go->Parent()) {
        if (CanHandleEvent(go, kind)) {
            return go;
        }
    }
    return nullptr;
}

bool ExecuteEvents::CanHandleEvent(const GameObject* go, EventKind kind) {
    if (!Reachable(go)) {
        return false;
    }
    const KindOps& ops = OpsOf(kind);
    for (const auto& c : go->components()) {
        auto* b = Cast<Behaviour>(c.get());
        if (Usable(b) && ops.handles(b)) {
            return true;
        }
    }
    return false;
}

int ExecuteEvents::AddTraceListener(std::function<void(EventKind, GameObject*, Component*)> listener) {
    int id = Traces().nextId++;
    Traces().listeners.emplace(id, std::move(listener));
    return id;
}

void ExecuteEvents::RemoveTraceListener(int id) {
    Traces().listeners.erase(id);
}

void ExecuteEvents::Reset() {
    Traces() = TraceTable{};
}

} // namespace engine
