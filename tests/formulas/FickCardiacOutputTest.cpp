/*
 * Runs CardiacOutputFick over a table of typed texts and compares the one text it shows. The rows
 * cover both haemoglobin units, output against index, and boxes left empty. In the index mode the
 * surface area must be typed; without it the result is empty, not N/A.
 */
#include "formulas/FickCardiacOutput.h"

#include "tests/formulas/TableTest.h"

#include <gtest/gtest.h>

namespace {

// The codes are the reverse of those in the sodium protein test, where g/l is 0.
constexpr int kGPerDl = 0;
constexpr int kGPerL = 1;

// The name goes to the NamedRow base, so it comes first in each row's braces.
struct FickRow : tabletest::NamedRow {
    const char* vo2;
    const char* hb;
    int hbUnit;
    const char* sao2;
    const char* svo2;
    const char* expected;
    // The last two members have defaults so that rows in the absolute mode can stop at the
    // expected text.
    FickMode mode = FickMode::Absolute;
    const char* bsa = "";
};

class FickTable : public ::testing::TestWithParam<FickRow> {};

TEST_P(FickTable, ShowsCardiacOutput)
{
    const FickRow& row = GetParam();
    // Filled by position: the saturations are both texts, so swapping them would compile and only
    // flip the sign.
    const FormulaResult out = CardiacOutputFick(
        {QString::fromLatin1(row.vo2), QString::fromLatin1(row.hb), row.hbUnit, QString::fromLatin1(row.sao2),
         QString::fromLatin1(row.svo2), row.mode, QString::fromLatin1(row.bsa)});
    EXPECT_EQ(out.shown(), QString::fromLatin1(row.expected)) << *out.only().value;
}

// Saturations of 70 and 98 give a difference of -28 instead of 28, hence -3.6. Equal saturations
// or no haemoglobin leave a zero divisor, hence N/A, while an empty VO2 is just a zero numerator.
INSTANTIATE_TEST_SUITE_P(
    Fick, FickTable,
    ::testing::Values(FickRow{"Absolute_VO2_200_Hb15", "200", "15", kGPerDl, "98", "70", "3.6"},
                      FickRow{"Absolute_HbInGramsPerLitre", "250", "150", kGPerL, "98", "65", "3.8"},
                      // Per square metre the output 3.55 l/min is divided once by the BSA typed.
                      FickRow{"PerSquareMetre_DividedByTheBsaTyped", "200", "15", kGPerDl, "98", "70", "1.6",
                              FickMode::PerSquareMetre, "2.2"},
                      FickRow{"PerSquareMetre_Bsa173", "200", "15", kGPerDl, "98", "70", "2.1",
                              FickMode::PerSquareMetre, "1.73"},
                      FickRow{"PerSquareMetre_NoBsaNoIndex", "200", "15", kGPerDl, "98", "70", "",
                              FickMode::PerSquareMetre, ""},
                      // The BSA box is not read in the absolute mode.
                      FickRow{"Absolute_BsaIgnored", "200", "15", kGPerDl, "98", "70", "3.6",
                              FickMode::Absolute, "2.2"},
                      FickRow{"VO2Empty_Zero", "", "15", kGPerDl, "98", "70", "0.0"},
                      FickRow{"VenousAboveArterial_Negative", "200", "15", kGPerDl, "70", "98", "-3.6"},
                      FickRow{"EqualSaturations_NA", "200", "15", kGPerDl, "75", "75", "N/A"},
                      FickRow{"HbEmpty_NA", "200", "", kGPerDl, "98", "70", "N/A"},
                      FickRow{"EverythingEmpty_NA", "", "", kGPerDl, "", "", "N/A"}),
    tabletest::RowName{});

} // namespace
