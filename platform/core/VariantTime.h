// Automation dates: days since 1899-12-30 at midnight, the fraction being the time of day.
// Before the epoch the whole days count down while the fraction still counts forward in time
// magnitude (-1.25 is 1899-12-29 06:00), as the device's conversion does.
#pragma once

#include <QDateTime>
#include <cstdint>

namespace platform {

struct SystemTime {
    int year = 0;
    int month = 0;     // 1..12
    int dayOfWeek = 0; // 0 = Sunday; ignored on input
    int day = 0;       // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int milliseconds = 0; // ignored on input, 0 on output
};

// False for a date outside 100-01-01 .. 9999-12-31 or fields out of range.
bool SystemTimeToVariantTime(const SystemTime& st, double* variant);
// False when the value lies outside that range; times are rounded to the nearest second.
bool VariantTimeToSystemTime(double variant, SystemTime* st);

SystemTime systemTimeFrom(const QDateTime& dt);
QDateTime toQDateTime(const SystemTime& st);

// A date-and-time as the records keep it: a day number and a status.
struct VariantDate {
    enum Status : std::int32_t { Valid = 0, Invalid = 1 };
    double days = 0.0;
    std::int32_t status = Valid;

    static VariantDate currentLocal();
    static VariantDate fromDateTime(const QDateTime& dt);
    QDateTime toDateTime() const; // invalid QDateTime when the status or the value is invalid
};

} // namespace platform
