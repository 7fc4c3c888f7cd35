#pragma once

#include "Engine/Loop/Task.h"

#include <memory>
#include <type_traits>

// What a task can co_await.
namespace varnel {

class Pause {
public:
    explicit Pause(detail::Wait wait) : _wait(wait) {}

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) const {
        task.promise().stack->wait = _wait;
    }
    void await_resume() const noexcept {}

private:
    detail::Wait _wait;
};

[[nodiscard]] Pause NextFrame();
/// Game time, and at least until the next frame.
[[nodiscard]] Pause Seconds(float seconds);
/// Goes on counting in a pause.
[[nodiscard]] Pause RealSeconds(float seconds);
[[nodiscard]] Pause EndOfFrame();
/// Resumes right after the next step.
[[nodiscard]] Pause NextPhysicsStep();

/// Waits until the condition holds, testing it at once and then every frame.
template <class Condition>
class Until {
public:
    static_assert(std::is_trivially_destructible_v<Condition>, "g++ 12 would destroy the captures twice");

    explicit Until(Condition condition) : _condition(condition) {}

    bool await_ready() { return static_cast<bool>(_condition()); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) {
        task.promise().stack->wait = {.condition = &Test, .context = this};
    }
    void await_resume() const noexcept {}

private:
    static bool Test(void* self) { return static_cast<Until*>(self)->await_ready(); }

    Condition _condition;
};

/// A result that arrives later on the main thread. Copies share it: one side keeps a copy to settle, the other awaits
/// it, which gives the value or throws the failure. Only the first settling counts.
template <class T>
class Future {
public:
    Future() : _state(std::make_shared<State>()) {}

    void Resolve(T value) const {
        if (!IsSettled())
            _state->value = std::move(value);
    }
    void Fail(std::exception_ptr failure) const {
        if (!IsSettled())
            _state->failure = std::move(failure);
    }
    [[nodiscard]] bool IsSettled() const { return _state->value || _state->failure; }

    bool await_ready() const noexcept { return IsSettled(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) const {
        task.promise().stack->wait = {.condition = &Test, .context = _state.get()};
    }
    T await_resume() const {
        if (_state->failure)
            std::rethrow_exception(_state->failure);
        return _state->value.value();
    }

private:
    struct State {
        std::optional<T> value;
        std::exception_ptr failure;
    };

    static bool Test(void* state) { return static_cast<State*>(state)->value || static_cast<State*>(state)->failure; }

    std::shared_ptr<State> _state;
};

} // namespace varnel
