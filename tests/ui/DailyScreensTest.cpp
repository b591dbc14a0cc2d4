/*
 * Checks two static helpers of the daily screens, the text of a waiting time and the number of
 * empty cells before a month's first day, without opening a screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/tools/DateTime.h"
#include "framework/tools/TimeSpan.h"
#include "ui/daily/CalendarViewController.h"
#include "ui/daily/DailyTaskViewController.h"

namespace {
using Orvane::UI::View::CalendarViewController;
using Orvane::UI::View::DailyTaskViewController;
using System::DateTime;
using System::TimeSpan;

TEST(DailyScreens, WaitingTimesReadAsWholeSecondsInTheConstantFormat) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // The 400 ms past three hours are dropped, and 26 hours read as one day and two hours, with
    // the day before a dot.
    for (const Case& c : {Case{TimeSpan::FromMilliseconds(3 * 3600 * 1000 + 400), "03:00:00"},
                          Case{TimeSpan::FromSeconds(4 * 3600 + 59 * 60 + 59), "04:59:59"},
                          // Halves go to the even second.
                          Case{TimeSpan::FromMilliseconds(2500), "00:00:02"}, Case{TimeSpan::FromMilliseconds(3500), "00:00:04"},
                          Case{TimeSpan::FromHours(26), "1.02:00:00"}, Case{TimeSpan::FromSeconds(-5), "-00:00:05"}})
        EXPECT_EQ(DailyTaskViewController::FormatSpan(c.span), c.text) << c.text;
}

TEST(DailyScreens, TheMonthGridStartsOnSunday) {
    // July 2026 starts on a Wednesday, June 2026 on a Monday, November 2026 on a Sunday.
    EXPECT_EQ(CalendarViewController::LeadingCells(DateTime(2026, 7, 15)), 3);
    // The date passed need not be the first: 30 June still counts from Monday 1 June, one cell
    // after Sunday.
    EXPECT_EQ(CalendarViewController::LeadingCells(DateTime(2026, 6, 30)), 1);
    EXPECT_EQ(CalendarViewController::LeadingCells(DateTime(2026, 11, 2)), 0);
}

}  // namespace
