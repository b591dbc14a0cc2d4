/*
 * Tests small helpers for dates, lists, stacks and optional functions, mostly at the edges where
 * their answer changes. Date comparisons look at calendar fields or week boundaries, not at
 * elapsed time. The helpers that hand out a value return whether they succeeded and reset the
 * output to its default when they fail, so the tests put another value there first. List and stack
 * helpers also take a pointer, where null counts as a failed lookup.
 */
#include <gtest/gtest.h>

#include <stack>
#include <vector>

#include "framework/tools/DateTimeExtension.h"
#include "framework/tools/ListExtension.h"
#include "framework/tools/StackExtension.h"
#include "framework/tools/Tools.h"

namespace {
using FrameworkTools::DateTimeExtension;
using System::DateTime;

// The number of days between two dates does not settle the answer. January 14 and 20 are six days
// apart within one Sunday-to-Saturday week, while January 15 and 21 are also six days apart but
// have a Sunday between them.
TEST(DateTimeExtension, DiffWeekStartsWeeksOnSunday) {
    struct Case {
        DateTime a, b;
        bool expected;
        const char* what;
    };
    const Case cases[] = {
        {DateTime(2024, 1, 13, 23, 59, 59), DateTime(2024, 1, 14), true, "Saturday then the next Sunday"},
        {DateTime(2024, 1, 15), DateTime(2024, 1, 17), false, "Monday then Wednesday of the same week"},
        {DateTime(2024, 1, 17, 1, 0, 0), DateTime(2024, 1, 17, 23, 0, 0), false, "same date"},
        {DateTime(2024, 1, 15), DateTime(2024, 1, 23), true, "eight days apart"},
        {DateTime(2024, 1, 16), DateTime(2024, 1, 23), true, "same weekday exactly seven days later"},
        {DateTime(2024, 1, 15), DateTime(2024, 1, 21), true, "Monday then the Sunday six days on"},
        {DateTime(2024, 1, 16), DateTime(2024, 1, 18), false, "Tuesday then Thursday"},
        {DateTime(2024, 1, 14), DateTime(2024, 1, 20, 23, 0, 0), false, "Sunday then Saturday of the same week"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DateTimeExtension::DiffWeek(c.a, c.b), c.expected);
        // Swapping the arguments must not change the result, since the earlier date may come in
        // either position.
        EXPECT_EQ(DateTimeExtension::DiffWeek(c.b, c.a), c.expected);
    }
}

TEST(DateTimeExtension, FieldComparisonsAndDaySpans) {
    DateTime t(2024, 1, 31, 23, 59, 59);
    // 999 milliseconds stay inside the same second, so nothing differs yet.
    EXPECT_FALSE(DateTimeExtension::DiffSecond(t, t.AddMilliseconds(999)));
    EXPECT_TRUE(DateTimeExtension::DiffSecond(t, t.AddSeconds(1)));
    EXPECT_FALSE(DateTimeExtension::DiffMinute(DateTime(2024, 1, 1, 10, 5, 0), DateTime(2024, 1, 1, 10, 5, 59)));
    // One second apart is enough when it crosses a minute, although the 59 seconds in the check
    // before were not.
    EXPECT_TRUE(DateTimeExtension::DiffMinute(DateTime(2024, 1, 1, 10, 5, 59), DateTime(2024, 1, 1, 10, 6, 0)));
    // Calendar dates count, not elapsed time.
    EXPECT_EQ(DateTimeExtension::DaySpan(DateTime(2024, 2, 1, 0, 0, 1), t), 1);
    // The sign follows the order of the arguments: the first date minus the second.
    EXPECT_EQ(DateTimeExtension::DaySpan(t, DateTime(2024, 2, 1)), -1);
    EXPECT_FALSE(DateTimeExtension::DiffDays(t, DateTime(2024, 1, 31)));
    EXPECT_TRUE(DateTimeExtension::DiffMonth(t, t.AddSeconds(1)));
    // The same month in another year counts as a different month.
    EXPECT_TRUE(DateTimeExtension::DiffMonth(DateTime(2023, 1, 5), DateTime(2024, 1, 5)));
    EXPECT_FALSE(DateTimeExtension::DiffMonth(DateTime(2024, 1, 1), t));
    EXPECT_EQ(DateTimeExtension::DaysInMonth(DateTime(2024, 2, 10)), 29);
    // Keeps the year and month, sets the given day and drops the time of day.
    EXPECT_EQ(DateTimeExtension::ToDate(t, 1), DateTime(2024, 1, 1));
}

// Stands in for a random source: it ignores the bound, gives zero each time and counts the draws,
// which makes a shuffle predictable.
struct CountingRandom {
    int calls = 0;
    int Next(int n) {
        ++calls;
        return 0;
    }
};

TEST(ListExtension, ShuffleDrawsFromTheEnd) {
    CountingRandom random;
    std::vector<int> empty;
    std::vector<int> one{7};
    FrameworkTools::ListExtension::Shuffle(empty, random);
    FrameworkTools::ListExtension::Shuffle(one, random);
    // Lists of zero or one element have nothing to exchange, so no number may be drawn for them.
    EXPECT_EQ(random.calls, 0);

    // Always drawing 0 moves each last element to the front in turn.
    std::vector<int> list{1, 2, 3, 4};
    FrameworkTools::ListExtension::Shuffle(list, random);
    EXPECT_EQ(random.calls, 3);
    // The steps are 4 2 3 1, then 3 2 4 1, then 2 3 4 1. Three draws suffice for four elements
    // because the last one left has no choice.
    EXPECT_EQ(list, (std::vector<int>{2, 3, 4, 1}));
}

TEST(ListExtension, IndexChecksAndSafeReads) {
    std::vector<int> list{5, 6};
    const std::vector<int>* missing = nullptr;
    EXPECT_TRUE(FrameworkTools::ListExtension::CheckIndex(list, 1));
    EXPECT_FALSE(FrameworkTools::ListExtension::CheckIndex(list, 2));
    EXPECT_FALSE(FrameworkTools::ListExtension::CheckIndex(list, -1));
    EXPECT_FALSE(FrameworkTools::ListExtension::CheckIndex(missing, 0));
    int value = 9;
    EXPECT_TRUE(FrameworkTools::ListExtension::TryGetValue(list, 0, value));
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(FrameworkTools::ListExtension::TryGetValue(missing, 0, value));
    // The 5 from the successful read is gone, so a failed read does not leave an old value behind.
    EXPECT_EQ(value, 0);
    FrameworkTools::ListExtension::Swap(list, 0, 1);
    EXPECT_EQ(list, (std::vector<int>{6, 5}));
}

TEST(StackExtension, TryPopOnEmptyOrMissingStack) {
    std::stack<int> stack;
    std::stack<int>* missing = nullptr;
    int value = 3;
    EXPECT_FALSE(FrameworkTools::StackExtension::TryPop(stack, value));
    // The 3 set above is replaced by zero even though nothing was popped.
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(FrameworkTools::StackExtension::TryPop(missing, value));
    stack.push(4);
    EXPECT_TRUE(FrameworkTools::StackExtension::TryPop(stack, value));
    EXPECT_EQ(value, 4);
    EXPECT_TRUE(stack.empty());
}

// The first function decides whether there is a value and the second supplies it. If the first
// says no or either is null, the call fails and the output is reset.
TEST(Tools, TryOutValueNeedsBothFunctions) {
    int value = 1;
    EXPECT_TRUE(FrameworkTools::Tools::TryOutValue<int>([] { return true; }, [] { return 8; }, value));
    EXPECT_EQ(value, 8);
    EXPECT_FALSE(FrameworkTools::Tools::TryOutValue<int>([] { return false; }, [] { return 8; }, value));
    EXPECT_EQ(value, 0);
    // Set to a nonzero value again, otherwise the zero left by the previous failure would satisfy
    // the next check.
    value = 2;
    EXPECT_FALSE(FrameworkTools::Tools::TryOutValue<int>([] { return true; }, nullptr, value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(FrameworkTools::Tools::TryOutValue<int>(nullptr, [] { return 8; }, value));
}

}  // namespace
