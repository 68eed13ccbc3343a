// The frame's input checks around Calculate, shown on the body mass index form: a required input
// that reads as 0 empties its result instead of keeping the old one, and the hint line says why;
// text that is not a plain number is named with the number it was read as.
#include "platform/ui/CommandBar.h"
#include "tests/forms/FrameFixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

using frametest::FrameFixture;

namespace {

constexpr int kWeight = 1010;
constexpr int kHeight = 1012;
constexpr int kResult = 1110;
using Kind = CalculatorForm::HintKind;

struct CheckRow {
    const char* name;
    const char* weight;
    const char* height;
    const char* result;         // after a first Calculate that showed 22.9
    std::vector<int> hintItems; // in screen order
    std::vector<Kind> hintKinds;
    const char* hintText = ""; // the hint line's text, when it is looked at
    const char* category = ""; // the category line under the result, when it is looked at
    const char* weightUnit = "kg";
};

class InputChecks : public FrameFixture, public ::testing::WithParamInterface<CheckRow> {};

TEST_P(InputChecks, RequiredInputsAndHints)
{
    const CheckRow& row = GetParam();
    auto form = open(0);
    form->setItemText(kWeight, QStringLiteral("70"));
    form->setItemText(kHeight, QStringLiteral("175"));
    form->sendCommand(cmd::Calculate);
    ASSERT_EQ(form->itemText(kResult), QStringLiteral("22.9"));
    ASSERT_TRUE(form->hints().empty());

    form->setItemText(kWeight, QString::fromUtf8(row.weight));
    form->setItemText(kHeight, QString::fromUtf8(row.height));
    form->sendCommand(cmd::Calculate);
    EXPECT_EQ(form->itemText(kResult), QString::fromUtf8(row.result));
    std::vector<int> items;
    std::vector<Kind> kinds;
    for (const CalculatorForm::Hint& hint : form->hints()) {
        items.push_back(hint.item);
        kinds.push_back(hint.kind);
    }
    EXPECT_EQ(items, row.hintItems);
    EXPECT_EQ(kinds, row.hintKinds);
    if (*row.hintText) {
        EXPECT_EQ(form->hintLine()->text(), QString::fromUtf8(row.hintText));
    }
    if (*row.category) {
        const auto shown = form->shownCategories();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.front().second.text, QString::fromUtf8(row.category));
    }
    EXPECT_EQ(form->item<QComboBox>(1011)->currentText(), QString::fromUtf8(row.weightUnit));
}

INSTANTIATE_TEST_SUITE_P(
    Bmi, InputChecks,
    ::testing::Values(
        CheckRow{"AllPlain",
                 "100",
                 "160",
                 "39.1",
                 {},
                 {},
                 "",
                 "Obesity class II (WHO adult class 35.0\u201339.9)"},
        CheckRow{"EmptyWeight", "", "175", "", {kWeight}, {Kind::Missing}, "Weight is missing."},
        CheckRow{
            "ZeroWeight", "0.0", "175", "", {kWeight}, {Kind::Missing}, "Weight is 0: a result needs it."},
        CheckRow{"LettersForHeight",
                 "70",
                 "tall",
                 "",
                 {kHeight},
                 {Kind::NotANumber},
                 "Height: \u201ctall\u201d is not a number."},
        CheckRow{"BothMissing",
                 "",
                 "",
                 "",
                 {kWeight, kHeight},
                 {Kind::Missing, Kind::Missing},
                 "Weight is missing.\nHeight is missing."},
        // A unit of the box typed after the number: the list shows it and the hint says so.
        CheckRow{"TrailingUnitIsTaken",
                 "70 kg",
                 "175",
                 "22.9",
                 {kWeight},
                 {Kind::NotANumber},
                 "Weight: \u201c70 kg\u201d read as 70 kg."},
        CheckRow{"TrailingUnitSwitchesTheList",
                 "154lb",
                 "175",
                 "22.8",
                 {kWeight},
                 {Kind::NotANumber},
                 "Weight: \u201c154lb\u201d read as 154 lb; the unit list now shows lb.",
                 "Normal weight (WHO adult class 18.5\u201324.9)",
                 "lb"},
        CheckRow{"UnitTheBoxDoesNotOffer",
                 "11 st",
                 "175",
                 "",
                 {kWeight},
                 {Kind::NotANumber},
                 "Weight: \u201c11 st\u201d is not a number. The units here are kg, lb."},
        // Never read as far as it goes.
        CheckRow{"TwoSeparators",
                 "70",
                 "1.75.0",
                 "",
                 {kHeight},
                 {Kind::NotANumber},
                 "Height: \u201c1.75.0\u201d is not a number."},
        CheckRow{"CyrillicCommaIsNoDigit",
                 "1\u04315",
                 "175",
                 "",
                 {kWeight},
                 {Kind::NotANumber},
                 "Weight: \u201c1\u04315\u201d is not a number."},
        CheckRow{"PastTheArithmetic",
                 "1e39",
                 "175",
                 "",
                 {kWeight},
                 {Kind::NotANumber},
                 "Weight: \u201c1e39\u201d is too large to calculate with."},
        CheckRow{"DecimalCommaIsPlain", "70,5", "175", "23.0", {}, {}},
        CheckRow{"CommaThatCouldGroupThousands",
                 "70,000",
                 "175",
                 "22.9",
                 {kWeight},
                 {Kind::NotANumber},
                 "Weight: \u201c70,000\u201d read as 70 (decimal comma)."},
        // Impossible: no result.
        CheckRow{"NegativeWeightIsImpossible",
                 "-70",
                 "175",
                 "",
                 {kWeight},
                 {Kind::Impossible},
                 "Weight -70 kg cannot be negative."},
        CheckRow{"HeightPastAnyPerson",
                 "70",
                 "300",
                 "",
                 {kHeight},
                 {Kind::Impossible},
                 "Height 300 cm is impossible: above 272 cm."},
        // Implausible: the result, but no confident category beside it.
        CheckRow{"MetresTypedAsCentimetres",
                 "70",
                 "1.75",
                 "228571.4",
                 {kHeight},
                 {Kind::Implausible},
                 "Height 1.75 cm is implausibly low. Is the unit m?",
                 "Check the inputs"},
        CheckRow{"ImplausibleWeight",
                 "600",
                 "175",
                 "195.9",
                 {kWeight},
                 {Kind::Implausible},
                 "Weight 600 kg is implausibly high. Is the unit lb?",
                 "Check the inputs"}),
    [](const ::testing::TestParamInfo<CheckRow>& info) { return std::string(info.param.name); });

