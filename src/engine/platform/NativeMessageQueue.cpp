#include "engine/platform/NativeMessageQueue.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <mutex>
#include <vector>

namespace engine {

namespace {
struct Message {
    std::string objectName;
    std::string method;
    std::string text;
};
std::mutex g_mutex;
std::vector<Message> g_pending;
} // namespace

void NativeMessageQueue::Post(std::string objectName, std::string method, std::string text) {
    std::lock_guard lock(g_mutex);
    g_pending.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void NativeMessageQueue::Deliver() {
    std::vector<Message> batch;
    {
        std::lock_guard lock(g_mutex);
        batch.swap(g_pending);
    }
    for (auto& m : batch) {
        GameObject* target = GameObject::Find(m.objectName);
        if (!target) {
            Log::Warning("SendMessage: object {0} not found for {1}", m.objectName, m.method);
            continue;
        }
        target->SendMessage(m.method, MessageValue(std::move(m.text)));
    }
}

void NativeMessageQueue::Clear() {
    std::lock_guard lock(g_mutex);
    g_pending.clear();
}

} // namespace engine
