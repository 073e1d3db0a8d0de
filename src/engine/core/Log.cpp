#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <typeinfo>

namespace engine {

std::string_view EnumName(LogType type) {
    switch (type) {
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Warning:
        return "Warning";
    case LogType::Log:
        return "Log";
    case LogType::Exception:
        return "Exception";
    }
    return "Unknown";
}

namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogCapture*> captures;
    std::vector<std::pair<int, LogListener>> listeners;
    int nextListenerId = 1;
    std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<LogType> filter{LogType::Log};
    std::atomic<bool> echo{true};
};

// Never destroyed: objects with static lifetime log and unhook themselves while the process ends.
LogState& State() {
    static LogState* state = new LogState;
    return *state;
}

thread_local bool t_dispatching = false;

bool Passes(LogType type, LogType filter) {
    return type == LogType::Exception || static_cast<int>(type) <= static_cast<int>(filter);
}

} // namespace

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    LogState& s = State();
    if (!Passes(type, s.filter.load(std::memory_order_relaxed))) {
        return;
    }
    LogLine line{type, std::string(message), std::string(stackTrace), OnMainThread()};
    std::vector<LogListener> listeners;
    {
        std::lock_guard lock(s.mutex);
        for (LogCapture* c : s.captures) {
            c->Add(line);
        }
        if (line.mainThread && !t_dispatching) {
            listeners.reserve(s.listeners.size());
            for (auto& [id, l] : s.listeners) {
                listeners.push_back(l);
            }
        }
    }
    if (s.echo.load(std::memory_order_relaxed)) {
        std::string text = fmt::format("[{}] {}\n", EnumName(type), line.message);
        if (!line.stackTrace.empty()) {
            text += line.stackTrace;
            if (text.back() != '\n') {
                text += '\n';
            }
        }
        std::fwrite(text.data(), 1, text.size(), stderr);
    }
    if (listeners.empty()) {
        return;
    }
    t_dispatching = true;
    for (auto& l : listeners) {
        try {
            l(line.message, line.stackTrace, type);
        } catch (...) {
            // A failing listener must not take the log down; its failure is only printed.
            if (s.echo.load(std::memory_order_relaxed)) {
                std::fputs("[Exception] log listener failed\n", stderr);
            }
        }
    }
    t_dispatching = false;
}

void Log::Exception(const std::exception& e, std::string_view stackTrace) {
    Write(LogType::Exception, fmt::format("Exception: {}", e.what()), stackTrace);
}

void Log::Exception(std::string_view message, std::string_view stackTrace) {
    Write(LogType::Exception, message, stackTrace);
}

void Log::CurrentException(std::string_view where) {
    std::string prefix = where.empty() ? std::string() : fmt::format("{}: ", where);
    try {
        throw;
    } catch (const std::exception& e) {
        Write(LogType::Exception, fmt::format("{}Exception: {}", prefix, e.what()));
    } catch (...) {
        Write(LogType::Exception, fmt::format("{}Exception: unknown", prefix));
    }
}

void Log::SetFilter(LogType filter) {
    State().filter.store(filter);
}
LogType Log::Filter() {
    return State().filter.load();
}

void Log::BindMainThread() {
    std::lock_guard lock(State().mutex);
    State().mainThread = std::this_thread::get_id();
}

bool Log::OnMainThread() {
    // Read without the lock: it is written once per engine start, before any other thread logs.
    return std::this_thread::get_id() == State().mainThread;
}

int Log::AddListener(LogListener listener) {
    std::lock_guard lock(State().mutex);
    int id = State().nextListenerId++;
    State().listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    std::lock_guard lock(State().mutex);
    auto& l = State().listeners;
    l.erase(std::remove_if(l.begin(), l.end(), [id](auto& p) { return p.first == id; }), l.end());
}

void Log::SetEcho(bool echo) {
    State().echo.store(echo);
}

LogCapture::LogCapture() {
    std::lock_guard lock(State().mutex);
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(State().mutex);
    auto& c = State().captures;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

void LogCapture::Add(const LogLine& line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> LogCapture::Messages(LogType type) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& l : lines_) {
        if (l.type == type) {
            out.push_back(l.message);
        }
    }
    return out;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](auto& l) { return l.message.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogType type, std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](auto& l) { return l.type == type && l.message.find(text) != std::string::npos; });
}

std::size_t LogCapture::Count(LogType type) const {
    std::lock_guard lock(mutex_);
    return std::count_if(lines_.begin(), lines_.end(), [&](auto& l) { return l.type == type; });
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

} // namespace engine
