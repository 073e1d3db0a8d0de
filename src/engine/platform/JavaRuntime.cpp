#include "engine/platform/JavaRuntime.h"

#include <mutex>

namespace engine {

namespace {
std::mutex g_mutex;
std::shared_ptr<JavaRuntime> g_runtime;
} // namespace

std::shared_ptr<JavaRuntime> JavaRuntime::Current() {
    std::lock_guard lock(g_mutex);
    return g_runtime;
}

void JavaRuntime::Install(std::shared_ptr<JavaRuntime> runtime) {
    std::lock_guard lock(g_mutex);
    g_runtime = std::move(runtime);
}

AndroidJavaClass::AndroidJavaClass(std::string className)
    : className_(std::move(className)), runtime_(JavaRuntime::Current()) {
    if (!runtime_) {
        throw AndroidJavaException("No Java runtime on this platform");
    }
    if (!runtime_->HasClass(className_)) {
        throw AndroidJavaException("java.lang.ClassNotFoundException: " + className_);
    }
}

} // namespace engine
