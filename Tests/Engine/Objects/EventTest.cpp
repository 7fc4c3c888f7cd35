/*
 * Checks that handles and event subscriptions notice the end of the objects they refer to, and
 * that an event can be changed or destroyed by its own handlers. Counter stands in for any
 * listener: it adds up what it is given, so a missed or doubled call shows in its total.
 */
#include "Engine/Objects/Event.h"

#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

struct Counter : Object {
    void Add(int amount) { total += amount; }
    int total = 0;
};

TEST(HandleTest, ADestroyedObjectStaysAbsentWhenItsSlotIsReused) {
    auto first = std::make_unique<Counter>();
    const Handle<Counter> handle = *first;
    first.reset();
    // The new object can take the slot just freed; the old handle must not come alive with it.
    const Counter second;

    EXPECT_FALSE(handle);
    EXPECT_THAT([&] { handle->Add(1); }, testing::ThrowsMessage<AbsentObjectError>("used an absent Counter"));
}

TEST(EventTest, AMethodIsSubscribedOnceAndEndsWithItsOwner) {
    Event<int> event;
    Counter kept;
    auto dropped = std::make_unique<Counter>();
    event.Subscribe(dropped.get(), &Counter::Add);
    event.Subscribe(&kept, &Counter::Add);
    // The second subscription of the same method adds nothing, so one raise of 3 gives 3 and a
    // single Unsubscribe removes it.
    event.Subscribe(&kept, &Counter::Add);
    dropped.reset();

    event.Raise(3);
    event.Unsubscribe(&kept, &Counter::Add);
    event.Raise(4);

    EXPECT_EQ(kept.total, 3);
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(EventTest, HandlersMayChangeOrDestroyTheEventTheyRunIn) {
    auto event = std::make_unique<Event<int>>();
    Counter removed;
    Counter added;
    Object owner;
    // The handler removes itself while it runs, drops one that is still to come and adds two. The
    // dropped one is skipped in the same raise, and the new ones wait for the next.
    event->Subscribe(&owner, [&] {
        event->Unsubscribe(&owner);
        event->Unsubscribe(&removed);
        event->Subscribe(&owner, [&] { event.reset(); });
        event->Subscribe(&added, &Counter::Add);
    });
    event->Subscribe(&removed, &Counter::Add);

    event->Raise(1);
    ASSERT_TRUE(event);
    // Now the new first handler destroys the event, so the raise has to end without calling added
    // or touching the event again.
    event->Raise(1);

    EXPECT_FALSE(event);
    EXPECT_EQ(removed.total + added.total, 0);
}

} // namespace
} // namespace varnel
