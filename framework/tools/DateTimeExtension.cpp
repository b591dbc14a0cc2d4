/*
 * Tells whether two times fall in different seconds, minutes, days, weeks or months, by comparing
 * calendar units and not elapsed time. The second and minute tests divide the full tick count, so
 * 10:00:59.9 and 10:01:00.1 differ in minute.
 */
#include "framework/tools/DateTimeExtension.h"

namespace FrameworkTools {
using System::DateTime;

bool DateTimeExtension::DiffSecond(const DateTime& dt1, const DateTime& dt2) {
    return dt1.Ticks() / System::TimeSpan::TicksPerSecond != dt2.Ticks() / System::TimeSpan::TicksPerSecond;
}

bool DateTimeExtension::DiffMinute(const DateTime& dt1, const DateTime& dt2) {
    return dt1.Ticks() / System::TimeSpan::TicksPerMinute != dt2.Ticks() / System::TimeSpan::TicksPerMinute;
}

int DateTimeExtension::DaySpan(const DateTime& dt1, const DateTime& dt2) { return (dt1.Date() - dt2.Date()).Days(); }

bool DateTimeExtension::DiffDays(const DateTime& dt1, const DateTime& dt2) { return DaySpan(dt1, dt2) != 0; }

bool DateTimeExtension::DiffWeek(const DateTime& dateTime, const DateTime& targetTime) {
    if (DaySpan(dateTime, targetTime) == 0) return false;
    const DateTime& earlier = dateTime < targetTime ? dateTime : targetTime;
    const DateTime& later = dateTime < targetTime ? targetTime : dateTime;
    if (later - earlier > System::TimeSpan::FromDays(7)) return true;
    // Within seven days, a weekday number that did not rise means a Sunday was crossed: Saturday
    // (6) to Sunday (0) differs, Monday (1) to Wednesday (3) does not.
    return static_cast<int>(earlier.DayOfWeek()) >= static_cast<int>(later.DayOfWeek());
}

bool DateTimeExtension::DiffMonth(const DateTime& dt1, const DateTime& dt2) {
    return dt1.Year() != dt2.Year() || dt1.Month() != dt2.Month();
}

int DateTimeExtension::DaysInMonth(const DateTime& dt) { return DateTime::DaysInMonth(dt.Year(), dt.Month()); }

// A day the month does not have gives MinValue.
DateTime DateTimeExtension::ToDate(const DateTime& dt, int day) { return DateTime(dt.Year(), dt.Month(), day); }

}  // namespace FrameworkTools
