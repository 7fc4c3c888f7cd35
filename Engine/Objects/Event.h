#pragma once

#include "Engine/Objects/Handle.h"

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <tuple>

namespace varnel {

/// Identifies one subscription of one event. The default identifies none.
enum class Subscription : std::uint64_t {};

/// The part of Event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    /// Subscribers stay with the event they chose: a copy starts empty, and assigning changes nothing.
    EventBase(const EventBase&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): assigning changes nothing, to itself neither
    EventBase& operator=(const EventBase&) { return *this; }
    ~EventBase();

    void Unsubscribe(Subscription subscription);
    /// Ends every subscription of that owner.
    void Unsubscribe(const Object* owner);
    template <class Method>
    void Unsubscribe(const Object* owner, Method method) {
        Remove(owner->Id(), std::bit_cast<MethodKey>(method));
    }
    void Clear();
    [[nodiscard]] bool HasSubscribers() const;

protected:
    using MethodKey = std::array<std::uintptr_t, 2>;
    using Call = std::function<void(void* arguments)>;

    Subscription Add(ObjectId owner, MethodKey key, Call call);
    void Dispatch(void* arguments, bool guardEach) const;

private:
    struct State;
    void Remove(ObjectId owner, MethodKey key);

    std::shared_ptr<State> _state;
};

/// Calls its subscribers in the order they subscribed, without allocating. A subscription ends with its owner.
/// Handlers may change or destroy the event: one removed is not called any more, one added waits for the next raise.
/// A handler takes all of the event's arguments or none.
template <class... Args>
class Event : public EventBase {
public:
    /// Subscribing the same owner and method again changes nothing.
    template <std::derived_from<Object> Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Subscription Subscribe(Owner* owner, Method method) {
        return Add(owner->Id(), std::bit_cast<MethodKey>(method), Unpack(std::bind_front(method, owner)));
    }

    template <class Handler>
        requires(!std::is_member_function_pointer_v<Handler>)
    Subscription Subscribe(const Object* owner, Handler handler) {
        return Add(owner->Id(), {}, Unpack(std::move(handler)));
    }

    /// An exception from a handler reaches the caller and skips the remaining handlers.
    void Raise(Args... args) const {
        Packed packed{args...};
        Dispatch(&packed, false);
    }

    /// For the engine's calls into game code: a handler's exception is logged, and the others still run.
    void RaiseGuarded(Args... args) const {
        Packed packed{args...};
        Dispatch(&packed, true);
    }

private:
    using Packed = std::tuple<Args&...>;

    template <class Handler>
    static Call Unpack(Handler handler) {
        return [handler = std::move(handler)]([[maybe_unused]] void* packed) mutable {
            if constexpr (std::is_invocable_v<Handler&, Args&...>)
                std::apply(handler, *static_cast<Packed*>(packed));
            else
                handler();
        };
    }
};

} // namespace varnel
