#include "engine/platform/JavaRuntime.h"

#include <mutex>

namespace engine {

namespace {
std::mutex g_mutex;
std::shared_ptr<JavaRuntime> g_runtime;

[[noreturn]] void NoObjects() {
    throw AndroidJavaException("This Java runtime takes static calls only");
}

std::shared_ptr<JavaRuntime> Bind(const std::string& className) {
    auto runtime = JavaRuntime::Current();
    if (!runtime) {
        throw AndroidJavaException("No Java runtime on this platform");
    }
    if (!className.empty() && !runtime->HasClass(className)) {
        throw AndroidJavaException("java.lang.ClassNotFoundException: " + className);
    }
    return runtime;
}
} // namespace

JavaObject JavaRuntime::NewObject(const std::string&, const std::vector<JavaValue>&) {
    NoObjects();
}
JavaValue JavaRuntime::GetStatic(const std::string&, const std::string&) {
    NoObjects();
}
JavaValue JavaRuntime::CallStaticValue(const std::string&, const std::string&,
                                       const std::vector<JavaValue>&) {
    NoObjects();
}
JavaValue JavaRuntime::Call(JavaObject, const std::string&, const std::vector<JavaValue>&) {
    NoObjects();
}
JavaObject JavaRuntime::CurrentActivity() {
    NoObjects();
}

std::shared_ptr<JavaRuntime> JavaRuntime::Current() {
    std::lock_guard lock(g_mutex);
    return g_runtime;
}

void JavaRuntime::Install(std::shared_ptr<JavaRuntime> runtime) {
    std::lock_guard lock(g_mutex);
    g_runtime = std::move(runtime);
}

AndroidJavaClass::AndroidJavaClass(std::string className)
    : className_(std::move(className)), runtime_(Bind(className_)) {}

AndroidJavaObject::AndroidJavaObject(std::string className, const std::vector<JavaValue>& args)
    : runtime_(Bind(className)) {
    handle_ = runtime_->NewObject(className, args);
}

AndroidJavaObject AndroidJavaObject::CurrentActivity() {
    auto runtime = Bind({});
    const JavaObject activity = runtime->CurrentActivity();
    return AndroidJavaObject(activity, std::move(runtime));
}

} // namespace engine
