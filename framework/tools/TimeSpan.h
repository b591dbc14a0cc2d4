/*
 * Keeps a signed span as one 64-bit tick count from which the other values are derived.
 * Constructors multiply units up to ticks, the component getters divide down and take a remainder,
 * and the Total getters divide as doubles. Sums, differences and comparisons work directly on the
 * count, with no overflow check.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace System {

// A length of time in 100-nanosecond ticks, as the platform's time span type.
class TimeSpan {
public:
    // Each unit builds on the one before, which makes a day 864,000,000,000 ticks, far beyond 32
    // bits.
    static constexpr std::int64_t TicksPerMillisecond = 10000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
    // Parts may exceed their usual range or be negative: (0, 90, 0) equals (1, 30, 0). The 64-bit
    // constants widen each product before it is added.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    // The argument count picks the overload: (1, 2, 3) starts with hours, while (1, 2, 3, 4)
    // starts with days.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
                milliseconds * TicksPerMillisecond) {}

    static const TimeSpan Zero;

    // Fractional values are rounded to the nearest millisecond.
    static TimeSpan FromDays(double value) { return Interval(value, TicksPerDay); }
    static TimeSpan FromHours(double value) { return Interval(value, TicksPerHour); }
    static TimeSpan FromMinutes(double value) { return Interval(value, TicksPerMinute); }
    static TimeSpan FromSeconds(double value) { return Interval(value, TicksPerSecond); }
    static TimeSpan FromMilliseconds(double value) { return Interval(value, TicksPerMillisecond); }
    static constexpr TimeSpan FromTicks(std::int64_t value) { return TimeSpan(value); }

    constexpr std::int64_t Ticks() const { return ticks; }
    // Whole components; each takes the sign of the span.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    // The remainder drops whole days, so 25 hours gives 1. Division cuts toward zero: -90 minutes
    // gives Hours() -1 and Minutes() -30.
    constexpr int Hours() const { return static_cast<int>((ticks / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks / TicksPerMillisecond) % 1000); }

    // The whole span in one unit, fraction included: 90 minutes gives TotalHours() 1.5, where
    // Hours() gives 1.
    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    // The lowest 64-bit value has no positive counterpart, so the count must be above it here and
    // in the unary minus.
    constexpr TimeSpan Duration() const { return TimeSpan(ticks < 0 ? -ticks : ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { ticks += other.ticks; return *this; }
    constexpr TimeSpan& operator-=(TimeSpan other) { ticks -= other.ticks; return *this; }
    // Orders by ticks, and being defaulted it also supplies equality.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static TimeSpan Interval(double value, std::int64_t scale);

    std::int64_t ticks = 0;
};

// Defined after the class because the type is incomplete inside its own body; inline allows the
// header in many sources.
inline constexpr TimeSpan TimeSpan::Zero{};

}  // namespace System
