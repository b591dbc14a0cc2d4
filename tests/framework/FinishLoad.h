#pragma once

#include <chrono>
#include <thread>

#include "engine/Application.h"

namespace OrvaneTest {

// Runs frames until an asynchronous load is done (or a generous bound passes).
template <class Request>
void FinishLoad(const Request& request) {
    for (int i = 0; i < 5000 && !request.IsDone(); ++i) {
        Engine::Application::RunFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

}  // namespace OrvaneTest