// A hint about a box goes as soon as the box changes; the others stay.
TEST_F(FrameFixture, HintsFollowTheInputs)
{
    auto form = open(0);
    form->sendCommand(cmd::Calculate);
    ASSERT_EQ(form->hints().size(), 2u);
    form->setItemText(kWeight, QStringLiteral("70"));
    ASSERT_EQ(form->hints().size(), 1u);
    EXPECT_EQ(form->hints()[0].item, kHeight);
    EXPECT_EQ(form->hintLine()->text(), QStringLiteral("Height is missing."));
    form->setItemText(kHeight, QStringLiteral("175"));
    EXPECT_TRUE(form->hints().empty());
    EXPECT_TRUE(form->hintLine()->text().isEmpty());

    // A unit picked is a change of its box.
    form->setItemText(kHeight, QStringLiteral("1.75"));
    form->sendCommand(cmd::Calculate);
    ASSERT_EQ(form->hints().size(), 1u);
    form->pickListEntry(1013, 3);
    EXPECT_TRUE(form->hints().empty());
    form->sendCommand(cmd::Calculate);
    EXPECT_EQ(form->itemText(kResult), QStringLiteral("22.9"));
    EXPECT_TRUE(form->hints().empty()) << "1.75 m is a height";
}

TEST_F(FrameFixture, ResetClearsTheHintsAndTheNextCalculateChecksAgain)
{
    auto form = open(0);
    form->sendCommand(cmd::Calculate);
    EXPECT_EQ(form->hints().size(), 2u);
    EXPECT_FALSE(form->hintLine()->text().isEmpty());
    form->sendCommand(cmd::Reset);
    EXPECT_TRUE(form->hints().empty());
    EXPECT_TRUE(form->hintLine()->text().isEmpty());
}

TEST_F(FrameFixture, HintLineHidesNoControlWithThePadOnOrOff)
{
    for (const bool pad : {true, false}) {
        auto form = open(0, {}, pad);
        showActive(*form);
        form->sendCommand(cmd::Calculate);
        QLabel* line = form->hintLine();
        ASSERT_EQ(line, form->findChild<QLabel*>(QStringLiteral("hintLine")));
        EXPECT_TRUE(line->isVisible());
        const QRect lineRect(line->mapTo(form.get(), QPoint(0, 0)), line->size());
        EXPECT_GE(line->height(), 2 * line->fontMetrics().lineSpacing()) << "room for two hints";
        for (const platform::Dialog::Control& control : form->controls()) {
            if (!control.widget || control.widget->isHidden())
                continue;
            const QRect r(control.widget->mapTo(form.get(), QPoint(0, 0)), control.widget->size());
            EXPECT_FALSE(lineRect.intersects(r)) << control.widget->objectName().toStdString();
        }
        const QRect bar(form->commandBar()->mapTo(form.get(), QPoint(0, 0)), form->commandBar()->size());
        EXPECT_FALSE(lineRect.intersects(bar));
        form->close();
    }
}

TEST_F(FrameFixture, ScreenReadersGetTheHints)
{
    auto form = open(0);
    form->sendCommand(cmd::Calculate);
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(form->hintLine());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(QAccessible::Name), QStringLiteral("Hints"));
    EXPECT_EQ(line->text(QAccessible::Description), QStringLiteral("Weight is missing.\nHeight is missing."));
}

} // namespace

namespace {

// Four missing inputs do not fit two lines: the line names them together; the full texts stay in
// the hints and for screen readers.
TEST_F(FrameFixture, ManyMissingInputsAreNamedTogether)
{
    auto form = open(16, {0, 0, 1});
    form->sendCommand(cmd::Calculate);
    ASSERT_EQ(form->hints().size(), 4u);
    EXPECT_EQ(form->hintLine()->text(),
              QStringLiteral("Missing: Sodium, BUN or urea, Glucose, Measured osmolality."));
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(form->hintLine());
    EXPECT_EQ(line->text(QAccessible::Description).count(QLatin1Char('\n')), 3);
}

} // namespace
