#pragma once
// A routine: a C++20 coroutine that waits across frames.
//   Routine Blink(Image& image) { while (true) { co_await WaitSeconds(0.5f); ... } }
//   runtime.Service<RoutineScheduler>().Start(component, Blink(image));
// It runs at once up to its first wait, then continues from the scheduler after the frame's
// updates. A routine may co_await another routine, which then runs to its end first. Waits
// set in one frame are first checked in the next one, so WaitSeconds(0) and NextFrame() both
// wait exactly one frame.
#include <coroutine>
#include <functional>
#include <utility>

namespace Engine
{

class Routine
{
public:
    struct promise_type;
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    enum class WaitKind
    {
        None,
        Seconds,
        RealtimeSeconds,
        NextFrame,
        Until,
        While,
        Child
    };

    struct promise_type
    {
        WaitKind wait = WaitKind::None;
        float remaining = 0.0f;
        long long waitFrame = -1;
        std::function<bool()> predicate;
        CoroutineHandle child;

        ~promise_type()
        {
            if (child)
                child.destroy();
        }
        Routine get_return_object() { return Routine(CoroutineHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Logged; the routine ends there (its parent, if any, goes on).
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(CoroutineHandle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    // Hands the coroutine frame over (to the scheduler or a parent routine).
    CoroutineHandle Release() { return std::exchange(_handle, {}); }

    // Awaiting a routine runs it to its end before the awaiting one goes on.
    struct ChildAwaiter
    {
        CoroutineHandle child;
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(CoroutineHandle parent) noexcept
        {
            parent.promise().wait = WaitKind::Child;
            parent.promise().child = child;
            return child;
        }
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    void Reset()
    {
        if (_handle)
            _handle.destroy();
        _handle = {};
    }
    CoroutineHandle _handle;
};

// The waits. Each is a small awaitable that records what the scheduler must wait for.
struct RoutineWait
{
    Routine::WaitKind kind;
    float seconds = 0.0f;
    std::function<bool()> predicate;

    bool await_ready() const
    {
        // WaitUntil/WaitWhile whose condition already holds do not wait at all.
        if (kind == Routine::WaitKind::Until)
            return !predicate || predicate();
        if (kind == Routine::WaitKind::While)
            return !predicate || !predicate();
        return false;
    }
    void await_suspend(Routine::CoroutineHandle handle)
    {
        auto& promise = handle.promise();
        promise.wait = kind;
        promise.remaining = seconds;
        promise.predicate = predicate;
    }
    void await_resume() const noexcept {}
};

// Game time (scaled by the time scale).
inline RoutineWait WaitSeconds(float seconds)
{
    return {Routine::WaitKind::Seconds, seconds, nullptr};
}
inline RoutineWait WaitSecondsRealtime(float seconds)
{
    return {Routine::WaitKind::RealtimeSeconds, seconds, nullptr};
}
inline RoutineWait NextFrame()
{
    return {Routine::WaitKind::NextFrame, 0.0f, nullptr};
}
// Checked at once, then once per frame.
inline RoutineWait WaitUntil(std::function<bool()> condition)
{
    return {Routine::WaitKind::Until, 0.0f, std::move(condition)};
}
inline RoutineWait WaitWhile(std::function<bool()> condition)
{
    return {Routine::WaitKind::While, 0.0f, std::move(condition)};
}

} // namespace Engine
