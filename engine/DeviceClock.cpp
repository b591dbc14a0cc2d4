/*
 * Answers wall-clock queries from the system clock or, once a virtual instant is set, from a
 * stored number of microseconds. The state is a few atomics shared by all callers, and virtual
 * instants pass through Clamp or saturate in Advance. A fixed UTC offset is independent of that
 * switch and applies to both clocks.
 */
#include "engine/DeviceClock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>

namespace Engine {
namespace {
std::atomic<bool> isVirtual{false};
std::atomic<std::int64_t> virtualUtc{0};
std::atomic<bool> hasFixedOffset{false};
std::atomic<int> fixedOffset{0};

std::int64_t Clamp(std::int64_t micros) {
    return std::clamp(micros, DeviceClock::MinVirtualMicros, DeviceClock::MaxVirtualMicros);
}
}  // namespace

std::int64_t DeviceClock::NowUtcMicros() {
    if (isVirtual.load()) return virtualUtc.load();
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int DeviceClock::UtcOffsetSeconds(std::int64_t utcMicros) {
    if (hasFixedOffset.load()) return fixedOffset.load();
    std::time_t seconds = static_cast<std::time_t>(utcMicros / 1000000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<int>(local.tm_gmtoff);
}

void DeviceClock::SetVirtualUtc(std::int64_t utcMicros) {
    // The instant is stored before the flag, so a reader that sees the virtual clock on also sees
    // its value.
    virtualUtc.store(Clamp(utcMicros));
    isVirtual.store(true);
}

void DeviceClock::SetVirtualLocal(std::int64_t localMicros) {
    // The offset depends on the instant; two passes settle it across a zone change.
    localMicros = Clamp(localMicros);
    // Example: the offset goes from +1h to +2h at 01:00 UTC. Local 01:30, read as UTC, gets +2h
    // and gives 23:30; the second pass finds +1h there and gives 00:30 UTC, which is right.
    std::int64_t guess = localMicros - static_cast<std::int64_t>(UtcOffsetSeconds(localMicros)) * 1000000;
    guess = localMicros - static_cast<std::int64_t>(UtcOffsetSeconds(guess)) * 1000000;
    SetVirtualUtc(guess);
}

void DeviceClock::Advance(std::int64_t micros) {
    if (!isVirtual.load()) return;
    // Saturates at the ends of the span instead of wrapping.
    std::int64_t now = virtualUtc.load();
    std::int64_t moved = 0;
    // A sum can only overflow in the direction of the move, so the sign of `micros` picks the end.
    virtualUtc.store(__builtin_add_overflow(now, micros, &moved) ? (micros < 0 ? MinVirtualMicros : MaxVirtualMicros) : Clamp(moved));
}

bool DeviceClock::IsVirtual() { return isVirtual.load(); }

void DeviceClock::UseRealClock() { isVirtual.store(false); }

void DeviceClock::SetFixedUtcOffset(std::optional<int> seconds) {
    fixedOffset.store(seconds.value_or(0));
    hasFixedOffset.store(seconds.has_value());
}

}  // namespace Engine
