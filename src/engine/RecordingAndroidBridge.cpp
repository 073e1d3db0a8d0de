#include "engine/RecordingAndroidBridge.h"

namespace engine {

namespace {

std::string Args(std::span<const JavaValue> args) {
    std::string out = "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) {
            out += ", ";
        }
        out += ToString(args[i]);
    }
    return out + ")";
}

std::string Key(std::string_view className, std::string_view field) {
    return std::string(className) + "." + std::string(field);
}

} // namespace

JavaObject RecordingAndroidBridge::NewObject(std::string_view className, std::span<const JavaValue> args) {
    calls_.push_back("new " + std::string(className) + Args(args));
    return Next();
}

JavaValue RecordingAndroidBridge::GetStatic(std::string_view className, std::string_view field) {
    std::string key = Key(className, field);
    calls_.push_back(key);
    auto it = statics_.find(key);
    return it == statics_.end() ? JavaValue{} : it->second;
}

JavaValue RecordingAndroidBridge::CallStatic(std::string_view className, std::string_view method,
                                             std::span<const JavaValue> args) {
    const JavaObject result = Next();
    calls_.push_back(ToString(result) + " = " + Key(className, method) + Args(args));
    return result;
}

JavaValue RecordingAndroidBridge::Call(JavaObject target, std::string_view method,
                                       std::span<const JavaValue> args) {
    const JavaObject result = Next();
    calls_.push_back(ToString(result) + " = " + ToString(target) + "." + std::string(method) + Args(args));
    return result;
}

JavaObject RecordingAndroidBridge::CurrentActivity() {
    calls_.push_back("currentActivity");
    if (!activity_) {
        activity_ = Next();
    }
    return activity_;
}

void RecordingAndroidBridge::SetStatic(std::string_view className, std::string_view field, JavaValue value) {
    statics_.insert_or_assign(Key(className, field), std::move(value));
}

} // namespace engine
