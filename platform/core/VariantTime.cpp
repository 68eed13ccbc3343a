#include "platform/core/VariantTime.h"

#include <QDate>
#include <cmath>

namespace platform {

namespace {
const QDate kEpoch(1899, 12, 30);
constexpr double kMin = -657434.0;     // 100-01-01
constexpr double kMax = 2958465.99999; // 9999-12-31 23:59:59
} // namespace

bool SystemTimeToVariantTime(const SystemTime& st, double* variant)
{
    if (!variant)
        return false;
    if (st.year < 100 || st.year > 9999 || st.hour < 0 || st.hour > 23 || st.minute < 0 || st.minute > 59 ||
        st.second < 0 || st.second > 59)
        return false;
    const QDate date(st.year, st.month, st.day);
    if (!date.isValid())
        return false;
    const double days = static_cast<double>(kEpoch.daysTo(date));
    const double fraction = (st.hour * 3600.0 + st.minute * 60.0 + st.second) / 86400.0;
    *variant = days < 0 ? days - fraction : days + fraction;
    return true;
}

bool VariantTimeToSystemTime(double variant, SystemTime* st)
{
    if (!st || !std::isfinite(variant) || variant < kMin || variant > kMax)
        return false;
    double whole = std::trunc(variant);
    double fraction = std::fabs(variant - whole);
    auto seconds = static_cast<long long>(std::llround(fraction * 86400.0));
    if (seconds >= 86400) {
        // Rounding carried past midnight: the time of day always runs forward.
        seconds -= 86400;
        whole += 1.0;
    }
    const QDate date = kEpoch.addDays(static_cast<qint64>(whole));
    if (!date.isValid())
        return false;
    st->year = date.year();
    st->month = date.month();
    st->day = date.day();
    st->dayOfWeek = date.dayOfWeek() % 7;
    st->hour = static_cast<int>(seconds / 3600);
    st->minute = static_cast<int>((seconds / 60) % 60);
    st->second = static_cast<int>(seconds % 60);
    st->milliseconds = 0;
    return true;
}

SystemTime systemTimeFrom(const QDateTime& dt)
{
    SystemTime st;
    const QDate d = dt.date();
    const QTime t = dt.time();
    st.year = d.year();
    st.month = d.month();
    st.day = d.day();
    st.dayOfWeek = d.dayOfWeek() % 7;
    st.hour = t.hour();
    st.minute = t.minute();
    st.second = t.second();
    st.milliseconds = t.msec();
    return st;
}

QDateTime toQDateTime(const SystemTime& st)
{
    return QDateTime(QDate(st.year, st.month, st.day), QTime(st.hour, st.minute, st.second));
}

VariantDate VariantDate::currentLocal()
{
    return fromDateTime(QDateTime::currentDateTime());
}

VariantDate VariantDate::fromDateTime(const QDateTime& dt)
{
    VariantDate v;
    if (!dt.isValid() || !SystemTimeToVariantTime(systemTimeFrom(dt), &v.days)) {
        v.days = 0.0;
        v.status = Invalid;
    }
    return v;
}

QDateTime VariantDate::toDateTime() const
{
    SystemTime st;
    if (status != Valid || !VariantTimeToSystemTime(days, &st))
        return {};
    return toQDateTime(st);
}

} // namespace platform
