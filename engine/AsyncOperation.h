#pragma once

#include <memory>

namespace Engine {

// A main-thread operation that finishes in a later frame. Copies share the state; a routine
// can co_await it (keepWaiting).
class AsyncOperation {
public:
    AsyncOperation() : state(std::make_shared<bool>(false)) {}
    bool IsDone() const { return *state; }
    bool keepWaiting() const { return !*state; }
    void Complete() { *state = true; }

private:
    std::shared_ptr<bool> state;
};

}  // namespace Engine
