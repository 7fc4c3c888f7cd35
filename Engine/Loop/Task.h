#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

namespace varnel {
namespace detail {

/// What a suspended routine is waiting for.
struct Wait {
    enum class Moment { Routines, EndOfFrame, PhysicsStep };

    Moment moment = Moment::Routines;
    std::int64_t afterFrame = -1;
    double gameTime = 0;
    double realTime = 0;
    bool (*condition)(void* context) = nullptr;
    void* context = nullptr;
};

struct TaskPromiseBase;

/// A routine with the tasks it is awaiting, innermost last.
struct TaskStack {
    TaskPromiseBase* innermost = nullptr;
    Wait wait;
};

struct TaskPromiseBase {
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    std::coroutine_handle<> coroutine;
    TaskStack* stack = nullptr;
    TaskPromiseBase* awaiter = nullptr;
    std::exception_ptr failure;
};

template <class T>
struct TaskResult : TaskPromiseBase {
    void return_value(T value) { result = std::move(value); }
    T Take() { return std::move(*result); }
    std::optional<T> result;
};

template <>
struct TaskResult<void> : TaskPromiseBase {
    void return_void() {}
    void Take() {}
};

} // namespace detail

/// Work spread over frames. It does nothing until it is started (see Routines.h) or awaited by another task, which
/// then gets its result or its exception. Take parameters by value, and keep no reference to another object across
/// a wait. g++ 12 destroys temporaries of a co_await expression twice when they are lambdas or aggregates: give
/// those, or the task, a name first.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskResult<T> {
        Task get_return_object() {
            this->coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    Task(Task&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(_promise, other._promise);
        return *this;
    }
    ~Task() {
        if (_promise)
            _promise->coroutine.destroy();
    }

    [[nodiscard]] detail::TaskPromiseBase& Promise() const { return *_promise; }

    bool await_ready() const noexcept { return false; }

    // The task runs in place and returns here, so a long row of awaits that never wait needs no stack.
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> awaiting) {
        detail::TaskPromiseBase& outer = awaiting.promise();
        _promise->stack = outer.stack;
        _promise->awaiter = &outer;
        outer.stack->innermost = _promise;
        _promise->coroutine.resume();
        if (!_promise->coroutine.done())
            return true;
        outer.stack->innermost = &outer;
        return false;
    }

    T await_resume() {
        if (_promise->failure)
            std::rethrow_exception(_promise->failure);
        return _promise->Take();
    }

private:
    explicit Task(promise_type* promise) : _promise(promise) {}

    promise_type* _promise;
};

using Routine = Task<>;

} // namespace varnel
