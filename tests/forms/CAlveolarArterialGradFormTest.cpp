#include "calculators/CAlveolarArterialGrad.h"
#include "resources/CardioIds.h"
#include "tests/forms/CardioFormTestSupport.h"

namespace ctl = idc::CAlveolarArterialGrad;

using namespace cardioforms;

namespace {

using Fixture = FormFixture<CAlveolarArterialGrad, 6>; // catalogue id 6
class GradientFormReset : public Fixture {};
class GradientFormSetUp : public Fixture {};
class GradientFormSlots : public Fixture {};
class GradientFormUnits : public Fixture {};

constexpr int kKpa = 0;
constexpr int kMmHg = 1;
constexpr int kMeters = 0;
constexpr int kFeet = 1;
constexpr int kCmH2O = 2;

struct GradientCase {
    const char* name;
    const char* pao2;
    const char* paco2;
    int pressureUnit;     // of PaO2 and PaCO2
    const char* altitude; // null: the form's default
    int altitudeUnit;
    int resultUnit;
    const char* shown;
};

class GradientForm : public Fixture, public ::testing::WithParamInterface<GradientCase> {};

TEST_P(GradientForm, CalculateShowsTheGradientInTheResultUnit)
{
    const GradientCase& c = GetParam();
    auto* form = open();
    type(*form, ctl::Pao2, QString::fromUtf8(c.pao2));
    pick(*form, ctl::Pao2Units, c.pressureUnit);
    type(*form, ctl::Paco2, QString::fromUtf8(c.paco2));
    pick(*form, ctl::Paco2Units, c.pressureUnit);
    if (c.altitude)
        type(*form, ctl::Altitude, QString::fromUtf8(c.altitude));
    pick(*form, ctl::AltitudeUnits, c.altitudeUnit);
    pick(*form, ctl::GradientUnits, c.resultUnit);
    calculate(*form); // FiO2 21 and R.Q. 0.8 are the form's defaults
    EXPECT_EQ(text(*form, ctl::Result), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, GradientForm,
    ::testing::Values(GradientCase{"SeaLevelMmHg", "90", "40", kMmHg, "0", kMeters, kMmHg, "10"},
                      // The altitude starts at sea level: room air, PaO2 90, PaCO2 40 gives 10, not 1.
                      GradientCase{"DefaultAltitude", "90", "40", kMmHg, nullptr, kMeters, kMmHg, "10"},
                      GradientCase{"DefaultAltitudeInKpa", "90", "40", kMmHg, nullptr, kMeters, kKpa, "1.3"},
                      GradientCase{"Altitude372m", "90", "40", kMmHg, "372", kMeters, kMmHg, "1"},
                      GradientCase{"KpaInputs", "12", "5.3", kKpa, "0", kMeters, kMmHg, "10"},
                      GradientCase{"KpaInputsAndResult", "12", "5.3", kKpa, "0", kMeters, kKpa, "1.3"},
                      GradientCase{"CmH2OStaysWhole", "90", "40", kMmHg, "0", kMeters, kCmH2O, "13"},
                      GradientCase{"BelowZero", "100", "40", kMmHg, "0", kMeters, kMmHg, "Negative"},
                      GradientCase{"MileHighInFeet", "60", "40", kMmHg, "5280", kFeet, kMmHg, "7"}),
    RowName());

TEST_F(GradientFormSetUp, OpensWithTheDefaultsAndFourUnitLists)
{
    auto* form = open();
    EXPECT_EQ(text(*form, ctl::Altitude), QStringLiteral("0")) << "sea level";
    EXPECT_EQ(text(*form, ctl::Fio2), QStringLiteral("21"));
    EXPECT_EQ(text(*form, ctl::Quotient), QStringLiteral("0.8"));
    EXPECT_EQ(text(*form, ctl::Pao2), QString());
    EXPECT_EQ(text(*form, ctl::Result), QString());
    for (const int id : {ctl::Pao2Units, ctl::Paco2Units, ctl::GradientUnits})
        EXPECT_EQ(entries(*form, id), QStringList({"kPa", "mmHg", "cmH20"})) << id;
    EXPECT_EQ(entries(*form, ctl::AltitudeUnits), QStringList({"meters", "feet"}));
    EXPECT_EQ(form->numberPadId(), ctl::NumberPad);
    for (const int id : {ctl::Pao2, ctl::Paco2, ctl::Altitude, ctl::Fio2, ctl::Quotient})
        EXPECT_TRUE(padFollows(*form, id)) << id;
    EXPECT_STREQ(form->GetRuntimeClass()->className, "CAlveolarArterialGrad");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Aleolar Arterial Gradient"));
}

TEST_F(GradientFormReset, RestoresTheDefaultsEmptiesTheGasesAndKeepsTheResult)
{
    auto* form = open({kMmHg, kMmHg, kMeters, kMmHg});
    type(*form, ctl::Pao2, QStringLiteral("90"));
    type(*form, ctl::Paco2, QStringLiteral("40"));
    type(*form, ctl::Altitude, QStringLiteral("0"));
    type(*form, ctl::Fio2, QStringLiteral("40"));
    type(*form, ctl::Quotient, QStringLiteral("1"));
    calculate(*form);
    const QString shown = text(*form, ctl::Result);
    ASSERT_FALSE(shown.isEmpty());

    reset(*form);
    EXPECT_EQ(text(*form, ctl::Pao2), QString());
    EXPECT_EQ(text(*form, ctl::Paco2), QString());
    EXPECT_EQ(text(*form, ctl::Altitude), QStringLiteral("0")) << "sea level";
    EXPECT_EQ(text(*form, ctl::Fio2), QStringLiteral("21"));
    EXPECT_EQ(text(*form, ctl::Quotient), QStringLiteral("0.8"));
    EXPECT_EQ(text(*form, ctl::Result), shown);
}

TEST_F(GradientFormUnits, AResultUnitPickReExpressesTheShownResult)
{
    auto* form = open({kMmHg, kMmHg, kMeters, kMmHg});
    type(*form, ctl::Pao2, QStringLiteral("90"));
    type(*form, ctl::Paco2, QStringLiteral("40"));
    type(*form, ctl::Altitude, QStringLiteral("0"));
    calculate(*form);
    ASSERT_EQ(text(*form, ctl::Result), QStringLiteral("10"));
    pick(*form, ctl::GradientUnits, 2);
    EXPECT_EQ(text(*form, ctl::Result), QStringLiteral("13")); // 9.73 mmHg in cmH20
    EXPECT_EQ(text(*form, ctl::GradientUnits), QStringLiteral("cmH20"));
    pick(*form, ctl::Pao2Units, 0);
    EXPECT_EQ(text(*form, ctl::Result), QStringLiteral("13")) << "an input's unit waits for Calculate";
}

TEST_F(GradientFormSlots, PaO2PaCO2AltitudeAndResultUnitsRoundTrip)
{
    auto* form = open({kMmHg, 2, kFeet, kKpa});
    EXPECT_EQ(text(*form, ctl::Pao2Units), QStringLiteral("mmHg"));
    EXPECT_EQ(text(*form, ctl::Paco2Units), QStringLiteral("cmH20"));
    EXPECT_EQ(text(*form, ctl::AltitudeUnits), QStringLiteral("feet"));
    EXPECT_EQ(text(*form, ctl::GradientUnits), QStringLiteral("kPa"));

    pick(*form, ctl::Pao2Units, 2);
    pick(*form, ctl::Paco2Units, kKpa);
    pick(*form, ctl::AltitudeUnits, kMeters);
    pick(*form, ctl::GradientUnits, kMmHg);
    EXPECT_EQ(usedSlotsBack(*form), (Slots{2, kKpa, kMeters, kMmHg}));

    // A unit the kind does not have falls back to the first.
    auto* foreign = open({3, 1, 2, 9});
    EXPECT_EQ(text(*foreign, ctl::Pao2Units), QStringLiteral("kPa"));
    EXPECT_EQ(text(*foreign, ctl::Paco2Units), QStringLiteral("mmHg"));
    EXPECT_EQ(text(*foreign, ctl::AltitudeUnits), QStringLiteral("meters"));
    EXPECT_EQ(text(*foreign, ctl::GradientUnits), QStringLiteral("kPa"));
}

} // namespace
