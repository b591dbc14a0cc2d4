/*
 * Converts between calendar fields, tick counts and round-trip text, and does date arithmetic on
 * the ticks. A value holds just ticks and a kind, so year, month and day are worked out from the
 * day number on request, while the constructors and the parser check their fields first and then
 * turn them into a day number. Sums that might leave the supported range are made in floating
 * point and clamped before they become ticks again. Local and UTC times are linked by the offset
 * the device clock reports for a UTC moment.
 */
#include "framework/tools/DateTime.h"

#include <cmath>

#include "engine/DeviceClock.h"

namespace System {
namespace {
constexpr std::int64_t TicksPerMicrosecond = 10;
constexpr std::int64_t DaysTo1970 = 719162;

// Days since 0001-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // The year is counted from March, which puts the leap day at the very end; January and
    // February belong to the year before.
    std::int64_t y = year - (month <= 2 ? 1 : 0);
    // Division truncates toward zero, so a negative year is shifted first to round down to its
    // 400-year era.
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yoe = y - era * 400;
    std::int64_t mp = (month + 9) % 12;
    // The month term gives the days before month mp, with March as 0: April (1) gives 31, May (2)
    // gives 308 / 5 = 61.
    std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days. For 0001-01-01, y is 0, mp is 10 and doe is 306, so the result is
    // 306 - 719468 + 719162 = 0.
    return era * 146097 + doe - 719468 + DaysTo1970;
}

struct Civil {
    int year;
    int month;
    int day;
};

// Inverse of DaysFromCivil, with the same March-based year. Day 0 gives doe 306, yoe 0 and mp 10,
// which turns back into 0001-01-01.
Civil CivilFromDays(std::int64_t days) {
    std::int64_t z = days - DaysTo1970 + 719468;
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365; otherwise the last days of a long cycle
    // would spill into the next year.
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// The range is checked before the cast, because converting a floating value that does not fit the
// integer type is undefined.
std::int64_t ClampTicks(long double ticks) {
    if (ticks < DateTime::MinTicks) return DateTime::MinTicks;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return static_cast<std::int64_t>(ticks);
}

std::int64_t ToUnixMicros(std::int64_t ticks) { return (ticks - DateTime::UnixEpochTicks) / TicksPerMicrosecond; }

std::int64_t OffsetTicksAtUtc(std::int64_t utcTicks) {
    return static_cast<std::int64_t>(Engine::DeviceClock::UtcOffsetSeconds(ToUnixMicros(utcTicks))) * TimeSpan::TicksPerSecond;
}

// UTC ticks of a local wall time; two passes settle the offset across a zone change.
std::int64_t LocalToUtcTicks(std::int64_t localTicks) {
    // The first pass reads the offset as if the local time were UTC, which can land on the wrong
    // side of a zone change. If the offset goes from +1h to +2h at 01:00 UTC, local 01:30 first
    // gets +2h and a guess of 23:30 the day before; the offset there is +1h, giving the right
    // 00:30 UTC.
    std::int64_t guess = localTicks - OffsetTicksAtUtc(localTicks);
    return localTicks - OffsetTicksAtUtc(guess);
}

// Accepts exactly count ASCII digits, with no sign or blank. On failure value may hold a partial
// number, so callers must check the result.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}
}  // namespace

TimeSpan TimeSpan::Interval(double value, std::int64_t scale) {
    if (std::isnan(value)) return Zero;
    // Adding half a millisecond away from zero makes the later truncating cast round to nearest:
    // 1.5 becomes 2 and -1.5 becomes -2.
    long double millis = static_cast<long double>(value) * (scale / TicksPerMillisecond) + (value >= 0 ? 0.5L : -0.5L);
    // Bounding the milliseconds here keeps the multiplication back to ticks from overflowing, also
    // for infinite input.
    constexpr long double limit = static_cast<long double>(INT64_MAX / TicksPerMillisecond);
    if (millis > limit) millis = limit;
    if (millis < -limit) millis = -limit;
    return TimeSpan(static_cast<std::int64_t>(millis) * TicksPerMillisecond);
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind(kind) {
    // Invalid fields leave ticks at its default 0, while the kind has already been set.
    if (!IsValid(year, month, day, hour, minute, second, millisecond)) return;
    ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
            minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
            millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::Now() {
    return DateTime(ClampTicks(static_cast<long double>(UnixEpochTicks) +
                               static_cast<long double>(Engine::DeviceClock::NowLocalMicros()) * TicksPerMicrosecond),
                    DateTimeKind::Local);
}

DateTime DateTime::UtcNow() {
    return DateTime(ClampTicks(static_cast<long double>(UnixEpochTicks) +
                               static_cast<long double>(Engine::DeviceClock::NowUtcMicros()) * TicksPerMicrosecond),
                    DateTimeKind::Utc);
}

DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Must come before the table lookup, which month would otherwise index out of bounds. The 0
    // also makes IsValid refuse every day of such a month.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return day >= 1 && day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

int DateTime::Year() const { return CivilFromDays(ticks / TimeSpan::TicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks / TimeSpan::TicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks / TimeSpan::TicksPerDay).day; }

int DateTime::DayOfYear() const {
    std::int64_t days = ticks / TimeSpan::TicksPerDay;
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

System::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<System::DayOfWeek>((ticks / TimeSpan::TicksPerDay + 1) % 7);
}

// The sum is made in floating point because adding two 64-bit tick counts could overflow before
// the clamp sees it.
DateTime DateTime::AddTicks(std::int64_t value) const {
    return DateTime(ClampTicks(static_cast<long double>(ticks) + static_cast<long double>(value)), kind);
}

DateTime DateTime::AddScaled(double value, std::int64_t millisecondsPerUnit) const {
    if (std::isnan(value)) return *this;
    // Only the added amount is rounded, so the value's own ticks below a millisecond stay.
    // AddSeconds(1.2346) gives 1234.6 + 0.5, cut to 1235 ms.
    long double millis = static_cast<long double>(value) * millisecondsPerUnit + (value >= 0 ? 0.5L : -0.5L);
    long double whole = std::trunc(millis);
    return DateTime(ClampTicks(static_cast<long double>(ticks) + whole * TimeSpan::TicksPerMillisecond), kind);
}

DateTime DateTime::AddMonths(int months) const {
    Civil date = CivilFromDays(ticks / TimeSpan::TicksPerDay);
    // Months are counted as year * 12 + month - 1, so January of year 1 is 12, the lowest index
    // allowed. 2023-01-31 plus one month gives 24277, which is year 2023, month 2, and the day is
    // cut to 28.
    std::int64_t index = static_cast<std::int64_t>(date.year) * 12 + (date.month - 1) + months;
    if (index < 12) return DateTime(MinTicks, kind);
    if (index > 9999LL * 12 + 11) return DateTime(MaxTicks, kind);
    int year = static_cast<int>(index / 12);
    int month = static_cast<int>(index % 12) + 1;
    int day = date.day < DaysInMonth(year, month) ? date.day : DaysInMonth(year, month);
    return DateTime(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + ticks % TimeSpan::TicksPerDay, kind);
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    return DateTime(ClampTicks(static_cast<long double>(ticks) + OffsetTicksAtUtc(ticks)), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    return DateTime(ClampTicks(static_cast<long double>(LocalToUtcTicks(ticks))), DateTimeKind::Utc);
}

TimeSpan DateTime::UtcOffset() const {
    if (kind == DateTimeKind::Utc) return TimeSpan::Zero;
    // Derived from the same conversion as ToUniversalTime, so the offset written in the text
    // agrees with it.
    return TimeSpan(ticks - LocalToUtcTicks(ticks));
}

std::string DateTime::ToRoundTripString() const {
    auto put = [](char* at, int value, int digits) {
        for (int i = digits - 1; i >= 0; --i) {
            at[i] = static_cast<char>('0' + value % 10);
            value /= 10;
        }
    };
    Civil date = CivilFromDays(ticks / TimeSpan::TicksPerDay);
    // The template supplies the separators, and put overwrites just the digits. The longest text
    // takes 19 + 8 + 6 = 33 characters.
    char buffer[34] = "0000-00-00T00:00:00";
    put(buffer, date.year, 4);
    put(buffer + 5, date.month, 2);
    put(buffer + 8, date.day, 2);
    put(buffer + 11, Hour(), 2);
    put(buffer + 14, Minute(), 2);
    put(buffer + 17, Second(), 2);
    std::size_t length = 19;
    int fraction = static_cast<int>(ticks % TimeSpan::TicksPerSecond);
    if (fraction != 0) {
        int digits = 7;
        // Each zero dropped also lowers the digit count, which keeps leading zeros: 500000 ticks
        // become 5 with 2 digits, written ".05".
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        buffer[length++] = '.';
        put(buffer + length, fraction, digits);
        length += static_cast<std::size_t>(digits);
    }
    if (kind == DateTimeKind::Utc) {
        buffer[length++] = 'Z';
    } else if (kind == DateTimeKind::Local) {
        std::int64_t offsetMinutes = UtcOffset().Ticks() / TimeSpan::TicksPerMinute;
        buffer[length++] = offsetMinutes < 0 ? '-' : '+';
        // The sign is already written, and put needs a value that is not negative: -210 minutes
        // becomes "-03:30".
        if (offsetMinutes < 0) offsetMinutes = -offsetMinutes;
        put(buffer + length, static_cast<int>(offsetMinutes / 60 % 100), 2);
        buffer[length + 2] = ':';
        put(buffer + length + 3, static_cast<int>(offsetMinutes % 60), 2);
        length += 5;
    }
    return std::string(buffer, length);
}

bool DateTime::TryParseRoundTrip(std::string_view text, DateTime& value) {
    value = MinValue;
    int year, month, day, hour, minute, second;
    // The length test comes first so that the fixed positions can be read.
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return false;
    if (!ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) || !ReadDigits(text, 8, 2, day) ||
        !ReadDigits(text, 11, 2, hour) || !ReadDigits(text, 14, 2, minute) || !ReadDigits(text, 17, 2, second))
        return false;
    if (!IsValid(year, month, day, hour, minute, second)) return false;
    std::int64_t result = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                          minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
    std::size_t at = 19;
    if (at < text.size() && text[at] == '.') {
        ++at;
        std::int64_t fraction = 0;
        int digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            if (++digits > 7) return false;
            fraction = fraction * 10 + (text[at] - '0');
            ++at;
        }
        if (digits == 0) return false;
        // Scales the fraction to ticks: ".15" is read as 15 and padded to 1500000.
        for (int i = digits; i < 7; ++i) fraction *= 10;
        result += fraction;
    }
    if (at == text.size()) {
        value = DateTime(result, DateTimeKind::Unspecified);
        return true;
    }
    if (text[at] == 'Z' && at + 1 == text.size()) {
        value = DateTime(result, DateTimeKind::Utc);
        return true;
    }
    int offsetHours, offsetMinutes;
    // The exact length is tested before the colon's position is read.
    if ((text[at] != '+' && text[at] != '-') || text.size() != at + 6 || text[at + 3] != ':' ||
        !ReadDigits(text, at + 1, 2, offsetHours) || !ReadDigits(text, at + 4, 2, offsetMinutes) || offsetHours > 23 ||
        offsetMinutes > 59)
        return false;
    std::int64_t offset = offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute;
    // The offset is local minus UTC, so it is subtracted: 12:00+02:00 is 10:00 UTC.
    std::int64_t utc = result - (text[at] == '-' ? -offset : offset);
    // Refused here because the constructor would silently turn ticks outside the range into
    // MinValue.
    if (utc < MinTicks || utc > MaxTicks) return false;
    value = DateTime(utc, DateTimeKind::Utc).ToLocalTime();
    return true;
}

}  // namespace System
