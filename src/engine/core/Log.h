#pragma once
// The engine log: one stream of lines with a type, written from any thread.
//
// - Every line goes to the sinks (stderr by default, captures in tests) whatever thread wrote it.
// - The log-message event (AddListener) is raised only for lines written on the main thread, and
//   never re-entered: a line logged by a listener reaches the sinks but raises no second event.
// - The filter hides lines less severe than the filter type from the sinks and the event;
//   exceptions always pass.
#include "engine/core/Format.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Severity order as the engine numbers it: smaller is more severe.
enum class LogType : std::uint8_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
std::string_view EnumName(LogType type);

struct LogLine {
    LogType type;
    std::string message;
    std::string stackTrace;
    bool mainThread;
};

using LogListener =
    std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

class Log {
public:
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    template <typename... Args> static void Info(std::string_view text, Args&&... args) {
        Write(LogType::Log, Format(text, std::forward<Args>(args)...));
    }
    template <typename... Args> static void Warning(std::string_view text, Args&&... args) {
        Write(LogType::Warning, Format(text, std::forward<Args>(args)...));
    }
    template <typename... Args> static void Error(std::string_view text, Args&&... args) {
        Write(LogType::Error, Format(text, std::forward<Args>(args)...));
    }
    template <typename... Args> static void Assert(std::string_view text, Args&&... args) {
        Write(LogType::Assert, Format(text, std::forward<Args>(args)...));
    }
    // An exception line: the message is "<kind>: <what>", the stack text is given separately.
    static void Exception(const std::exception& e, std::string_view stackTrace = {});
    static void Exception(std::string_view message, std::string_view stackTrace = {});
    // Logs the exception in flight (call from a catch block).
    static void CurrentException(std::string_view where = {});

    // Lines less severe than `filter` are dropped (Exception always passes).
    static void SetFilter(LogType filter);
    static LogType Filter();

    // The thread on which the log-message event is raised.
    static void BindMainThread();
    static bool OnMainThread();

    // Listeners of the log-message event; the returned id removes one.
    static int AddListener(LogListener listener);
    static void RemoveListener(int id);

    // Printing to stderr; off in tests that capture.
    static void SetEcho(bool echo);
};

// Collects every line written while it lives (from any thread). Tests use it to check texts.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<std::string> Messages(LogType type) const;
    bool Contains(std::string_view text) const;
    bool Contains(LogType type, std::string_view text) const;
    std::size_t Count(LogType type) const;
    void Clear();

private:
    friend class Log;
    void Add(const LogLine& line);
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
};

} // namespace engine
