#pragma once
#include <coroutine>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Routine.h"

namespace engine {

namespace detail {

struct Unit {};

template <typename T>
using Stored = std::conditional_t<std::is_void_v<T>, Unit, T>;

// Shared by a task, its completion sources and its awaiter. When the last source goes away
// without a result, the awaiting coroutine can never resume and is destroyed instead of leaked.
template <typename T>
struct TaskState {
    std::optional<Stored<T>> value;
    std::coroutine_handle<> continuation;
    bool continuationIsRoutine = false;
    int sources = 0;

    void Complete(Stored<T> v) {
        if (value) return;
        value.emplace(std::move(v));
        if (auto c = std::exchange(continuation, {})) c.resume();
    }
    void DropSource() {
        if (--sources > 0 || value) return;
        // A routine's frame belongs to the scheduler, which ends it with its owner.
        if (continuationIsRoutine) return;
        if (auto c = std::exchange(continuation, {})) c.destroy();
    }
};

}  // namespace detail

template <typename T>
class Task;

// The producing side of a task. Copies share one result; the first SetResult wins.
template <typename T = void>
class Completion {
public:
    Completion() : mState(std::make_shared<detail::TaskState<T>>()) { ++mState->sources; }
    Completion(const Completion& o) : mState(o.mState) { ++mState->sources; }
    Completion(Completion&& o) noexcept : mState(o.mState) { ++mState->sources; }
    Completion& operator=(Completion o) {
        std::swap(mState, o.mState);
        return *this;
    }
    ~Completion() { mState->DropSource(); }

    template <typename U = T>
        requires(!std::is_void_v<U>)
    void SetResult(U value) {
        auto keep = mState;
        keep->Complete(std::move(value));
    }
    template <typename U = T>
        requires std::is_void_v<U>
    void SetResult() {
        auto keep = mState;
        keep->Complete(detail::Unit{});
    }
    bool IsCompleted() const { return mState->value.has_value(); }
    Task<T> GetTask() const;

private:
    std::shared_ptr<detail::TaskState<T>> mState;
};

namespace detail {
template <typename T>
struct TaskPromiseBase {
    Completion<T> source;
    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception();
    // The frame frees itself at the end; the result is delivered after that.
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            auto result = std::move(h.promise().result);
            Completion<T> keep = h.promise().source;
            h.destroy();
            if (result) {
                if constexpr (std::is_void_v<T>) keep.SetResult();
                else keep.SetResult(std::move(*result));
            }
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
};
void LogTaskException();
template <typename T>
void TaskPromiseBase<T>::unhandled_exception() {
    LogTaskException();
}
}  // namespace detail

// An eager awaitable result: a coroutine returning Task<T> runs until its first wait inside the
// call. Awaiting a finished task continues at once; one awaiter per task.
template <typename T = void>
class Task {
public:
    struct promise_type : detail::TaskPromiseBase<T> {
        std::optional<detail::Stored<T>> result;
        Task get_return_object() { return this->source.GetTask(); }
        template <typename U>
        void return_value(U&& v)
            requires(!std::is_void_v<T>)
        {
            result.emplace(std::forward<U>(v));
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> s) : mState(std::move(s)) {}
    bool IsCompleted() const { return mState && mState->value.has_value(); }
    // The result of a finished task.
    const detail::Stored<T>& Result() const { return *mState->value; }

    struct Awaiter {
        std::shared_ptr<detail::TaskState<T>> state;
        std::coroutine_handle<> waiting;
        bool await_ready() const noexcept { return state->value.has_value(); }
        void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
            h.promise().wait = {detail::WaitSpec::Kind::External, detail::CurrentFrame(), 0, nullptr, nullptr};
            state->continuationIsRoutine = true;
            Attach(h);
        }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> h) {
            Attach(h);
        }
        void Attach(std::coroutine_handle<> h) {
            waiting = h;
            state->continuation = h;
        }
        detail::Stored<T> await_resume() {
            waiting = {};
            return *state->value;
        }
        ~Awaiter() {
            if (waiting && state->continuation == waiting) state->continuation = {};
        }
    };
    Awaiter operator co_await() const { return Awaiter{mState, {}}; }

private:
    std::shared_ptr<detail::TaskState<T>> mState;
};

// Task<void> returns through return_void.
template <>
struct Task<void>::promise_type : detail::TaskPromiseBase<void> {
    std::optional<detail::Unit> result;
    Task get_return_object() { return source.GetTask(); }
    void return_void() { result.emplace(); }
};

template <typename T>
Task<T> Completion<T>::GetTask() const {
    return Task<T>(mState);
}

// A task that is already finished.
template <typename T>
Task<T> CompletedTask(T value) {
    Completion<T> c;
    c.SetResult(std::move(value));
    return c.GetTask();
}
inline Task<void> CompletedTask() {
    Completion<void> c;
    c.SetResult();
    return c.GetTask();
}

}  // namespace engine
