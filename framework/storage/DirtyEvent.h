#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace GameFramework::Storage {

// The parameterless "became dirty" notification of records and containers. Listeners run
// in subscription order; one added during a raise runs from the next raise on.
class DirtyEvent {
public:
    void Subscribe(std::function<void()> listener) { listeners.push_back(std::move(listener)); }
    void Raise() {
        std::size_t count = listeners.size();
        for (std::size_t i = 0; i < count; ++i) {
            auto listener = listeners[i];
            listener();
        }
    }
    std::size_t ListenerCount() const { return listeners.size(); }

private:
    std::vector<std::function<void()>> listeners;
};

}  // namespace GameFramework::Storage
