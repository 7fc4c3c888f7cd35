/*
 * An event keeps its subscriptions as slots in a State, which the first Add creates and which each
 * raise in progress shares. Ending a subscription only clears the slot's owner; DropEnded later
 * erases such slots, along with those whose owner was destroyed, once no raise is running.
 * Dispatch therefore walks a list that may grow at its end but never shrinks or changes order
 * beneath it.
 */
#include "Engine/Objects/Event.h"

#include <algorithm>

namespace varnel {

struct EventBase::State {
    struct Slot {
        Subscription subscription;
        ObjectId owner; // Cleared to remove the slot: a running handler must outlive its own removal.
        MethodKey key;
        Call call;
    };

    /// Keeps slots in place while any raise is under way.
    struct RaiseScope {
        explicit RaiseScope(std::shared_ptr<State> raised) : state(std::move(raised)) { ++state->raiseDepth; }
        ~RaiseScope() {
            --state->raiseDepth;
            state->DropEnded();
        }
        // Shared ownership keeps the slots alive when a handler destroys the event itself.
        std::shared_ptr<State> state;
    };

    template <class Predicate>
    void EndIf(Predicate predicate) {
        for (const auto& slot : slots)
            if (predicate(*slot))
                slot->owner = {};
        DropEnded();
    }

    void DropEnded() {
        if (raiseDepth == 0)
            std::erase_if(slots, [](const auto& slot) { return !slot->owner.Resolve(); });
    }

    // Growth moves the pointers and not the slots, so Dispatch's reference to the running slot
    // stays valid.
    std::vector<std::unique_ptr<Slot>> slots;
    // Counts nested raises: a handler that raises the same event again makes it 2, and erasing
    // waits for the outermost.
    int raiseDepth = 0;
};

EventBase::~EventBase() {
    Clear();
}

Subscription EventBase::Add(ObjectId owner, MethodKey key, Call call) {
    static std::uint64_t lastSubscription = 0;
    if (!_state)
        _state = std::make_shared<State>();
    _state->DropEnded();
    // Handlers that are not methods come with the default key and cannot be told apart, so each
    // gets its own slot.
    if (key != MethodKey{})
        for (const auto& slot : _state->slots)
            if (slot->owner == owner && slot->key == key)
                return slot->subscription;

    // Counting starts at 1 and is shared by all events, which leaves 0 for the Subscription that
    // identifies none.
    const Subscription subscription{++lastSubscription};
    _state->slots.push_back(std::make_unique<State::Slot>(subscription, owner, key, std::move(call)));
    return subscription;
}

void EventBase::Remove(ObjectId owner, MethodKey key) {
    if (_state)
        _state->EndIf([&](const State::Slot& slot) { return slot.owner == owner && slot.key == key; });
}

void EventBase::Unsubscribe(Subscription subscription) {
    if (_state)
        _state->EndIf([&](const State::Slot& slot) { return slot.subscription == subscription; });
}

void EventBase::Unsubscribe(const Object* owner) {
    if (_state)
        _state->EndIf([&](const State::Slot& slot) { return slot.owner == owner->Id(); });
}

void EventBase::Clear() {
    if (_state)
        _state->EndIf([](const State::Slot&) { return true; });
}

bool EventBase::HasSubscribers() const {
    return _state && std::ranges::any_of(_state->slots, [](const auto& slot) { return slot->owner.Resolve(); });
}

void EventBase::Dispatch(void* arguments, bool guardEach) const {
    if (!_state)
        return;
    const State::RaiseScope scope(_state);
    // By index up to the count at the start: a handler may subscribe, which grows and may move the vector.
    for (std::size_t i = 0, count = scope.state->slots.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        const State::Slot& slot = *scope.state->slots[i];
        // Resolved just before the call, so a slot that an earlier handler of this raise ended is
        // skipped.
        const Object* owner = slot.owner.Resolve();
        if (owner && guardEach)
            RunGuarded(*owner, [&] { slot.call(arguments); });
        else if (owner)
            slot.call(arguments);
    }
}

} // namespace varnel
