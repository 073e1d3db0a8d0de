#include "engine/AndroidBridge.h"

#include <fmt/format.h>

namespace engine {

namespace {

class NullAndroidBridge final : public AndroidBridge {
public:
    JavaObject NewObject(std::string_view, std::span<const JavaValue>) override { return {}; }
    JavaValue GetStatic(std::string_view, std::string_view) override { return {}; }
    JavaValue CallStatic(std::string_view, std::string_view, std::span<const JavaValue>) override {
        return {};
    }
    JavaValue Call(JavaObject, std::string_view, std::span<const JavaValue>) override { return {}; }
    JavaObject CurrentActivity() override { return {}; }
};

std::unique_ptr<AndroidBridge>& Installed() {
    static std::unique_ptr<AndroidBridge> bridge = std::make_unique<NullAndroidBridge>();
    return bridge;
}

struct ValueText {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(std::int64_t i) const { return std::to_string(i); }
    std::string operator()(double d) const { return fmt::format("{}", d); }
    std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    std::string operator()(JavaObject o) const { return o ? "#" + std::to_string(o.id) : "null"; }
};

} // namespace

std::string ToString(const JavaValue& value) {
    return std::visit(ValueText{}, value);
}

AndroidBridge& AndroidBridge::Current() {
    return *Installed();
}

void AndroidBridge::Install(std::unique_ptr<AndroidBridge> bridge) {
    Installed() = bridge ? std::move(bridge) : std::make_unique<NullAndroidBridge>();
}

} // namespace engine
