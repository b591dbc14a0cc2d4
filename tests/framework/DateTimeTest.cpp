/*
 * Checks date-time and time-span arithmetic, the round-trip text form and readings of the device
 * clock against fixed expected dates. Pure calendar tests need no setup, while tests whose result
 * depends on the zone or the current time first create a clock scope, whose destructor restores
 * the real clock and zone for the next test. Equality between date-times compares the instant and
 * leaves out the kind, so tests that care about the kind check it on its own.
 */
#include "framework/tools/DateTime.h"

#include <gtest/gtest.h>

#include <limits>

#include "framework/ClockScope.h"

namespace {
using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;

// February 29 is day 60 because January gives 31 days before it. The last check reaches the
// maximum from its parts: 999 milliseconds are 9,990,000 ticks, and 9,999 more make the final
// 9,999,999 ticks of the last second.
TEST(DateTime, CalendarFieldsAndDayOfWeek) {
    DateTime t(2024, 2, 29, 13, 45, 30, 250);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.Hour(), 13);
    EXPECT_EQ(t.Minute(), 45);
    EXPECT_EQ(t.Second(), 30);
    EXPECT_EQ(t.Millisecond(), 250);
    EXPECT_EQ(t.DayOfYear(), 60);
    EXPECT_EQ(t.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 13, 45, 30, 250));

    // Sunday is 0; 0001-01-01 was a Monday.
    EXPECT_EQ(DateTime(2024, 1, 7).DayOfWeek(), System::DayOfWeek::Sunday);
    EXPECT_EQ(DateTime(2024, 1, 13).DayOfWeek(), System::DayOfWeek::Saturday);
    EXPECT_EQ(DateTime::MinValue.DayOfWeek(), System::DayOfWeek::Monday);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999), DateTime::MaxValue);
}

// The century years tell the full rule apart from a plain division by four: 1900 divides by 100
// but not by 400, so it has no leap day, while 2000 does. An impossible month has zero days
// instead of an error.
TEST(DateTime, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 13), 0);
    // Components outside the calendar give the minimum value.
    EXPECT_EQ(DateTime(2023, 2, 29), DateTime::MinValue);
    EXPECT_EQ(DateTime(2023, 1, 1, 24, 0, 0), DateTime::MinValue);
}

TEST(DateTime, ArithmeticFollowsTheCalendar) {
    DateTime jan31(2024, 1, 31, 10, 0, 0);
    // A day that the target month lacks is cut to that month's last day, so January 31 becomes
    // February 29 in 2024, and two months back it becomes November 30. The time of day stays.
    EXPECT_EQ(jan31.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
    EXPECT_EQ(jan31.AddMonths(-2), DateTime(2023, 11, 30, 10, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2023, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2024, 1, 1));
    EXPECT_EQ(DateTime(2024, 3, 1).AddDays(-1), DateTime(2024, 2, 29));
    // Fractions round to the nearest millisecond.
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(0.0004).Ticks(), DateTime(2024, 1, 1).Ticks());
    // 0.0006 seconds is 0.6 milliseconds and rounds up to one, where the 0.4 above rounds down to
    // nothing.
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(0.0006), DateTime(2024, 1, 1, 0, 0, 0, 1));
    EXPECT_EQ(DateTime(2024, 1, 2) - DateTime(2024, 1, 1, 12, 0, 0), TimeSpan::FromHours(12));
    // Leaving the range stops at its ends; the kind is kept.
    EXPECT_EQ(DateTime::MinValue.AddDays(-1), DateTime::MinValue);
    EXPECT_EQ(DateTime::MaxValue.AddDays(1), DateTime::MaxValue);
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc).AddHours(1).Kind(), DateTimeKind::Utc);
}

TEST(DateTime, EqualityIgnoresKind) {
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc), DateTime(2024, 1, 1, DateTimeKind::Local));
    EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 2));
}

