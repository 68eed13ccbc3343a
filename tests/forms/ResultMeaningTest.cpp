// What a result means, through the real forms: the working's result line states the shown result
// in every form, Copy Result puts a plain record on the clipboard, results go out of date when an
// input changes, implausible values are flagged without blocking, and categories follow the units.
#include "forms/ResultMeaning.h"
#include "formulas/WorkingSteps.h"
#include "platform/ui/ColourScheme.h"
#include "platform/ui/HighContrast.h"
#include "tests/forms/FrameFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using frametest::FrameFixture;

namespace {

struct FormCase {
    int id;
    const char* name;
    std::vector<std::pair<int, const char*>> fields;
    std::vector<std::pair<int, int>> picks{}; // list, entry: the sex where the form asks for it
};

std::ostream& operator<<(std::ostream& os, const FormCase& c)
{
    return os << c.name;
}

const FormCase kForms[] = {
    {0, "BodyMassIndex", {{1010, "70"}, {1012, "175"}}},
    {1, "BodySurfaceArea", {{1010, "70"}, {1012, "175"}}},
    {2, "Cockcroft", {{1037, "40"}, {1010, "70"}, {1039, "100"}}, {{1047, 0}}},
    {3, "NeutrophilCount", {{1048, "4500"}, {1049, "60"}, {1050, "5"}}},
    {4, "UrinaryAnionGap", {{1062, "60"}, {1063, "30"}, {1064, "120"}}},
    {5, "SerumAnionGap", {{1076, "140"}, {1075, "104"}, {1074, "24"}}},
    {6, "AaGradient", {{1077, "12"}, {1078, "5.3"}}},
    {7, "BasalEnergy", {{1089, "30"}, {1090, "70"}, {1091, "175"}}, {{1092, 1}}},
    {8, "CorrectedCalcium", {{1089, "2.0"}, {1090, "30"}}},
    {9, "SodiumProtein", {{1089, "130"}, {1090, "120"}}},
    {10, "SodiumLipid", {{1089, "130"}, {1090, "20"}}},
    {11, "SodiumGlucose", {{1089, "130"}, {1090, "30"}}},
    {12, "MeasuredClearance", {{1121, "1440"}, {1122, "10000"}, {1123, "100"}}},
    {13, "FENa", {{1089, "140"}, {1090, "70"}, {1091, "200"}, {1092, "5000"}}},
    {14, "IdealBodyWeight", {{1089, "175"}}, {{1092, 0}}},
    {15, "Microalbuminuria", {{1089, "0.03"}, {1090, "8840"}}},
    {16, "OsmolarGap", {{1089, "140"}, {1090, "5"}, {1091, "5"}, {1093, "300"}}},
    {17, "SixVariableGfr", {{1089, "60"}, {1090, "88.4"}, {1091, "7"}, {1093, "40"}}, {{1097, 1}}},
    {18, "FourVariableGfr", {{1089, "60"}, {1090, "88.4"}}, {{1097, 0}}},
    {19, "QTc", {{1089, "0.4"}, {1090, "0.8"}}},
    {20, "Age", {}},
    {21, "BloodLoss", {{1089, "45"}, {1091, "30"}, {1090, "70"}}},
    {22, "Fick", {{1091, "15"}, {1090, "98"}, {1092, "70"}}},
    {45, "KidneyFailureRisk", {{2001, "60"}, {2003, "30"}, {2004, "300"}}, {{2002, 0}, {2006, 0}}},
    {46, "Ekfc", {{2001, "60"}, {2003, "88.4"}}, {{2002, 0}}},
    {47, "ChildrenGfr", {{2001, "10"}, {2003, "140"}, {2005, "53"}}, {{2002, 0}}},
    {48, "FreeWaterDeficit", {{2001, "70"}, {2003, "40"}, {2005, "160"}}, {{2004, 0}, {2007, 0}}},
    {49, "WinterFormula", {{2001, "12"}, {2002, "3.0"}}},
};

class FormWorking : public FrameFixture, public ::testing::WithParamInterface<FormCase> {};

TEST_P(FormWorking, WorkingResultLineIsTheShownResult)
{
    auto form = open(GetParam().id);
    ASSERT_TRUE(form);
    for (const auto& [id, text] : GetParam().fields)
        form->setItemText(id, QString::fromUtf8(text));
    for (const auto& [list, entry] : GetParam().picks)
        ASSERT_TRUE(form->pickListEntry(list, entry));
    form->sendCommand(cmd::Calculate);

    QStringList stated;
    for (const QString& line : form->lastWorking().lines())
        if (line.startsWith(working::kResultPrefix))
            stated << line.mid(line.indexOf(QStringLiteral(" = ")) + 3);
    const std::vector<CalculatorForm::ResultSpec>& results = form->results();
    ASSERT_FALSE(results.empty());
    ASSERT_EQ(stated.size(), qsizetype(results.size()))
        << form->lastWorking().lines().join(QLatin1Char('\n')).toStdString();
    for (std::size_t i = 0; i < results.size(); ++i) {
        const QString shown =
            form->itemText(results[i].field).trimmed().replace(QLatin1Char('\n'), QStringLiteral(" / "));
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_TRUE(stated[qsizetype(i)] == shown ||
                    stated[qsizetype(i)].startsWith(shown + QLatin1Char(' ')))
            << stated[qsizetype(i)].toStdString() << " vs " << shown.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, FormWorking, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<FormCase>& info) {
                             return std::string(info.param.name);
                         });

constexpr int kWeight = 1010;
constexpr int kHeight = 1012;
constexpr int kBmi = 1110;

class Meaning : public FrameFixture {};

TEST_F(Meaning, CopyResultPutsOneValueALineOnTheClipboard)
{
    auto form = open(0);
    form->setItemText(kWeight, QStringLiteral("70"));
    form->setItemText(kHeight, QStringLiteral("175"));
    form->sendCommand(cmd::Calculate);
    QApplication::clipboard()->clear();
    ASSERT_TRUE(form->sendCommand(cmd::CopyResult));

    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral("Body Mass Index"));
    EXPECT_EQ(lines[1], QStringLiteral("Weight: 70 kg"));
    EXPECT_EQ(lines[2], QStringLiteral("Height: 175 cm"));
    EXPECT_EQ(lines[3], QString::fromUtf8("BMI: 22.9 kg/m2; Normal weight (WHO adult class 18.5\u201324.9)"));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("Calculated: 20"))) << lines[4].toStdString();
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("Quorvane"))) << lines[5].toStdString();
}

