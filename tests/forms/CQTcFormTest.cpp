#include "calculators/CQTc.h"
#include "tests/forms/CardioFormTestSupport.h"

using namespace cardioforms;

namespace {

using Fixture = FormFixture<CQTc, 19>; // catalogue id 19
class QtcFormReset : public Fixture {};
class QtcFormSetUp : public Fixture {};
class QtcFormSlots : public Fixture {};

constexpr int kQt = 1089;
constexpr int kRr = 1090;
constexpr int kResult = 1146;
constexpr int kQtUnits = 1092;
constexpr int kRrUnits = 1094;
constexpr int kResultUnits = 1095;

constexpr int kS = 0;
constexpr int kMs = 1;
constexpr int kBox = 2;

struct QtcCase {
    const char* name;
    const char* qt;
    int qtUnit;
    const char* rr;
    int rrUnit;
    int resultUnit;
    const char* shown;
};

class QtcForm : public Fixture, public ::testing::WithParamInterface<QtcCase> {};

TEST_P(QtcForm, CalculateShowsBazettInTheResultUnit)
{
    const QtcCase& c = GetParam();
    auto* form = open();
    type(*form, kQt, QString::fromUtf8(c.qt));
    pick(*form, kQtUnits, c.qtUnit);
    type(*form, kRr, QString::fromUtf8(c.rr));
    pick(*form, kRrUnits, c.rrUnit);
    pick(*form, kResultUnits, c.resultUnit);
    calculate(*form);
    EXPECT_EQ(text(*form, kResult), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, QtcForm,
                         ::testing::Values(QtcCase{"InSeconds", "400", kMs, "800", kMs, kS, "0.447"},
                                           QtcCase{"InMilliseconds", "400", kMs, "800", kMs, kMs, "447.21"},
                                           QtcCase{"InBoxes", "400", kMs, "800", kMs, kBox, "11.18"},
                                           QtcCase{"OneSecondRr", "0.36", kS, "1", kS, kMs, "360.00"},
                                           QtcCase{"NoRr", "400", kMs, "", kMs, kMs, ""}),
                         RowName());

TEST_F(QtcFormSetUp, ThreeIntervalListsAndItsOwnPadId)
{
    auto* form = open();
    for (const int id : {kQtUnits, kRrUnits, kResultUnits})
        EXPECT_EQ(entries(*form, id), QStringList({"s", "ms", "box"})) << id;
    EXPECT_EQ(text(*form, kResult), QString());
    EXPECT_EQ(form->numberPadId(), 1145);
    EXPECT_EQ(form->numberPad(), form->item(1145));
    for (const int id : {kQt, kRr})
        EXPECT_TRUE(padFollows(*form, id)) << id;
    EXPECT_STREQ(form->GetRuntimeClass()->className, "CQTc");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Q-Tc"));
}

TEST_F(QtcFormReset, EmptiesBothIntervalsAndTheResult)
{
    auto* form = open({kMs, kMs, kMs});
    type(*form, kQt, QStringLiteral("400"));
    type(*form, kRr, QStringLiteral("800"));
    calculate(*form);
    ASSERT_EQ(text(*form, kResult), QStringLiteral("447.21"));
    reset(*form);
    for (const int id : {kQt, kRr, kResult})
        EXPECT_EQ(text(*form, id), QString()) << id;
    EXPECT_EQ(text(*form, kQtUnits), QStringLiteral("ms"));
}

TEST_F(QtcFormSlots, QtRrAndResultUnitsRoundTrip)
{
    auto* form = open({kMs, kBox, kS});
    EXPECT_EQ(text(*form, kQtUnits), QStringLiteral("ms"));
    EXPECT_EQ(text(*form, kRrUnits), QStringLiteral("box"));
    EXPECT_EQ(text(*form, kResultUnits), QStringLiteral("s"));
    type(*form, kQt, QStringLiteral("400"));
    type(*form, kRr, QStringLiteral("20")); // 0.8 s in boxes
    calculate(*form);
    EXPECT_EQ(text(*form, kResult), QStringLiteral("0.447"));

    pick(*form, kQtUnits, kBox);
    pick(*form, kRrUnits, kS);
    pick(*form, kResultUnits, kMs);
    EXPECT_EQ(usedSlotsBack(*form), (Slots{kBox, kS, kMs}));

    auto* foreign = open({3, -2, 1});
    EXPECT_EQ(text(*foreign, kQtUnits), QStringLiteral("s"));
    EXPECT_EQ(text(*foreign, kRrUnits), QStringLiteral("s"));
    EXPECT_EQ(text(*foreign, kResultUnits), QStringLiteral("ms"));
}

} // namespace
