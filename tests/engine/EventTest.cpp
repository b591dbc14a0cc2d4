/*
 * Checks who gets called when an event is raised, and how long a subscription lasts. Handlers
 * append to a list or bump a counter, and the tests compare that with the expected calls,
 * including when handlers change or destroy the event during a raise.
 */
#include "engine/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
using Engine::Event;

TEST(Event, HandlersRunInSubscriptionOrderAndHandlesUnsubscribe) {
    Event<int> event;
    std::vector<std::string> got;
    auto first = event.Subscribe([&](int v) { got.push_back("first" + std::to_string(v)); });
    // Add gives back no handle here, so this handler stays and is the one counted at the end.
    event.Add([&](int v) { got.push_back("forever" + std::to_string(v)); });
    {
        // The handle's destructor unsubscribes at the end of the block, so the second raise no
        // longer reaches it.
        auto scoped = event.Subscribe([&](int v) { got.push_back("scoped" + std::to_string(v)); });
        event.Raise(1);
    }
    event.Raise(2);
    first.Unsubscribe();
    event.Raise(3);
    EXPECT_EQ(got, (std::vector<std::string>{"first1", "forever1", "scoped1", "first2", "forever2", "forever3"}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, ChangesDuringARaiseAreSafe) {
    Event<> event;
    std::vector<std::string> got;
    // Declared ahead of the handlers because the first one captures these handles by reference.
    Event<>::Subscription self, later, added;
    self = event.Subscribe([&] {
        got.push_back("self");
        // The handler removes itself while running and then goes on using its captures, so the
        // event must keep the callable alive until it returns.
        self.Unsubscribe();
        later.Unsubscribe();
        added = event.Subscribe([&] { got.push_back("added"); });
    });
    later = event.Subscribe([&] { got.push_back("later"); });
    event.Raise();
    EXPECT_EQ(got, (std::vector<std::string>{"self"})) << "removed before its turn: not called; added: next raise";
    got.clear();
    event.Raise();
    EXPECT_EQ(got, (std::vector<std::string>{"added"}));
}

TEST(Event, HandleOutlivingItsEventAndEventDestroyedByAHandler) {
    Event<>::Subscription handle;
    {
        Event<> event;
        handle = event.Subscribe([] {});
        EXPECT_TRUE(handle.IsSubscribed());
    }
    EXPECT_FALSE(handle.IsSubscribed());
    handle.Unsubscribe();  // no crash

    // The first handler destroys the event during its own raise. The count of 2 shows that the
    // raise still goes on to the second handler.
    auto owner = std::make_unique<Event<>>();
    int calls = 0;
    owner->Add([&] {
        ++calls;
        owner.reset();
    });
    owner->Add([&] { ++calls; });
    owner->Raise();
    EXPECT_EQ(calls, 2);
}

TEST(Event, ReleasedHandleKeepsTheHandlerAndClearRemovesAll) {
    Event<> event;
    int calls = 0;
    {
        auto handle = event.Subscribe([&] { ++calls; });
        // Without this call the handle would unsubscribe at the end of the block and the raise
        // below would count nothing.
        handle.Release();
    }
    event.Raise();
    EXPECT_EQ(calls, 1);
    event.Clear();
    EXPECT_TRUE(event.Empty());
    event.Raise();
    EXPECT_EQ(calls, 1);
}

}  // namespace
