#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/tools/TimeSpan.h"

namespace System {

enum class DateTimeKind : int { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : int { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

// A calendar date and time of day as the platform's date-time type: 100-nanosecond ticks
// since 0001-01-01T00:00:00 of the proleptic Gregorian calendar, plus a kind that says
// whether the value is local, UTC or unspecified. Comparison looks at the ticks only.
// Local time is the device's (Engine::DeviceClock). Arithmetic that would leave the
// representable range stops at MinValue or MaxValue.
class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3155378975999999999;  // 9999-12-31T23:59:59.9999999
    // Ticks of 1970-01-01T00:00:00.
    static constexpr std::int64_t UnixEpochTicks = 621355968000000000;

    constexpr DateTime() = default;
    // Ticks outside the range give MinValue.
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks(ticks >= MinTicks && ticks <= MaxTicks ? ticks : 0), kind(kind) {}
    // Components outside the calendar give MinValue (of the given kind).
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static const DateTime MinValue;
    static const DateTime MaxValue;

    // The device's local time (kind Local), its UTC time, and local midnight of today.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();

    static bool IsLeapYear(int year);
    // 0 for a month outside 1..12 or a year outside 1..9999.
    static int DaysInMonth(int year, int month);
    // True when the components name a real date and time.
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks, kind); }

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    System::DayOfWeek DayOfWeek() const;
    int Hour() const { return static_cast<int>((ticks / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks / TimeSpan::TicksPerMillisecond) % 1000); }
    // Midnight of the same day, same kind.
    DateTime Date() const { return DateTime(ticks - ticks % TimeSpan::TicksPerDay, kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime AddTicks(std::int64_t value) const;
    // Fractional values are rounded to the nearest millisecond.
    DateTime AddMilliseconds(double value) const { return AddScaled(value, 1); }
    DateTime AddSeconds(double value) const { return AddScaled(value, 1000); }
    DateTime AddMinutes(double value) const { return AddScaled(value, 60000); }
    DateTime AddHours(double value) const { return AddScaled(value, 3600000); }
    DateTime AddDays(double value) const { return AddScaled(value, 86400000); }
    // Calendar months; the day is cut to the length of the target month.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    // Unspecified values count as UTC for ToLocalTime and as local for ToUniversalTime.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    // Offset of local time from UTC at this local (or unspecified) time; zero for UTC values.
    TimeSpan UtcOffset() const;

    // The round-trip text of the stored records: yyyy-MM-ddTHH:mm:ss, then '.' and up to
    // seven fraction digits without trailing zeros, then +hh:mm / -hh:mm for local times,
    // "Z" for UTC and nothing for unspecified ones.
    std::string ToRoundTripString() const;
    // Reads that text (1 to 7 fraction digits). A value with an offset becomes local time,
    // "Z" gives UTC, no suffix unspecified. False (and MinValue) on anything else.
    static bool TryParseRoundTrip(std::string_view text, DateTime& value);

    DateTime operator+(TimeSpan value) const { return Add(value); }
    DateTime operator-(TimeSpan value) const { return AddTicks(-value.Ticks()); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks - other.ticks); }
    DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
    DateTime& operator-=(TimeSpan value) { return *this = *this - value; }
    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    DateTime AddScaled(double value, std::int64_t millisecondsPerUnit) const;

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks};

}  // namespace System
