#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {

// What a suspended routine (or a detached await) waits for; checked once per frame by the
// scheduler, never in the frame in which the wait began.
struct WaitSpec {
    enum class Kind { None, NextFrame, Seconds, Until, Routine, External };
    Kind kind = Kind::None;
    int64_t sinceFrame = 0;
    float remaining = 0;
    std::function<bool()> until;
    std::shared_ptr<struct RoutineState> other;
};

struct RoutineState {
    bool done = false;
    std::exception_ptr failure;  // what the routine threw, when that ended it
};

}  // namespace detail

// A stepwise routine: a coroutine owned by a component, resumed by the scheduler frame by frame.
// Start it with Component::StartRoutine; its first step runs inside that call.
class Routine {
  public:
    struct promise_type {
        std::shared_ptr<detail::RoutineState> state = std::make_shared<detail::RoutineState>();
        detail::WaitSpec wait;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            state->done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : mHandle(h) {}
    Routine(Routine&& o) noexcept : mHandle(std::exchange(o.mHandle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            mHandle = std::exchange(o.mHandle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    std::coroutine_handle<promise_type> Release() { return std::exchange(mHandle, {}); }

  private:
    void Reset() {
        if (mHandle) mHandle.destroy();
        mHandle = {};
    }
    std::coroutine_handle<promise_type> mHandle;
};

// Weak view of a started routine: tells whether it has ended and can be awaited by another.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> s) : mState(std::move(s)) {}
    bool IsDone() const { return !mState || mState->done; }
    // What the routine threw, when that ended it (it is logged as well); null otherwise.
    std::exception_ptr Failure() const { return mState ? mState->failure : nullptr; }
    const std::shared_ptr<detail::RoutineState>& State() const { return mState; }

    bool await_ready() const noexcept { return IsDone(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}

  private:
    std::shared_ptr<detail::RoutineState> mState;
};

namespace detail {
// Registers a wait for a coroutine that is not a routine (a Task awaiting frames or seconds).
void ScheduleDetached(std::coroutine_handle<> h, WaitSpec condition);
int64_t CurrentFrame();

template <typename Derived>
struct WaitAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        h.promise().wait = static_cast<Derived*>(this)->Spec();
    }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) {
        ScheduleDetached(h, static_cast<Derived*>(this)->Spec());
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the next frame.
struct NextFrame : detail::WaitAwaiter<NextFrame> {
    detail::WaitSpec Spec() const {
        return {detail::WaitSpec::Kind::NextFrame, detail::CurrentFrame(), 0, nullptr, nullptr};
    }
};

// Resumes once this many seconds of scaled frame time have passed (at a frame boundary).
struct WaitSeconds : detail::WaitAwaiter<WaitSeconds> {
    explicit WaitSeconds(float s) : seconds(s) {}
    float seconds;
    detail::WaitSpec Spec() const {
        return {detail::WaitSpec::Kind::Seconds, detail::CurrentFrame(), seconds, nullptr, nullptr};
    }
};

// Resumes in the first later frame in which the condition holds. Build it as a named variable
// and then co_await it: g++ 12 destroys a lambda made inside a co_await expression twice.
struct WaitUntil : detail::WaitAwaiter<WaitUntil> {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    detail::WaitSpec Spec() const {
        return {detail::WaitSpec::Kind::Until, detail::CurrentFrame(), 0, condition, nullptr};
    }
};

}  // namespace engine
