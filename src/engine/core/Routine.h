#pragma once
// Routines: work spread over frames, written as C++20 coroutines.
//
//   Routine CoLoad() {
//       co_await NextFrame{};            // resume next frame
//       co_await WaitForSeconds{0.5f};   // on the engine clock (scaled time)
//       co_await request;                // an AsyncOperation, until it is done
//       co_await CoChild();              // a nested routine; resumes in the frame the child ends
//       co_await WaitUntil{[&] { return ready; }};
//   }
//   Coroutine c = behaviour->StartCoroutine(CoLoad());   // the first step runs here
//
// A started routine is resumed once per frame (after Update) while what it waits for is ready.
// A routine that throws logs the exception and ends; a routine waiting on it resumes.
// Stopping a routine (or destroying or deactivating its owner) destroys it with its children; from
// the moment its owner is destroyed (Destroy, pending until the end of the frame) it is not resumed.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Behaviour;
class Routine;

namespace detail {

struct RoutineRun;

struct RoutinePromise {
    RoutineRun* run = nullptr;            // the started routine this frame belongs to
    std::coroutine_handle<> continuation; // the parent waiting on this routine
    bool failed = false;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
};

// Suspends the routine until `ready` is true; the scheduler polls it once per frame.
void WaitOn(std::coroutine_handle<RoutinePromise> h, std::function<bool()> ready);

} // namespace detail

class Routine {
public:
    using promise_type = detail::RoutinePromise;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

// A started routine, as StartCoroutine returns it: it can be stopped and waited on.
class Coroutine {
public:
    Coroutine() = default;
    bool done() const;
    bool await_ready() const noexcept { return done(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
    explicit operator bool() const { return static_cast<bool>(run_.lock()); }

private:
    friend class RoutineScheduler;
    explicit Coroutine(std::weak_ptr<detail::RoutineRun> run) : run_(std::move(run)) {}
    std::weak_ptr<detail::RoutineRun> run_;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::WaitOn(h, [] { return true; });
    }
    void await_resume() const noexcept {}
};

// Waits on the engine clock (scaled time).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits on unscaled time.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) const { detail::WaitOn(h, predicate); }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate(); }
    void await_suspend(Routine::Handle h) const {
        detail::WaitOn(h, [p = predicate] { return !p(); });
    }
    void await_resume() const noexcept {}
};

// A wait object of its own kind, polled once per frame until keepWaiting() turns false.
class CustomYield {
public:
    virtual ~CustomYield() = default;
    virtual bool keepWaiting() = 0;
};

// Work that finishes on its own (web requests, loads); routines can wait for it.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const = 0;
    virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

// co_await on a custom wait object or an async operation held by reference or shared pointer.
template <typename W>
requires std::is_base_of_v<CustomYield, W> || std::is_base_of_v<AsyncOperation, W>
struct WaitFor {
    W& object;
    bool await_ready() const { return Ready(); }
    void await_suspend(Routine::Handle h) const {
        detail::WaitOn(h, [this] { return Ready(); });
    }
    void await_resume() const noexcept {}
    bool Ready() const {
        if constexpr (std::is_base_of_v<CustomYield, W>) {
            return !object.keepWaiting();
        } else {
            return object.isDone();
        }
    }
};

template <typename W>
requires std::is_base_of_v<CustomYield, W> || std::is_base_of_v<AsyncOperation, W> WaitFor<W>
operator co_await(W& object) {
    return WaitFor<W>{object};
}

template <typename W>
requires std::is_base_of_v<CustomYield, W> || std::is_base_of_v<AsyncOperation, W>
auto operator co_await(const std::shared_ptr<W>& object) {
    struct Awaiter {
        std::shared_ptr<W> keep;
        WaitFor<W> wait;
        bool await_ready() const { return wait.await_ready(); }
        void await_suspend(Routine::Handle h) const {
            detail::WaitOn(h, [k = keep] { return WaitFor<W>{*k}.Ready(); });
        }
        void await_resume() const noexcept {}
    };
    return Awaiter{object, WaitFor<W>{*object}};
}

// Runs the started routines; the frame loop polls it once per frame.
class RoutineScheduler {
public:
    // Starts `routine` for `owner` (may be null): the first step runs before this returns.
    static Coroutine Start(Behaviour* owner, Routine routine);
    static void Stop(const Coroutine& coroutine);
    static void StopAll(const Behaviour* owner);
    // Resumes every routine whose wait is over.
    static void Poll();
    static std::size_t RunningCount();
    // Destroys every routine (engine shut-down and tests).
    static void Clear();
};

} // namespace engine
