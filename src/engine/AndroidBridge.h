#pragma once
// The host's way into the Android Java world: make Java objects, read static fields, call static
// and instance methods, and reach the current activity.
//
// The bridge in use is process-wide (Current()). It is the null bridge unless one is installed:
// on the desktop every call does nothing and answers null. Tests install a
// RecordingAndroidBridge and read back what the host asked for.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A Java object held by the bridge; id 0 is null.
struct JavaObject {
    int id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const JavaObject&, const JavaObject&) = default;
};

using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, double, std::string, JavaObject>;

// "null", "true", 42, 1.5, "\"text\"" or "#3" (an object).
std::string ToString(const JavaValue& value);

class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;

    // `new className(args...)`.
    virtual JavaObject NewObject(std::string_view className, std::span<const JavaValue> args) = 0;
    virtual JavaValue GetStatic(std::string_view className, std::string_view field) = 0;
    virtual JavaValue CallStatic(std::string_view className, std::string_view method,
                                 std::span<const JavaValue> args) = 0;
    virtual JavaValue Call(JavaObject target, std::string_view method, std::span<const JavaValue> args) = 0;
    // The activity the game runs in.
    virtual JavaObject CurrentActivity() = 0;

    static AndroidBridge& Current();
    // Installs a bridge; null puts the null bridge back.
    static void Install(std::unique_ptr<AndroidBridge> bridge);
};

} // namespace engine
