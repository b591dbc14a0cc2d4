#pragma once

#include "framework/tools/DateTime.h"

namespace FrameworkTools {

// Calendar comparisons of two date-times. They compare the values' own fields, with no
// time-zone conversion. Weeks begin on Sunday.
class DateTimeExtension {
public:
    // Year, month, day, hour, minute or second differ.
    static bool DiffSecond(const System::DateTime& dt1, const System::DateTime& dt2);
    // Year, month, day, hour or minute differ.
    static bool DiffMinute(const System::DateTime& dt1, const System::DateTime& dt2);
    // Whole days from the date of dt2 to the date of dt1 (positive when dt1 is on a later day).
    static int DaySpan(const System::DateTime& dt1, const System::DateTime& dt2);
    static bool DiffDays(const System::DateTime& dt1, const System::DateTime& dt2);
    // The two fall in different Sunday-to-Saturday weeks.
    static bool DiffWeek(const System::DateTime& dateTime, const System::DateTime& targetTime);
    // Year or month differ.
    static bool DiffMonth(const System::DateTime& dt1, const System::DateTime& dt2);
    static int DaysInMonth(const System::DateTime& dt);
    // Midnight of the given day of dt's year and month (unspecified kind).
    static System::DateTime ToDate(const System::DateTime& dt, int day);
};

}  // namespace FrameworkTools
