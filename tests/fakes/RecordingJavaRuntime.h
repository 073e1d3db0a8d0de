#pragma once
// A Java runtime that knows the classes a test names and records every static call.
#include "engine/platform/JavaRuntime.h"

#include <set>
#include <string>
#include <vector>

namespace zortest {

class RecordingJavaRuntime : public engine::JavaRuntime {
public:
    struct Call {
        std::string className;
        std::string method;
        std::vector<engine::JavaValue> args;
    };

    explicit RecordingJavaRuntime(std::set<std::string> classes = {}) : classes_(std::move(classes)) {}

    bool HasClass(const std::string& className) const override { return classes_.count(className) > 0; }
    void CallStatic(const std::string& className, const std::string& method,
                    const std::vector<engine::JavaValue>& args) override {
        calls.push_back({className, method, args});
    }

    std::vector<Call> calls;

private:
    std::set<std::string> classes_;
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
