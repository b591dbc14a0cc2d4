#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// A multicast event. Handlers run in the order they subscribed. A handler may subscribe or
// unsubscribe others (or itself) while the event is being raised: a handler removed during a
// raise is not called if it has not run yet, and a handler added during a raise first runs
// on the next raise. Main thread only.
template <typename... Args>
class Event {
    struct Slot {
        std::uint64_t id;
        std::function<void(Args...)> handler;
    };
    struct State {
        std::vector<Slot> slots;
        std::uint64_t nextId = 1;
        int raising = 0;
        bool hasRemoved = false;

        void Remove(std::uint64_t id) {
            for (auto& slot : slots) {
                if (slot.id == id) {
                    slot.id = 0;
                    slot.handler = nullptr;
                    hasRemoved = true;
                    break;
                }
            }
            Compact();
        }
        void Compact() {
            if (raising > 0 || !hasRemoved) return;
            std::erase_if(slots, [](const Slot& slot) { return slot.id == 0; });
            hasRemoved = false;
        }
    };

public:
    // Unsubscribes its handler when destroyed or on Unsubscribe(); movable, not copyable.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept : state(std::move(other.state)), id(std::exchange(other.id, 0)) {}
        Subscription& operator=(Subscription&& other) noexcept {
            if (this != &other) {
                Unsubscribe();
                state = std::move(other.state);
                id = std::exchange(other.id, 0);
            }
            return *this;
        }
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription() { Unsubscribe(); }

        void Unsubscribe() {
            if (auto s = state.lock()) s->Remove(id);
            state.reset();
            id = 0;
        }
        // Keeps the handler subscribed for the life of the event.
        void Release() {
            state.reset();
            id = 0;
        }
        bool IsSubscribed() const { return id != 0 && !state.expired(); }

    private:
        friend class Event;
        Subscription(std::weak_ptr<State> s, std::uint64_t i) : state(std::move(s)), id(i) {}
        std::weak_ptr<State> state;
        std::uint64_t id = 0;
    };

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> handler) {
        std::uint64_t id = AddSlot(std::move(handler));
        return Subscription(state, id);
    }
    // Subscribes for the life of the event (no handle).
    void Add(std::function<void(Args...)> handler) { AddSlot(std::move(handler)); }

    void Raise(Args... args) {
        // Keeps the state alive if a handler destroys the event's owner.
        std::shared_ptr<State> s = state;
        s->raising++;
        struct Guard {
            State& s;
            ~Guard() {
                s.raising--;
                s.Compact();
            }
        } guard{*s};
        std::size_t count = s->slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (s->slots[i].id == 0) continue;
            // Copy: the handler may unsubscribe itself while running.
            auto handler = s->slots[i].handler;
            handler(args...);
        }
    }
    void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

    bool Empty() const {
        for (const auto& slot : state->slots)
            if (slot.id != 0) return false;
        return true;
    }
    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& slot : state->slots) n += slot.id != 0;
        return n;
    }
    void Clear() {
        for (auto& slot : state->slots) {
            slot.id = 0;
            slot.handler = nullptr;
        }
        state->hasRemoved = true;
        state->Compact();
    }

private:
    std::uint64_t AddSlot(std::function<void(Args...)> handler) {
        std::uint64_t id = state->nextId++;
        state->slots.push_back(Slot{id, std::move(handler)});
        return id;
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Engine
