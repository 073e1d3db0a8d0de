#pragma once
// The Java side of an Android player, as the host reaches it: static methods and fields of named
// classes, Java objects made and called through handles, the activity the game runs in, and text
// messages the Java side sends to a scene object by method name.
//
// Outbound calls go through the installed runtime. A desktop or WebGL player has none, so
// AndroidJavaClass and AndroidJavaObject refuse to bind (AndroidJavaException) and callers drop
// their calls; tests install a recording runtime. Inbound messages go through NativeMessageQueue.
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

// A Java object the runtime holds for the host; id 0 is Java's null.
struct JavaObject {
    int id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const JavaObject&, const JavaObject&) = default;
};

// An argument or a result of a Java call.
using JavaValue = std::variant<bool, int, long long, float, double, std::string, JavaObject>;

class JavaRuntime {
public:
    virtual ~JavaRuntime() = default;

    virtual bool HasClass(const std::string& className) const = 0;
    // A failure inside Java surfaces as AndroidJavaException.
    virtual void CallStatic(const std::string& className, const std::string& method,
                            const std::vector<JavaValue>& args) = 0;

    // Objects, static fields and calls with a result. A runtime that takes static calls only
    // keeps these defaults, which throw AndroidJavaException.
    virtual JavaObject NewObject(const std::string& className, const std::vector<JavaValue>& args);
    virtual JavaValue GetStatic(const std::string& className, const std::string& field);
    virtual JavaValue CallStaticValue(const std::string& className, const std::string& method,
                                      const std::vector<JavaValue>& args);
    virtual JavaValue Call(JavaObject target, const std::string& method, const std::vector<JavaValue>& args);
    // The activity the game runs in.
    virtual JavaObject CurrentActivity();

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
    template <typename... Args> JavaValue CallStaticValue(const std::string& method, Args&&... args) {
        return runtime_->CallStaticValue(className_, method,
                                         std::vector<JavaValue>{JavaValue(std::forward<Args>(args))...});
    }
    JavaValue GetStatic(const std::string& field) { return runtime_->GetStatic(className_, field); }

private:
    std::string className_;
    std::shared_ptr<JavaRuntime> runtime_;
};

// A Java object made through the runtime (or handed out by it), called by method name.
class AndroidJavaObject {
public:
    // `new className(args...)`. Throws AndroidJavaException when there is no Java runtime or no
    // such class.
    explicit AndroidJavaObject(std::string className, const std::vector<JavaValue>& args = {});
    // The activity the game runs in; throws AndroidJavaException without a Java runtime.
    static AndroidJavaObject CurrentActivity();

    JavaObject handle() const { return handle_; }
    template <typename... Args> JavaValue Call(const std::string& method, Args&&... args) {
        return runtime_->Call(handle_, method,
                              std::vector<JavaValue>{JavaValue(std::forward<Args>(args))...});
    }

private:
    AndroidJavaObject(JavaObject handle, std::shared_ptr<JavaRuntime> runtime)
        : handle_(handle), runtime_(std::move(runtime)) {}
    JavaObject handle_;
    std::shared_ptr<JavaRuntime> runtime_;
};

} // namespace engine
