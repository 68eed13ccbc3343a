#include "calculators/CQCardFick.h"
#include "resources/CardioIds.h"
#include "tests/forms/CardioFormTestSupport.h"

#include <QCheckBox>
#include <algorithm>

namespace ctl = idc::CQCardFick;

using namespace cardioforms;

namespace {

using Fixture = FormFixture<CQCardFick, 22>; // catalogue id 22
class FickFormSetUp : public Fixture {};

QCheckBox& bsaSwitch(CalculatorForm& form)
{
    auto* box = form.item<QCheckBox>(ctl::BsaSwitch);
    EXPECT_NE(box, nullptr);
    return *box;
}

bool bsaEnabled(CalculatorForm& form)
{
    return form.item(ctl::Bsa) && form.item(ctl::Bsa)->isEnabled();
}

void enterPatient(CalculatorForm& form, const char* hb, int hbUnit, const char* sao2, const char* svo2)
{
    type(form, ctl::Hb, QString::fromUtf8(hb));
    pick(form, ctl::HemoglobinUnits, hbUnit);
    type(form, ctl::Sao2, QString::fromUtf8(sao2));
    type(form, ctl::Svo2, QString::fromUtf8(svo2));
}

struct FickCase {
    const char* name;
    const char* vo2; // null: the form's default 200
    const char* hb;
    int hbUnit;
    const char* sao2;
    const char* svo2;
    const char* shown;
};

class FickFormAbsolute : public Fixture, public ::testing::WithParamInterface<FickCase> {};

TEST_P(FickFormAbsolute, CalculateShowsLitresPerMinute)
{
    const FickCase& c = GetParam();
    auto* form = open();
    if (c.vo2)
        type(*form, ctl::Vo2, QString::fromUtf8(c.vo2));
    enterPatient(*form, c.hb, c.hbUnit, c.sao2, c.svo2);
    calculate(*form);
    EXPECT_EQ(text(*form, ctl::Result), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, FickFormAbsolute,
                         ::testing::Values(FickCase{"DefaultVo2", nullptr, "15", 0, "98", "70", "3.6"},
                                           FickCase{"HbInGramsPerLitre", "250", "150", 1, "98", "65", "3.8"},
                                           FickCase{"EqualSaturationsAreImpossible", nullptr, "15", 0, "70",
                                                    "70", ""}),
                         RowName());

TEST_F(FickFormSetUp, OpensAbsoluteWithVo2At200AndTheBsaBoxOff)
{
    auto* form = open();
    EXPECT_EQ(text(*form, ctl::Vo2), QStringLiteral("200"));
    EXPECT_FALSE(bsaSwitch(*form).isChecked());
    EXPECT_FALSE(bsaEnabled(*form));
    EXPECT_EQ(entries(*form, ctl::HemoglobinUnits), QStringList({"g/dL", "g/L"}));
    EXPECT_EQ(entries(*form, ctl::Vo2Units), QStringList({"mL/min"}));
    EXPECT_EQ(entries(*form, ctl::ResultUnits), QStringList({"L/min", "L/min/m2"}));
    EXPECT_EQ(text(*form, ctl::HemoglobinUnits), QStringLiteral("g/dL"));
    EXPECT_EQ(text(*form, ctl::Vo2Units), QStringLiteral("mL/min"));
    EXPECT_EQ(text(*form, ctl::ResultUnits), QStringLiteral("L/min"));
    EXPECT_EQ(form->numberPadId(), ctl::NumberPad);
    for (const int id : {ctl::Vo2, ctl::Hb, ctl::Sao2, ctl::Svo2, ctl::Bsa})
        EXPECT_TRUE(padFollows(*form, id)) << id;
    EXPECT_FALSE(padFollows(*form, ctl::Result));
    EXPECT_EQ(usedSlotsBack(*form), Slots{}); // the units are not kept between openings
    EXPECT_STREQ(form->GetRuntimeClass()->className, "CQCardFick");
}

class FickFormModes : public Fixture {
protected:
    void SetUp() override
    {
        form = open();
        enterPatient(*form, "15", 0, "98", "70");
        calculate(*form);
        ASSERT_EQ(text(*form, ctl::Result), QStringLiteral("3.6"));
    }
    // VO2 is the whole body's uptake in both modes: a switch never changes the VO2 box, and the BSA
    // box opens empty, enabled only per square metre.
    void expectMode(bool perSquareMetre, const char* vo2)
    {
        EXPECT_EQ(bsaSwitch(*form).isChecked(), perSquareMetre);
        EXPECT_EQ(bsaEnabled(*form), perSquareMetre);
        EXPECT_EQ(text(*form, ctl::Vo2), QString::fromUtf8(vo2));
        EXPECT_EQ(text(*form, ctl::Bsa), QString());
        EXPECT_EQ(text(*form, ctl::Vo2Units), QStringLiteral("mL/min"));
        EXPECT_EQ(text(*form, ctl::ResultUnits),
                  perSquareMetre ? QStringLiteral("L/min/m2") : QStringLiteral("L/min"));
        EXPECT_EQ(text(*form, ctl::Result), QString());
    }
    CQCardFick* form = nullptr;
};

TEST_F(FickFormModes, TickingAndUntickingKeepsVo2AndEmptiesTheResult)
{
    bsaSwitch(*form).click();
    expectMode(true, "200");
    bsaSwitch(*form).click();
    expectMode(false, "200");
}

TEST_F(FickFormModes, TheIndexIsTheOutputDividedOnceByTheBsaTyped)
{
    bsaSwitch(*form).click();
    calculate(*form);
    EXPECT_EQ(text(*form, ctl::Result), QString()) << "no BSA, no index";
    const auto& hints = form->hints();
    EXPECT_TRUE(std::any_of(hints.begin(), hints.end(), [](const CalculatorForm::Hint& h) {
        return h.item == ctl::Bsa && h.kind == CalculatorForm::HintKind::Missing;
    }));
    type(*form, ctl::Bsa, QStringLiteral("2.2"));
    calculate(*form);
    EXPECT_EQ(text(*form, ctl::Result), QStringLiteral("1.6")); // 3.55 l/min / 2.2 m2
    EXPECT_TRUE(form->copyRecordText().contains(QLatin1String("BSA: 2.2 m2\n")));
    type(*form, ctl::Bsa, QStringLiteral("1.73"));
    calculate(*form);
    EXPECT_EQ(text(*form, ctl::Result), QStringLiteral("2.1"));
}

TEST_F(FickFormModes, ResultListPicksSwitchOnlyWhenTheModeChanges)
{
    pick(*form, ctl::ResultUnits, 1);
    expectMode(true, "200");
    type(*form, ctl::Bsa, QStringLiteral("2.2"));
    pick(*form, ctl::ResultUnits, 1); // the mode already shown: nothing changes
    EXPECT_EQ(text(*form, ctl::Bsa), QStringLiteral("2.2"));
    pick(*form, ctl::ResultUnits, 0);
    expectMode(false, "200");
}

TEST_F(FickFormModes, ResetKeepsTheModeAndPutsVo2Back)
{
    bsaSwitch(*form).click();
    type(*form, ctl::Vo2, QStringLiteral("250"));
    type(*form, ctl::Bsa, QStringLiteral("2.0"));
    calculate(*form);
    reset(*form);
    EXPECT_EQ(text(*form, ctl::Vo2), QStringLiteral("200"));
    for (const int id : {ctl::Hb, ctl::Sao2, ctl::Svo2, ctl::Bsa, ctl::Result})
        EXPECT_EQ(text(*form, id), QString()) << id;
    EXPECT_TRUE(bsaSwitch(*form).isChecked());
    EXPECT_TRUE(bsaEnabled(*form));
    EXPECT_EQ(text(*form, ctl::ResultUnits), QStringLiteral("L/min/m2"));
}

TEST_F(FickFormModes, AHaemoglobinUnitPickKeepsTheResult)
{
    pick(*form, ctl::HemoglobinUnits, 1);
    EXPECT_EQ(text(*form, ctl::Result), QStringLiteral("3.6"));
    EXPECT_EQ(text(*form, ctl::HemoglobinUnits), QStringLiteral("g/L"));
    calculate(*form); // 15 g/L
    EXPECT_EQ(text(*form, ctl::Result), QStringLiteral("35.5"));
}

} // namespace