TEST_F(Meaning, CopyAfterAChangeKeepsTheInputsTheResultCameFromAndSaysSo)
{
    auto form = open(0);
    form->setItemText(kWeight, QStringLiteral("70"));
    form->setItemText(kHeight, QStringLiteral("175"));
    form->sendCommand(cmd::Calculate);
    form->setItemText(kWeight, QStringLiteral("90"));
    const QString text = form->copyRecordText();
    EXPECT_TRUE(text.contains(QStringLiteral("Weight: 70 kg\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("90")));
    EXPECT_TRUE(text.contains(QStringLiteral("Warning: The inputs on screen changed")));
}

TEST_F(Meaning, ResultGoesOutOfDateWhenAnInputChangesAndBackWhenCalculated)
{
    auto form = open(0);
    form->setItemText(kWeight, QStringLiteral("70"));
    form->setItemText(kHeight, QStringLiteral("175"));
    EXPECT_FALSE(form->resultsOutOfDate()) << "nothing calculated yet";
    form->sendCommand(cmd::Calculate);
    EXPECT_FALSE(form->resultsOutOfDate());

    form->setItemText(kWeight, QStringLiteral("80"));
    EXPECT_TRUE(form->resultsOutOfDate());
    EXPECT_EQ(form->itemText(kBmi), QStringLiteral("22.9")) << "the text stays until Calculate";
    EXPECT_TRUE(form->item(kBmi)->accessibleDescription().contains(QStringLiteral("Out of date")));

    form->setItemText(kWeight, QStringLiteral("70"));
    EXPECT_FALSE(form->resultsOutOfDate()) << "the inputs are those of the result again";

    form->pickListEntry(1011, 1); // lb
    EXPECT_TRUE(form->resultsOutOfDate()) << "a unit change counts";
    form->sendCommand(cmd::Calculate);
    EXPECT_FALSE(form->resultsOutOfDate());
    EXPECT_TRUE(form->item(kBmi)->accessibleDescription().isEmpty());
}

// Categories stay at 7:1 in every look, out of date at 4.5:1 and fainter than current ones.
TEST(CategoryColours, KeepTheirContrastInEveryLookAndOutOfDate)
{
    for (const ColourLook look : {ColourLook::Light, ColourLook::Dark, ColourLook::HighContrast}) {
        for (const Severity severity : {Severity::Normal, Severity::Borderline, Severity::Abnormal,
                                        Severity::Critical, Severity::Note}) {
            const SeverityColours current = ColoursOf(severity, look);
            const SeverityColours old = OutOfDateColours(current);
            const double now = platform::ContrastRatio(current.text, current.fill);
            const double then = platform::ContrastRatio(old.text, old.fill);
            EXPECT_GE(now, 7.0) << "look " << int(look) << ", severity " << int(severity);
            EXPECT_GE(then, 4.5) << "out of date: look " << int(look) << ", severity " << int(severity);
            EXPECT_LT(then, now) << "out of date looks fainter: look " << int(look);
            EXPECT_EQ(current.text.alpha(), 255);
            EXPECT_EQ(current.fill.alpha(), 255);
        }
    }
    // The dark pairs are dark: light text on a dark fill.
    EXPECT_LT(ColoursOf(Severity::Normal, ColourLook::Dark).fill.lightness(), 80);
}

// An out-of-date result reads at 4.5:1 on its field, in the light palette and in the dark one.
TEST_F(Meaning, AnOutOfDateResultIsFainterAndStillReadable)
{
    for (const bool dark : {false, true}) {
        platform::SetDarkPalette(dark);
        auto form = open(0);
        form->setItemText(kWeight, QStringLiteral("70"));
        form->setItemText(kHeight, QStringLiteral("175"));
        form->sendCommand(cmd::Calculate);
        QWidget* result = form->item(kBmi);
        ASSERT_NE(result, nullptr);
        const QColor field = result->palette().color(result->backgroundRole());
        const double current = platform::ContrastRatio(result->palette().color(QPalette::WindowText), field);
        form->setItemText(kWeight, QStringLiteral("80"));
        ASSERT_TRUE(form->resultsOutOfDate());
        const double old = platform::ContrastRatio(result->palette().color(QPalette::WindowText), field);
        EXPECT_GE(old, 4.5) << (dark ? "dark" : "light");
        EXPECT_LT(old, current) << (dark ? "dark" : "light");
    }
    platform::SetDarkPalette(false);
}

TEST_F(Meaning, ImplausibleValueIsFlaggedButTheResultShows)
{
    auto form = open(0);
    form->setItemText(kWeight, QStringLiteral("700"));
    form->setItemText(kHeight, QStringLiteral("175"));
    form->sendCommand(cmd::Calculate);
    EXPECT_EQ(form->itemText(kBmi), QStringLiteral("228.6"));
    ASSERT_EQ(form->hints().size(), 1u);
    EXPECT_EQ(form->hints()[0].item, kWeight);
    EXPECT_EQ(form->hints()[0].kind, CalculatorForm::HintKind::Implausible);
    EXPECT_EQ(form->hints()[0].text, QStringLiteral("Weight 700 kg is implausibly high. Is the unit lb?"));
    EXPECT_TRUE(form->hintLine()->text().contains(QStringLiteral("implausibly high")));
    EXPECT_FALSE(form->item(kWeight)->styleSheet().isEmpty()) << "the box gets a coloured frame";

    form->setItemText(kWeight, QStringLiteral("70"));
    form->sendCommand(cmd::Calculate);
    EXPECT_TRUE(form->hints().empty());
    EXPECT_TRUE(form->item(kWeight)->styleSheet().isEmpty());
}

TEST_F(Meaning, ImplausibleValueIsFlaggedWhenItsBoxLosesTheFocus)
{
    auto form = open(0);
    showActive(*form);
    form->item(kWeight)->setFocus();
    form->setItemText(kWeight, QStringLiteral("-70"));
    form->item(kHeight)->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(form->hints().size(), 1u);
    EXPECT_EQ(form->hints()[0].text, QStringLiteral("Weight -70 kg cannot be negative."));
}

TEST_F(Meaning, CategoryLineFollowsTheShownNumberAndItsUnit)
{
    auto bmi = open(0);
    bmi->setItemText(kWeight, QStringLiteral("70"));
    bmi->setItemText(kHeight, QStringLiteral("175"));
    bmi->sendCommand(cmd::Calculate);
    auto categories = bmi->shownCategories();
    ASSERT_EQ(categories.size(), 1u);
    EXPECT_EQ(categories[0].first, kBmi);
    EXPECT_TRUE(categories[0].second.text.startsWith(QStringLiteral("Normal weight")));
    const auto* line = bmi->findChild<CategoryLine*>(QStringLiteral("category1110"));
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->isHidden());

    // Corrected calcium 8.80 mg/dl is 2.20 mmol/L, the lower limit of normal.
    auto calcium = open(8);
    calcium->setItemText(1089, QStringLiteral("2.0"));
    calcium->setItemText(1090, QStringLiteral("30"));
    calcium->pickListEntry(1094, 1);
    calcium->sendCommand(cmd::Calculate);
    ASSERT_EQ(calcium->itemText(1117).trimmed(), QStringLiteral("8.80"));
    categories = calcium->shownCategories();
    ASSERT_EQ(categories.size(), 1u);
    EXPECT_EQ(categories[0].second.text, QStringLiteral("Normal"));

    // A form without an accepted category shows none.
    auto bsa = open(1);
    bsa->setItemText(kWeight, QStringLiteral("70"));
    bsa->setItemText(kHeight, QStringLiteral("175"));
    bsa->sendCommand(cmd::Calculate);
    EXPECT_TRUE(bsa->shownCategories().empty());
    EXPECT_FALSE(bsa->findChild<CategoryLine*>());
}

struct UnitFreeRow {
    const char* name;
    int form;
    std::vector<std::pair<int, const char*>> fields;
    int result;
    int resultUnits;
    std::vector<const char*> shown;      // in each unit of the result's list
    std::vector<const char*> categories; // the same band in every one, its limits named in that unit
};

// The category is taken from the number as its own unit shows it: a QTc of 500.4 ms is above 500
// whether the list shows s (0.500), ms or boxes, and a corrected calcium of 2.604 mmol/L is 2.60,
// normal, though 10.42 mg/dl read back would be 2.605.
TEST_F(Meaning, CategoryNeverDependsOnTheUnitShown)
{
    const UnitFreeRow rows[] = {
        {"QTc",
         19,
         {{1089, "500.4"}, {1090, "1000"}},
         1146,
         1095,
         {"0.500", "500.40", "12.51"},
         {"Above 0.500 s: high torsade risk", "Above 500 ms: high torsade risk",
          "Above 12.50 boxes: high torsade risk"}},
        {"CorrectedCalcium",
         8,
         {{1089, "2.604"}, {1090, "40"}},
         1117,
         1094,
         {"2.60", "10.42", "104.16"},
         {"Normal", "Normal", "Normal"}},
    };
    for (const UnitFreeRow& row : rows) {
        for (int unit = 0; unit < int(row.shown.size()); ++unit) {
            SCOPED_TRACE(testing::Message() << row.name << " unit " << unit);
            auto form = open(row.form);
            if (row.form == 19) {
                form->pickListEntry(1092, 1); // QT and RR in ms
                form->pickListEntry(1094, 1);
            }
            for (const auto& [id, text] : row.fields)
                form->setItemText(id, QString::fromLatin1(text));
            form->pickListEntry(row.resultUnits, unit);
            form->sendCommand(cmd::Calculate);
            EXPECT_EQ(form->itemText(row.result).trimmed(),
                      QString::fromLatin1(row.shown[std::size_t(unit)]));
            const auto categories = form->shownCategories();
            ASSERT_EQ(categories.size(), 1u);
            EXPECT_EQ(categories[0].second.text, QString::fromUtf8(row.categories[std::size_t(unit)]));
            // What the form shows and its working stay those of the unit picked.
            const QStringList& working = form->lastWorking().lines();
            const auto said = std::find_if(working.begin(), working.end(), [](const QString& line) {
                return line.startsWith(QStringLiteral("Result: "));
            });
            ASSERT_NE(said, working.end());
            EXPECT_TRUE(said->contains(form->itemText(row.result).trimmed())) << said->toStdString();
            EXPECT_FALSE(form->resultsOutOfDate());
        }
    }
}

// A result emptied by the frame says in the working why it is not shown.
TEST_F(Meaning, WorkingSaysWhyAResultIsNotShown)
{
    const std::pair<const char*, const char*> rows[] = {
        {"-70", "Not shown: Weight -70 kg cannot be negative."},
        {"7O", "Not shown: Weight: \u201c7O\u201d is not a number."},
        {"", "Not shown: Weight is missing."},
    };
    for (const auto& [weight, line] : rows) {
        auto form = open(0);
        form->setItemText(kWeight, QString::fromUtf8(weight));
        form->setItemText(kHeight, QStringLiteral("175"));
        form->sendCommand(cmd::Calculate);
        EXPECT_EQ(form->itemText(kBmi), QString());
        ASSERT_TRUE(form->sendCommand(cmd::Working));
        auto* window = form->findChild<WorkingWindow*>();
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->text().contains(QString::fromUtf8(line))) << window->text().toStdString();
        window->close();
    }

    // A choice the form itself says is missing (the sex of an eGFR) is said there too.
    auto gfr = open(23);
    gfr->setItemText(1201, QStringLiteral("60"));
    gfr->setItemText(1203, QStringLiteral("80"));
    gfr->sendCommand(cmd::Calculate);
    const auto& hints = gfr->hints();
    const auto sex = std::find_if(hints.begin(), hints.end(), [](const CalculatorForm::Hint& h) {
        return h.item == 1202 && h.kind == CalculatorForm::HintKind::Missing;
    });
    ASSERT_NE(sex, hints.end());
    EXPECT_TRUE(gfr->lastWorking().lines().contains(QStringLiteral("Not shown: ") + sex->text));
}

TEST_F(Meaning, WorkingWindowShowsSelectableTextOfTheLastCalculate)
{
    auto form = open(0);
    form->setItemText(kWeight, QStringLiteral("70"));
    form->setItemText(kHeight, QStringLiteral("175"));
    form->sendCommand(cmd::Calculate);
    ASSERT_TRUE(form->sendCommand(cmd::Working));
    auto* window = form->findChild<WorkingWindow*>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->text().contains(QStringLiteral("Result: BMI = 22.9 kg/m2")));
    const auto* text = window->findChild<QPlainTextEdit*>(QStringLiteral("workingText"));
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    window->close();
}

} // namespace
