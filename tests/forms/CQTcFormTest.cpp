#include "calculators/CQTc.h"
#include "resources/CardioIds.h"
#include "tests/forms/CardioFormTestSupport.h"

namespace ctl = idc::CQTc;

using namespace cardioforms;

namespace {

using Fixture = FormFixture<CQTc, 19>; // catalogue id 19
class QtcFormReset : public Fixture {};
class QtcFormSetUp : public Fixture {};
class QtcFormSlots : public Fixture {};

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
    type(*form, ctl::QtInterval, QString::fromUtf8(c.qt));
    pick(*form, ctl::QtUnits, c.qtUnit);
    type(*form, ctl::RrInterval, QString::fromUtf8(c.rr));
    pick(*form, ctl::RrUnits, c.rrUnit);
    pick(*form, ctl::QtcUnits, c.resultUnit);
    calculate(*form);
    EXPECT_EQ(text(*form, ctl::Result), QString::fromUtf8(c.shown));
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
    for (const int id : {ctl::QtUnits, ctl::RrUnits, ctl::QtcUnits})
        EXPECT_EQ(entries(*form, id), QStringList({"s", "ms", "box"})) << id;
    EXPECT_EQ(text(*form, ctl::Result), QString());
    EXPECT_EQ(form->numberPadId(), ctl::NumberPad);
    EXPECT_EQ(form->numberPad(), form->item(ctl::NumberPad));
    for (const int id : {ctl::QtInterval, ctl::RrInterval})
        EXPECT_TRUE(padFollows(*form, id)) << id;
    EXPECT_STREQ(form->GetRuntimeClass()->className, "CQTc");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Q-Tc"));
}

TEST_F(QtcFormReset, EmptiesBothIntervalsAndTheResult)
{
    auto* form = open({kMs, kMs, kMs});
    type(*form, ctl::QtInterval, QStringLiteral("400"));
    type(*form, ctl::RrInterval, QStringLiteral("800"));
    calculate(*form);
    ASSERT_EQ(text(*form, ctl::Result), QStringLiteral("447.21"));
    reset(*form);
    for (const int id : {ctl::QtInterval, ctl::RrInterval, ctl::Result})
        EXPECT_EQ(text(*form, id), QString()) << id;
    EXPECT_EQ(text(*form, ctl::QtUnits), QStringLiteral("ms"));
}

TEST_F(QtcFormSlots, QtRrAndResultUnitsRoundTrip)
{
    auto* form = open({kMs, kBox, kS});
    EXPECT_EQ(text(*form, ctl::QtUnits), QStringLiteral("ms"));
    EXPECT_EQ(text(*form, ctl::RrUnits), QStringLiteral("box"));
    EXPECT_EQ(text(*form, ctl::QtcUnits), QStringLiteral("s"));
    type(*form, ctl::QtInterval, QStringLiteral("400"));
    type(*form, ctl::RrInterval, QStringLiteral("20")); // 0.8 s in boxes
    calculate(*form);
    EXPECT_EQ(text(*form, ctl::Result), QStringLiteral("0.447"));

    pick(*form, ctl::QtUnits, kBox);
    pick(*form, ctl::RrUnits, kS);
    pick(*form, ctl::QtcUnits, kMs);
    EXPECT_EQ(usedSlotsBack(*form), (Slots{kBox, kS, kMs}));

    auto* foreign = open({3, -2, 1});
    EXPECT_EQ(text(*foreign, ctl::QtUnits), QStringLiteral("s"));
    EXPECT_EQ(text(*foreign, ctl::RrUnits), QStringLiteral("s"));
    EXPECT_EQ(text(*foreign, ctl::QtcUnits), QStringLiteral("ms"));
}

} // namespace
