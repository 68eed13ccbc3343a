#include "platform/core/VariantTime.h"

#include <gtest/gtest.h>

using platform::SystemTime;

namespace {

struct DateCase {
    const char* label;
    int year, month, day, hour, minute, second;
    double variant;
};

std::ostream& operator<<(std::ostream& os, const DateCase& c)
{
    return os << c.label;
}

class VariantDates : public ::testing::TestWithParam<DateCase> {};

TEST_P(VariantDates, BothWays)
{
    const DateCase& c = GetParam();
    SystemTime st;
    st.year = c.year;
    st.month = c.month;
    st.day = c.day;
    st.hour = c.hour;
    st.minute = c.minute;
    st.second = c.second;
    double v = 0;
    ASSERT_TRUE(platform::SystemTimeToVariantTime(st, &v));
    EXPECT_DOUBLE_EQ(v, c.variant);

    SystemTime back;
    ASSERT_TRUE(platform::VariantTimeToSystemTime(c.variant, &back));
    EXPECT_EQ(back.year, c.year);
    EXPECT_EQ(back.month, c.month);
    EXPECT_EQ(back.day, c.day);
    EXPECT_EQ(back.hour, c.hour);
    EXPECT_EQ(back.minute, c.minute);
    EXPECT_EQ(back.second, c.second);
}

INSTANTIATE_TEST_SUITE_P(Calendar, VariantDates,
                         ::testing::Values(DateCase{"Epoch", 1899, 12, 30, 0, 0, 0, 0.0},
                                           DateCase{"FirstOf1900", 1900, 1, 1, 0, 0, 0, 2.0},
                                           DateCase{"LeapDay1900IsNotADay", 1900, 3, 1, 0, 0, 0, 61.0},
                                           DateCase{"Y2K", 2000, 1, 1, 0, 0, 0, 36526.0},
                                           DateCase{"Noon", 2000, 1, 1, 12, 0, 0, 36526.5},
                                           DateCase{"LeapDay2024", 2024, 2, 29, 6, 0, 0, 45351.25},
                                           DateCase{"DayBeforeEpochAtSix", 1899, 12, 29, 6, 0, 0, -1.25},
                                           DateCase{"EarlyCentury", 1800, 1, 1, 0, 0, 0, -36522.0},
                                           DateCase{"LastDay", 9999, 12, 31, 0, 0, 0, 2958465.0}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(VariantTime, OutOfRangeIsRefused)
{
    SystemTime st;
    st.year = 99;
    st.month = 12;
    st.day = 31;
    double v = 0;
    EXPECT_FALSE(platform::SystemTimeToVariantTime(st, &v));
    st.year = 2023;
    st.month = 2;
    st.day = 29;
    EXPECT_FALSE(platform::SystemTimeToVariantTime(st, &v));
    SystemTime out;
    EXPECT_FALSE(platform::VariantTimeToSystemTime(3e6, &out));
    EXPECT_FALSE(platform::VariantTimeToSystemTime(std::nan(""), &out));
}

TEST(VariantTime, RoundsToTheSecondAcrossMidnight)
{
    SystemTime st;
    ASSERT_TRUE(platform::VariantTimeToSystemTime(36526.0 + 86399.9999 / 86400.0, &st));
    EXPECT_EQ(st.day, 2);
    EXPECT_EQ(st.hour, 0);
    EXPECT_EQ(st.second, 0);
}

TEST(VariantDate, CurrentLocalIsValidAndRoundTrips)
{
    const auto now = platform::VariantDate::currentLocal();
    EXPECT_EQ(now.status, platform::VariantDate::Valid);
    const QDateTime dt(QDate(2026, 12, 18), QTime(13, 30, 15));
    EXPECT_EQ(platform::VariantDate::fromDateTime(dt).toDateTime(), dt);
    EXPECT_FALSE(platform::VariantDate::fromDateTime(QDateTime()).toDateTime().isValid());
}

} // namespace
