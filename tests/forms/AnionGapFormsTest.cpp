// The serum (catalogue id 5) and urinary (id 4) anion gap forms: three typed values in mmol/L.
#include "tests/forms/CardioFormTestSupport.h"

#include <array>
#include <ostream>
#include <utility>

using namespace cardioforms;

namespace {

constexpr int kSerum = 5;
constexpr int kUrinary = 4;
constexpr int kResult = 1072; // both forms
// Serum: sodium, chloride, bicarbonate. Urinary: sodium, potassium, chloride.
constexpr std::array<int, 3> kSerumInputs{1076, 1075, 1074};
constexpr std::array<int, 3> kUrinaryInputs{1062, 1063, 1064};

struct GapCase {
    friend void PrintTo(const GapCase& row, std::ostream* os) { *os << row.name; }

    const char* name;
    int catalogueId;
    std::array<const char*, 3> typed; // in the order of the form's boxes
    const char* shown;
};

class AnionGapForm : public frametest::FrameFixture, public ::testing::WithParamInterface<GapCase> {};

TEST_P(AnionGapForm, CalculateShowsTheGapWithTwoDecimals)
{
    const GapCase& c = GetParam();
    std::unique_ptr<CalculatorForm> form = open(c.catalogueId);
    ASSERT_NE(form, nullptr);
    const std::array<int, 3>& inputs = c.catalogueId == kSerum ? kSerumInputs : kUrinaryInputs;
    for (std::size_t k = 0; k < inputs.size(); ++k)
        type(*form, inputs[k], QString::fromUtf8(c.typed[k]));
    calculate(*form);
    EXPECT_EQ(text(*form, kResult), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, AnionGapForm,
                         ::testing::Values(
                             // Serum: Na - (Cl + HCO3).
                             GapCase{"SerumNormal", kSerum, {"140", "104", "24"}, "12.00"},
                             GapCase{"SerumHighGap", kSerum, {"140", "100", "10"}, "30.00"},
                             GapCase{"SerumNegativeGap", kSerum, {"130", "110", "28"}, "-8.00"},
                             GapCase{"SerumEmptyIsMissing", kSerum, {"", "", ""}, ""},
                             // Urinary: Na + K - Cl.
                             GapCase{"UrinaryPositiveGap", kUrinary, {"40", "30", "60"}, "10.00"},
                             GapCase{"UrinaryNegativeGap", kUrinary, {"20", "10", "50"}, "-20.00"}),
                         RowName());

class AnionGapFormReset : public frametest::FrameFixture {};

TEST_F(AnionGapFormReset, SerumEmptiesSodiumBicarbonateAndResultButKeepsTheChloride)
{
    std::unique_ptr<CalculatorForm> form = open(kSerum);
    ASSERT_NE(form, nullptr);
    // The middle box is chloride, and its label says so.
    EXPECT_EQ(text(*form, 1069), QStringLiteral("Serum Cl:"));
    const auto [sodium, chloride, bicarbonate] = kSerumInputs;
    type(*form, sodium, QStringLiteral("140"));
    type(*form, chloride, QStringLiteral("104"));
    type(*form, bicarbonate, QStringLiteral("24"));
    calculate(*form);

    reset(*form);
    EXPECT_EQ(text(*form, sodium), QString());
    EXPECT_EQ(text(*form, bicarbonate), QString());
    EXPECT_EQ(text(*form, kResult), QString());
    EXPECT_EQ(text(*form, chloride), QStringLiteral("104"));

    calculate(*form);
    EXPECT_EQ(text(*form, kResult), QString()) << "sodium and bicarbonate are missing";
}

TEST_F(AnionGapFormReset, UrinaryEmptiesTheThreeInputsAndTheResult)
{
    std::unique_ptr<CalculatorForm> form = open(kUrinary);
    ASSERT_NE(form, nullptr);
    for (const int id : kUrinaryInputs)
        type(*form, id, QStringLiteral("40"));
    calculate(*form);
    EXPECT_EQ(text(*form, kResult), QStringLiteral("40.00"));
    reset(*form);
    for (const int id : kUrinaryInputs)
        EXPECT_EQ(text(*form, id), QString()) << id;
    EXPECT_EQ(text(*form, kResult), QString());
}

} // namespace
