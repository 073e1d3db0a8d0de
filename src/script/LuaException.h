#pragma once
// The two failures the script runtime reports to host code.
//
// LuaScriptException: a script raised an error (or a chunk failed to load) inside a protected
// call made by the host. It carries the script's message and the stack traceback taken where the
// error was raised; what() is both, message first.
//
// LuaArgumentException: a value on the Lua stack does not have the kind the host asked for (an
// argument of a host function, or a result of a script callback). Inside a host function it
// becomes a Lua error in the calling script.
#include <stdexcept>
#include <string>

namespace script {

class LuaScriptException : public std::runtime_error {
public:
    LuaScriptException(std::string message, std::string traceback)
        : std::runtime_error(traceback.empty() ? message : message + "\n" + traceback),
          message_(std::move(message)), traceback_(std::move(traceback)) {}

    const std::string& message() const { return message_; }
    const std::string& traceback() const { return traceback_; }

private:
    std::string message_;
    std::string traceback_;
};

class LuaArgumentException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace script
