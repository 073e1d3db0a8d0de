#pragma once
// The Java side of an Android player, as the host reaches it: static methods of named classes,
// and text messages the Java side sends to a scene object by method name.
//
// Outbound calls go through the installed runtime. A desktop or WebGL player has none, so
// AndroidJavaClass refuses to bind (AndroidJavaException) and callers drop their calls; tests
// install a recording runtime. Inbound messages go through NativeMessageQueue.
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class AndroidJavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An argument of a static Java call.
using JavaValue = std::variant<bool, int, long long, float, double, std::string>;

class JavaRuntime {
public:
    virtual ~JavaRuntime() = default;

    virtual bool HasClass(const std::string& className) const = 0;
    // A failure inside Java surfaces as AndroidJavaException.
    virtual void CallStatic(const std::string& className, const std::string& method,
                            const std::vector<JavaValue>& args) = 0;

    // The runtime of this player; null when there is no Java VM (desktop, WebGL).
    static std::shared_ptr<JavaRuntime> Current();
    static void Install(std::shared_ptr<JavaRuntime> runtime);
};

// A handle of one Java class, bound at construction.
class AndroidJavaClass {
public:
    // Throws AndroidJavaException when there is no Java runtime or no such class.
    explicit AndroidJavaClass(std::string className);

    const std::string& className() const { return className_; }
    std::string ToString() const { return "AndroidJavaClass(" + className_ + ")"; }

    template <typename... Args> void CallStatic(const std::string& method, Args&&... args) {
        runtime_->CallStatic(className_, method,
                             std::vector<JavaValue>{JavaValue(std::forward<Args>(args))...});
    }

private:
    std::string className_;
    std::shared_ptr<JavaRuntime> runtime_;
};

} // namespace engine
