#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

class Component;

namespace detail {
struct RoutineRecord;
RoutineRecord* CurrentRoutineRecord();
void WaitFramesIn(RoutineRecord* record, std::coroutine_handle<> leaf, int frames);
void WaitScaledIn(RoutineRecord* record, std::coroutine_handle<> leaf, double seconds);
void WaitRealIn(RoutineRecord* record, std::coroutine_handle<> leaf, double seconds);
void WaitPollIn(RoutineRecord* record, std::coroutine_handle<> leaf, std::function<bool()> keepWaiting);
}  // namespace detail

namespace detail {
template <typename R>
struct ChildAwaiter;
}  // namespace detail

// Anything a routine can wait on by polling once per frame.
// (keepWaiting() or KeepWaiting()).
template <typename T>
concept YieldInstruction = requires(const T& value) {
    { value.keepWaiting() } -> std::convertible_to<bool>;
} || requires(const T& value) {
    { value.KeepWaiting() } -> std::convertible_to<bool>;
};

namespace detail {
template <typename T>
bool KeepWaiting(const T& value) {
    if constexpr (requires { value.keepWaiting(); })
        return value.keepWaiting();
    else
        return value.KeepWaiting();
}
}  // namespace detail

// A routine: a coroutine run by the frame loop, started on a component. It may
//   co_await NextFrame(), WaitFrames(n), WaitSeconds(s) (scaled time), WaitRealSeconds(s),
//   WaitUntil(predicate), WaitWhile(predicate), another Routine (runs it to its end), or any
//   object with keepWaiting() (by value, reference, pointer or shared_ptr).
//   g++ 12 destroys a capturing lambda made inside a co_await expression twice: build a
//   predicate wait that captures by value in its own statement, then co_await it.
// A routine does nothing until started; it is destroyed without resuming when stopped or
// when its owner is destroyed or deactivated.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    template <typename Instruction>
    struct PollAwaiter {
        Instruction instruction;
        bool KeepWaiting() const {
            if constexpr (YieldInstruction<std::remove_cvref_t<Instruction>>)
                return detail::KeepWaiting(instruction);
            else
                return instruction && detail::KeepWaiting(*instruction);
        }
        bool await_ready() const { return !KeepWaiting(); }
        void await_suspend(std::coroutine_handle<> h) {
            detail::WaitPollIn(detail::CurrentRoutineRecord(), h, [this] { return KeepWaiting(); });
        }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;  // the routine waiting for this one, if any
        detail::RoutineRecord* record = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        template <typename T>
        decltype(auto) await_transform(T&& value) {
            using D = std::remove_cvref_t<T>;
            if constexpr (std::is_same_v<D, Routine>) {
                return detail::ChildAwaiter<D>{std::move(value)};
            } else if constexpr (YieldInstruction<D>) {
                if constexpr (std::is_lvalue_reference_v<T>)
                    return PollAwaiter<const D*>{&value};
                else
                    return PollAwaiter<D>{std::move(value)};
            } else if constexpr (std::is_pointer_v<D> || requires { typename D::element_type; }) {
                if constexpr (YieldInstruction<std::remove_cvref_t<decltype(*value)>>)
                    return PollAwaiter<D>{value};
                else
                    return std::forward<T>(value);
            } else {
                return std::forward<T>(value);
            }
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool IsValid() const { return static_cast<bool>(handle); }
    // Gives up ownership of the coroutine (the scheduler takes it).
    Handle Release() { return std::exchange(handle, {}); }

private:
    template <typename R>
    friend struct detail::ChildAwaiter;
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

namespace detail {
// Runs a child routine inside its parent: the parent resumes when the child ends.
template <typename R>
struct ChildAwaiter {
    R child;
    bool await_ready() const noexcept { return !child.handle || child.handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) {
        child.handle.promise().continuation = parent;
        child.handle.promise().record = CurrentRoutineRecord();
        return child.handle;
    }
    void await_resume() {
        if (child.handle && child.handle.promise().error) std::rethrow_exception(child.handle.promise().error);
    }
};
}  // namespace detail

// What a routine can wait on. Each has a constructor so that WaitSeconds(delay) builds with
// every compiler, not only those with C++20's parenthesised aggregate initialisation.
struct WaitFrames {
    constexpr explicit WaitFrames(int frames = 1) : frames(frames) {}
    int frames;
    bool await_ready() const noexcept { return frames <= 0; }
    void await_suspend(std::coroutine_handle<> h) const { detail::WaitFramesIn(detail::CurrentRoutineRecord(), h, frames); }
    void await_resume() const noexcept {}
};
inline WaitFrames NextFrame() { return WaitFrames{1}; }

// Waits for scaled game time (Time::DeltaTime), so a time scale of 0 holds it.
struct WaitSeconds {
    // A constructor rather than an aggregate: clang 14 has no parenthesised aggregate init.
    constexpr explicit WaitSeconds(double seconds = 0) : seconds(seconds) {}
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::WaitScaledIn(detail::CurrentRoutineRecord(), h, seconds); }
    void await_resume() const noexcept {}
};

// Waits for real time, whatever the time scale.
struct WaitRealSeconds {
    constexpr explicit WaitRealSeconds(double seconds = 0) : seconds(seconds) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::WaitRealIn(detail::CurrentRoutineRecord(), h, seconds); }
    void await_resume() const noexcept {}
};

// Resumes once the predicate is true (checked at once, then once per frame).
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    bool keepWaiting() const { return !predicate(); }

private:
    std::function<bool()> predicate;
};

// Resumes once the predicate is false.
class WaitWhile {
public:
    explicit WaitWhile(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    bool keepWaiting() const { return predicate(); }

private:
    std::function<bool()> predicate;
};

// The engine's base for custom waits: override keepWaiting().
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool keepWaiting() const = 0;
};

// Identifies a started routine; empty when the routine could not start.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// The scheduler of all running routines, driven by the frame loop.
class Routines {
public:
    // Runs the routine at once up to its first wait. `owner` may be empty for a routine that
    // belongs to no object.
    static RoutineHandle Start(Component* owner, Routine routine);
    static void Stop(RoutineHandle handle);
    static void StopAll(const Component* owner);
    static bool IsRunning(RoutineHandle handle);
    static std::size_t Count();
    // Resumes every routine whose wait is over (once per frame).
    static void Tick();
    // Stops everything (tests, shutdown).
    static void Clear();
};

}  // namespace Engine
