#pragma once
// A Java runtime that knows the classes a test names and records every request.
//
// `calls` holds the static calls without a result, as they were made. `journal` holds every
// request as one line, in order:
//   "new android.content.Intent()", "android.content.Intent.ACTION_VIEW",
//   "#2 = android.net.Uri.parse(\"market://details?id=x\")", "#3 = #1.setData(#2)", "currentActivity".
// A static field reads as the value set with SetStatic (an error when there is none). Calls with a
// result answer with a new object ("#n = ..."); the current activity is the same object every time.
#include "engine/platform/JavaRuntime.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace zortest {

class RecordingJavaRuntime : public engine::JavaRuntime {
public:
    struct StaticCall {
        std::string className;
        std::string method;
        std::vector<engine::JavaValue> args;
    };

    explicit RecordingJavaRuntime(std::set<std::string> classes = {}) : classes_(std::move(classes)) {}

    bool HasClass(const std::string& className) const override { return classes_.count(className) > 0; }
    void CallStatic(const std::string& className, const std::string& method,
                    const std::vector<engine::JavaValue>& args) override {
        calls.push_back({className, method, args});
        journal.push_back(className + "." + method + Args(args));
    }
    engine::JavaObject NewObject(const std::string& className,
                                 const std::vector<engine::JavaValue>& args) override {
        journal.push_back("new " + className + Args(args));
        return Next();
    }
    engine::JavaValue GetStatic(const std::string& className, const std::string& field) override {
        journal.push_back(className + "." + field);
        auto it = statics_.find(className + "." + field);
        if (it == statics_.end()) {
            throw engine::AndroidJavaException("java.lang.NoSuchFieldError: " + field);
        }
        return it->second;
    }
    engine::JavaValue CallStaticValue(const std::string& className, const std::string& method,
                                      const std::vector<engine::JavaValue>& args) override {
        const engine::JavaObject result = Next();
        journal.push_back(Text(result) + " = " + className + "." + method + Args(args));
        return result;
    }
    engine::JavaValue Call(engine::JavaObject target, const std::string& method,
                           const std::vector<engine::JavaValue>& args) override {
        const engine::JavaObject result = Next();
        journal.push_back(Text(result) + " = " + Text(target) + "." + method + Args(args));
        return result;
    }
    engine::JavaObject CurrentActivity() override {
        journal.push_back("currentActivity");
        if (!activity_) {
            activity_ = Next();
        }
        return activity_;
    }

    void SetStatic(const std::string& className, const std::string& field, engine::JavaValue value) {
        statics_.insert_or_assign(className + "." + field, std::move(value));
    }

    std::vector<StaticCall> calls;
    std::vector<std::string> journal;

private:
    struct ValueText {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(long long i) const { return std::to_string(i); }
        std::string operator()(float f) const { return std::to_string(f); }
        std::string operator()(double d) const { return std::to_string(d); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(engine::JavaObject o) const { return o ? "#" + std::to_string(o.id) : "null"; }
    };
    static std::string Text(const engine::JavaValue& v) { return std::visit(ValueText{}, v); }
    static std::string Args(const std::vector<engine::JavaValue>& args) {
        std::string out = "(";
        for (std::size_t i = 0; i < args.size(); ++i) {
            out += (i > 0 ? ", " : "") + Text(args[i]);
        }
        return out + ")";
    }
    engine::JavaObject Next() { return engine::JavaObject{++lastId_}; }

    std::set<std::string> classes_;
    std::map<std::string, engine::JavaValue> statics_;
    int lastId_ = 0;
    engine::JavaObject activity_;
};

// Installs a runtime for the scope of a test and removes it afterwards.
struct ScopedJavaRuntime {
    explicit ScopedJavaRuntime(std::shared_ptr<engine::JavaRuntime> runtime) {
        engine::JavaRuntime::Install(runtime);
    }
    ~ScopedJavaRuntime() { engine::JavaRuntime::Install(nullptr); }
    ScopedJavaRuntime(const ScopedJavaRuntime&) = delete;
    ScopedJavaRuntime& operator=(const ScopedJavaRuntime&) = delete;
};

} // namespace zortest