TEST(DateTime, LocalAndUniversalConversionUseTheDeviceZone) {
    // The zone is fixed at two hours ahead, because the expected dates would otherwise depend on
    // the machine running the test. With it, 22:30 UTC falls at 00:30 on the next local day, so
    // the date has to carry over too.
    OrvaneTest::ClockScope clock(2 * 3600);
    DateTime utc(2024, 6, 1, 22, 30, 0, DateTimeKind::Utc);
    DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local, DateTime(2024, 6, 2, 0, 30, 0));
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.UtcOffset(), TimeSpan::FromHours(2));
    // Unspecified counts as UTC going local and as local going universal.
    EXPECT_EQ(DateTime(2024, 6, 1, 22, 30, 0).ToLocalTime(), local);
    EXPECT_EQ(DateTime(2024, 6, 2, 0, 30, 0).ToUniversalTime(), utc);
}

TEST(DateTime, NowReadsTheDeviceClock) {
    OrvaneTest::ClockScope clock(-5 * 3600);
    // Ticks are 100 nanoseconds and the clock takes microseconds since 1970, so the epoch is
    // subtracted first and the rest divided by 10.
    clock.SetLocal((DateTime(2024, 3, 9, 23, 59, 58).Ticks() - DateTime::UnixEpochTicks) / 10);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 9, 23, 59, 58));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    // Five hours behind UTC, two seconds before local midnight is already 04:59:58 on March 10 in
    // UTC. Today must still give March 9, which shows that it follows the local date.
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 10, 4, 59, 58));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 3, 9));
}

