#include "formulas/CopyRecord.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

TEST(CopyRecord, OneValueALineWithUnitsCategoryWarningsDateAndProgram)
{
    CopyRecord record;
    record.calculator = QStringLiteral("Body Mass Index");
    record.inputs = {{QStringLiteral("Weight"), QStringLiteral("700"), QStringLiteral("kg"), {}},
                     {QStringLiteral("Height:"), QStringLiteral("175"), QStringLiteral("cm"), {}},
                     {QStringLiteral("Bands"), QString(), QStringLiteral("%"), {}}};
    record.results = {{QStringLiteral("BMI"), QStringLiteral("228.6"), QStringLiteral("kg/m2"),
                       QStringLiteral("Obesity class III")},
                      {QStringLiteral("Gap"), QStringLiteral("2925 "), QString(), {}},
                      {QStringLiteral("Other"), QString(), QStringLiteral("mL"), {}}};
    record.warnings = {QStringLiteral("Weight 700 kg is implausibly high. Is the unit lb?")};
    record.when = QDateTime(QDate(2026, 3, 4), QTime(9, 5, 59));
    record.program = QStringLiteral("Quorvane");
    record.version = QStringLiteral("1.2.3");

    EXPECT_EQ(CopyRecordText(record),
              QStringLiteral("Body Mass Index\n"
                             "Weight: 700 kg\n"
                             "Height: 175 cm\n"
                             "Bands: (empty)\n"
                             "BMI: 228.6 kg/m2; Obesity class III\n"
                             "Gap: 2925\n"
                             "Other: (no result)\n"
                             "Warning: Weight 700 kg is implausibly high. Is the unit lb?\n"
                             "Calculated: 2026-03-04 09:05\n"
                             "Quorvane 1.2.3\n"));
}
