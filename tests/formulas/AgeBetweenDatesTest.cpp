#include "formulas/AgeBetweenDates.h"

#include "platform/core/VariantTime.h"
#include "tests/formulas/TableTest.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double kJan1st2000 = 36526.0;
constexpr double kSecond = 1.0 / 86400.0;

struct Dates {
    double birth;
    double current;
};
using AgeRow = tabletest::Row<Dates>;
using AgeTextTest = tabletest::TableTest<Dates>;

TEST_P(AgeTextTest, ShowsTheSpan)
{
    EXPECT_EQ(AgeText(input().birth, input().current).shown(), expected());
}

constexpr double d0 = kJan1st2000;

INSTANTIATE_TEST_SUITE_P(
    Spans, AgeTextTest,
    testing::Values(
        AgeRow{"SameDay", {d0, d0}, "0 Days"},
        // Weeks follow after 7 days, months after 30, years after 200.
        AgeRow{"SevenDaysHasNoWeeksLine", {d0, d0 + 7}, "7 Days"},
        AgeRow{"EightDaysAddsWeeks", {d0, d0 + 8}, "8 Days\nor 1 weeks and 1 days"},
        AgeRow{"ThirtyDaysHasNoMonthsLine", {d0, d0 + 30}, "30 Days\nor 4 weeks and 2 days"},
        AgeRow{"ThirtyOneDaysAddsMonths", {d0, d0 + 31}, "31 Days\nor 4 weeks and 3 days\nor 1.0 months"},
        AgeRow{"TwoHundredDaysHasNoYearsLine",
               {d0, d0 + 200},
               "200 Days\nor 28 weeks and 4 days\nor 6.6 months"},
        AgeRow{"TwoHundredOneDaysAddsYears",
               {d0, d0 + 201},
               "201 Days\nor 28 weeks and 5 days\nor 6.6 months\nor 0.6 years"},
        AgeRow{"WholeWeeksLeaveNoDays",
               {d0, d0 + 364},
               "364 Days\nor 52 weeks and 0 days\nor 12.0 months\nor 1.0 years"},
        AgeRow{"Century",
               {d0, d0 + 36524},
               "36524 Days\nor 5217 weeks and 5 days\nor 1200.0 months\nor 100.0 years"},
        // The time of day counts: a day less a minute is no whole day.
        AgeRow{"DayLessAMinuteIsZeroDays", {d0 + 0.5, d0 + 1.5 - 60 * kSecond}, "0 Days"},
        // Half a second is added before truncating, so a day less 0.3 s is a day ...
        AgeRow{"DayLessAFractionOfASecondIsADay", {0.0, 1.0 - 0.3 * kSecond}, "1 Days"},
        // ... and so is a span that falls short of a whole number only through rounding.
        AgeRow{"RepresentationErrorIsRoundedAway",
               {1.5896, 129.5896},
               "128 Days\nor 18 weeks and 2 days\nor 4.2 months"},
        // -2.9 is 21:36 on 1899-12-28 and -1.1 is 02:24 on 1899-12-29: 4.8 hours apart.
        AgeRow{"BeforeEpochFractionsCountForward", {-2.9, -1.1}, "0 Days"},
        // -1.75 is 18:00 on 1899-12-29, 0.5 is noon the next day: 18 hours across the epoch.
        AgeRow{"AcrossTheEpoch", {-1.75, 0.5}, "0 Days"},
        AgeRow{"BeforeEpochWholeDays", {-10.25, -3.25}, "7 Days"},
        AgeRow{"BirthOneDayLaterIsNA", {d0 + 1, d0}, "N/A"},
        // Truncation is toward zero: a birth later the same day is no negative whole day.
        AgeRow{"BirthHoursLaterIsZeroDays", {d0 + 0.75, d0 + 0.25}, "0 Days"},
        AgeRow{"UndefinedDateIsNA", {std::numeric_limits<double>::quiet_NaN(), d0}, "N/A"},
        AgeRow{"SpanBeyondADayCountIsNA", {-1e10, 1e10}, "N/A"}),
    tabletest::RowName{});

double variantDate(int year, int month, int day)
{
    platform::SystemTime st;
    st.year = year;
    st.month = month;
    st.day = day;
    double days = 0.0;
    EXPECT_TRUE(platform::SystemTimeToVariantTime(st, &days));
    return days;
}

// Seven calendar years holding the leap days of 2000 and 2004.
TEST(AgeTextCalendar, SevenYearsFromMillennium)
{
    EXPECT_EQ(AgeText(variantDate(2000, 1, 1), variantDate(2007, 1, 1)),
              QStringLiteral("2557 Days\nor 365 weeks and 2 days\nor 84.0 months\nor 7.0 years"));
}

TEST(AgeTextCalendar, LeapYearHasOneDayMore)
{
    EXPECT_EQ(AgeText(variantDate(2004, 2, 28), variantDate(2004, 3, 1)), QStringLiteral("2 Days"));
    EXPECT_EQ(AgeText(variantDate(2003, 2, 28), variantDate(2003, 3, 1)), QStringLiteral("1 Days"));
}

} // namespace