TEST(DateTime, RoundTripTextForms) {
    // A negative offset with a half hour shows that the sign covers hours and minutes together,
    // giving -05:30 in the text of a local value.
    OrvaneTest::ClockScope clock(-(5 * 3600 + 30 * 60));
    struct Case {
        DateTime value;
        const char* text;
    };
    // The fraction loses its trailing zeros and disappears when it is zero: 5,000,000 ticks are
    // written as .5, and 10 ticks, one microsecond, as .000001. The ending carries the kind: Z for
    // UTC, an offset for local and nothing for unspecified.
    const Case cases[] = {
        {DateTime::MinValue, "0001-01-01T00:00:00"},
        {DateTime(2024, 3, 5, 6, 7, 8), "2024-03-05T06:07:08"},
        {DateTime(DateTime(2024, 3, 5, 6, 7, 8).Ticks() + 1234567, DateTimeKind::Utc), "2024-03-05T06:07:08.1234567Z"},
        {DateTime(DateTime(2024, 3, 5, 6, 7, 8).Ticks() + 5000000), "2024-03-05T06:07:08.5"},
        {DateTime(DateTime(2024, 3, 5, 6, 7, 8).Ticks() + 10), "2024-03-05T06:07:08.000001"},
        {DateTime(2024, 3, 5, 6, 7, 8, 120, DateTimeKind::Local), "2024-03-05T06:07:08.12-05:30"},
        {DateTime(9999, 12, 31, 23, 59, 59, DateTimeKind::Utc).AddTicks(9999999), "9999-12-31T23:59:59.9999999Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.ToRoundTripString(), c.text);
        DateTime parsed;
        ASSERT_TRUE(DateTime::TryParseRoundTrip(c.text, parsed));
        EXPECT_EQ(parsed.Ticks(), c.value.Ticks());
        // Compared separately because equal ticks would hide a lost kind.
        EXPECT_EQ(parsed.Kind(), c.value.Kind());
    }
}

TEST(DateTime, ParsedOffsetsBecomeDeviceLocalTime) {
    OrvaneTest::ClockScope clock(3600);
    DateTime parsed;
    ASSERT_TRUE(DateTime::TryParseRoundTrip("2024-01-01T10:00:00.25+03:00", parsed));
    EXPECT_EQ(parsed.Kind(), DateTimeKind::Local);
    // 10:00 at three hours ahead is 07:00 UTC, which is 08:00 in the device zone of one hour
    // ahead. The offset in the text is used for the conversion and then dropped.
    EXPECT_EQ(parsed.Ticks(), DateTime(2024, 1, 1, 8, 0, 0, 250).Ticks());
    ASSERT_TRUE(DateTime::TryParseRoundTrip("2023-12-31T23:30:00-01:00", parsed));
    EXPECT_EQ(parsed, DateTime(2024, 1, 1, 1, 30, 0));
    ASSERT_TRUE(DateTime::TryParseRoundTrip("2024-01-01T10:00:00.1Z", parsed));
    EXPECT_EQ(parsed.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(parsed.Millisecond(), 100);
}

TEST(DateTime, MalformedTextIsRefused) {
    // Each text breaks one part of the form, such as the separator, a calendar limit, the
    // fraction's one to seven digits or the two-digit offset hour. The year 1 entry is well
    // formed, but its offset puts the instant one hour before the calendar starts.
    const char* bad[] = {
        "",
        "2024-01-01",
        "2024-01-01 10:00:00",
        "2024-13-01T00:00:00",
        "2023-02-29T00:00:00",
        "2024-01-01T24:00:00",
        "2024-01-01T00:00:00.",
        "2024-01-01T00:00:00.12345678",
        "2024-01-01T00:00:00+2:00",
        "2024-01-01T00:00:00+02:00x",
        "2024-01-01T00:00:00Zz",
        "0001-01-01T00:00:00+01:00",
        "20a4-01-01T00:00:00",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Starts from a real date so that the check below proves a failed parse overwrites the
        // output with the minimum value.
        DateTime parsed(2024, 1, 1);
        EXPECT_FALSE(DateTime::TryParseRoundTrip(text, parsed));
        EXPECT_EQ(parsed, DateTime::MinValue);
    }
}

TEST(TimeSpan, ComponentsAndTotals) {
    TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    // Components of a negative span are cut towards zero, so a little over one day back gives -1
    // and not -2.
    EXPECT_EQ((-span).Days(), -1);
    EXPECT_EQ((-span).Duration(), span);
    EXPECT_EQ(TimeSpan::FromSeconds(1.0006), TimeSpan::FromMilliseconds(1001));
}

}  // namespace

// A virtual clock moved far beyond the calendar stops at its ends, and the date-times read
// from it stay valid.
TEST(DateTime, AVirtualClockMovedBeyondTheCalendarStopsAtItsEnds) {
    OrvaneTest::ClockScope clock(-5 * 3600);
    using Engine::DeviceClock;
    struct Case {
        std::int64_t move;
        int year;
    };
    // One day in microseconds. A hundred million of them are about 8.64e18, which still fits in 64
    // bits but lies far outside the calendar.
    const std::int64_t day = 86400LL * 1000000;
    const Case cases[] = {
        {-100000000 * day, 1},
        {100000000 * day, 9999},
        {std::numeric_limits<std::int64_t>::min(), 1},
        {std::numeric_limits<std::int64_t>::max(), 9999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.move);
        // Local zero is 18,000,000,000 microseconds in UTC here, so adding the largest 64-bit
        // value would overflow in a plain sum. The move has to be limited before or while it is
        // added.
        clock.SetLocal(0);
        DeviceClock::Advance(c.move);
        EXPECT_GE(DeviceClock::NowUtcMicros(), DeviceClock::MinVirtualMicros);
        EXPECT_LE(DeviceClock::NowUtcMicros(), DeviceClock::MaxVirtualMicros);
        EXPECT_EQ(System::DateTime::Now().Year(), c.year);
        EXPECT_EQ(System::DateTime::UtcNow().Year(), c.year);
        // The second move starts from the end already reached and pushes further out. Adding seven
        // more days in the same direction must also keep the year.
        DeviceClock::Advance(c.move);
        EXPECT_EQ(System::DateTime::Now().AddDays(c.move < 0 ? -7 : 7).Year(), c.year);
    }
}
