#include "formulas/CQCardFick.h"

#include "tests/formulas/TableTest.h"

#include <gtest/gtest.h>

namespace {

constexpr int kGPerDl = 0;
constexpr int kGPerL = 1;

struct FickRow : tabletest::NamedRow {
    const char* vo2;
    const char* hb;
    int hbUnit;
    const char* sao2;
    const char* svo2;
    const char* expected;
};

class FickTable : public ::testing::TestWithParam<FickRow> {};

TEST_P(FickTable, ShowsCardiacOutput)
{
    const FickRow& row = GetParam();
    const FickOutput out =
        CardiacOutputFick({QString::fromLatin1(row.vo2), QString::fromLatin1(row.hb), row.hbUnit,
                           QString::fromLatin1(row.sao2), QString::fromLatin1(row.svo2)});
    EXPECT_EQ(out.text, QString::fromLatin1(row.expected)) << out.litresPerMinute;
}

INSTANTIATE_TEST_SUITE_P(
    Fick, FickTable,
    ::testing::Values(
        FickRow{"Absolute_VO2_200_Hb15", "200", "15", kGPerDl, "98", "70", "3.6"},
        FickRow{"Absolute_HbInGramsPerLitre", "250", "150", kGPerL, "98", "65", "3.8"},
        // Per square metre the VO2 box already holds 200 / 1.73; the quotient is the index as it is.
        FickRow{"PerSquareMetre_IndexIsTheQuotient", "115.6", "15", kGPerDl, "98", "70", "2.1"},
        FickRow{"VO2Empty_Zero", "", "15", kGPerDl, "98", "70", "0.0"},
        FickRow{"VenousAboveArterial_Negative", "200", "15", kGPerDl, "70", "98", "-3.6"},
        FickRow{"EqualSaturations_NA", "200", "15", kGPerDl, "75", "75", "N/A"},
        FickRow{"HbEmpty_NA", "200", "", kGPerDl, "98", "70", "N/A"},
        FickRow{"EverythingEmpty_NA", "", "", kGPerDl, "", "", "N/A"}),
    tabletest::RowName{});

struct Vo2Row : tabletest::NamedRow {
    const char* vo2;
    FickMode mode;
    const char* expected;
};

class FickVo2Switch : public ::testing::TestWithParam<Vo2Row> {};

TEST_P(FickVo2Switch, ConvertsTheVo2Box)
{
    const Vo2Row& row = GetParam();
    EXPECT_EQ(ConvertFickVo2(QString::fromLatin1(row.vo2), row.mode), QString::fromLatin1(row.expected));
}

INSTANTIATE_TEST_SUITE_P(
    ModeSwitch, FickVo2Switch,
    ::testing::Values(Vo2Row{"ToPerSquareMetre_200", "200", FickMode::PerSquareMetre, "115.6"},
                      Vo2Row{"BackToAbsolute_115_6", "115.6", FickMode::Absolute, "200.0"},
                      // Every switch converts again, whatever the mode already was.
                      Vo2Row{"PerSquareMetreTwice", "115.6", FickMode::PerSquareMetre, "66.8"},
                      Vo2Row{"Empty_Zero", "", FickMode::PerSquareMetre, "0.0"}),
    tabletest::RowName{});

} // namespace
