#pragma once

#include <cstdint>
#include <optional>

namespace Engine {

// The device's wall clock. Real by default; a headless run or a test switches it to a
// virtual clock that it sets and moves by hand (the frame loop moves it with virtual time).
class DeviceClock {
public:
    // Microseconds since 1970-01-01T00:00:00Z.
    static std::int64_t NowUtcMicros();
    // Offset of local time from UTC, in seconds, at the given instant.
    static int UtcOffsetSeconds(std::int64_t utcMicros);
    // Local wall time as microseconds since 1970-01-01T00:00:00 local.
    static std::int64_t NowLocalMicros() {
        std::int64_t utc = NowUtcMicros();
        return utc + static_cast<std::int64_t>(UtcOffsetSeconds(utc)) * 1000000;
    }

    // The span a virtual clock keeps to (years 1 to 9999, the span of a calendar date-time);
    // setting or moving it beyond stops at the end.
    static constexpr std::int64_t MinVirtualMicros = -62135596800LL * 1000000;
    static constexpr std::int64_t MaxVirtualMicros = 253402300799LL * 1000000 + 999999;

    // Switches to a virtual clock standing at the given instant.
    static void SetVirtualUtc(std::int64_t utcMicros);
    // Sets the virtual clock so that local time reads the given value.
    static void SetVirtualLocal(std::int64_t localMicros);
    // Moves the virtual clock (forwards or back); does nothing on the real clock.
    static void Advance(std::int64_t micros);
    static bool IsVirtual();
    // Back to the real clock.
    static void UseRealClock();

    // Fixes local time at a constant offset from UTC (tests); empty uses the system zone.
    static void SetFixedUtcOffset(std::optional<int> seconds);
};

}  // namespace Engine
