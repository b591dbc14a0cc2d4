#pragma once

#include <cstdint>
#include <optional>

#include "engine/DeviceClock.h"

namespace OrvaneTest {

// Puts the device clock in a fixed zone (and optionally a virtual instant) for one test.
struct ClockScope {
    explicit ClockScope(int utcOffsetSeconds) { Engine::DeviceClock::SetFixedUtcOffset(utcOffsetSeconds); }
    ~ClockScope() {
        Engine::DeviceClock::SetFixedUtcOffset(std::nullopt);
        Engine::DeviceClock::UseRealClock();
    }
    void SetLocal(std::int64_t localMicrosSince1970) { Engine::DeviceClock::SetVirtualLocal(localMicrosSince1970); }
};

}  // namespace OrvaneTest
