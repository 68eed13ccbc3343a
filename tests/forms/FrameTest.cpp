// What every calculator form gets from the frame, shown on the body mass index form: number pad
// binding, unit lists, the number pad setting, Exit and the saved choices, Interpretation...,
// label painting and the pad's placement.
#include "calculators/BMIDlg.h"
#include "calculators/BSADlg.h"
#include "interpretation/CHTML.h"
#include "platform/ui/CommandBar.h"
#include "resources/BodySizeIds.h"
#include "tests/common/TestSupport.h"
#include "tests/forms/FrameFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <gtest/gtest.h>

namespace ctl = idc::BMIDlg;

using frametest::FrameFixture;
using frametest::SavedChoices;

namespace {

BMIDlg& asBmi(CalculatorForm& form)
{
    return dynamic_cast<BMIDlg&>(form);
}

void tapKeys(CNumberPad& pad, const QString& keys)
{
    for (const QChar c : keys) {
        int key = -1;
        for (int k = 0; k < CNumberPad::kKeyCount; ++k)
            if (pad.KeyChar(k) == c.toLatin1() || (c == QLatin1Char('B') && pad.KeyChar(k) == 8))
                key = k;
        ASSERT_GE(key, 0) << "no key " << c.toLatin1();
        QTest::mouseClick(&pad, Qt::LeftButton, {}, pad.KeyRects()[std::size_t(key)].toRect().center());
    }
}

QString text(const CalculatorForm& form, int id)
{
    return form.itemText(id);
}

} // namespace

TEST_F(FrameFixture, PadTypesIntoTheLastFocusedBoxAndKeepsItWhenAUnitListTakesTheFocus)
{
    auto form = open(0);
    ASSERT_NE(form, nullptr);
    showActive(*form);
    CNumberPad& pad = *form->numberPad();
    // The first control, the weight box, has the focus from the start.
    ASSERT_TRUE(testsupport::waitFor([&] { return form->item(ctl::Weight)->hasFocus(); }));
    tapKeys(pad, QStringLiteral("70"));
    EXPECT_EQ(text(*form, ctl::Weight), QStringLiteral("70"));

    QTest::mouseClick(form->item(ctl::Height), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitFor([&] { return form->item(ctl::Height)->hasFocus(); }));
    tapKeys(pad, QStringLiteral("175"));

    form->item(ctl::HeightUnits)->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(testsupport::waitFor([&] { return form->item(ctl::HeightUnits)->hasFocus(); }));
    tapKeys(pad, QStringLiteral(".5B"));
    EXPECT_EQ(text(*form, ctl::Height), QStringLiteral("175."));
    EXPECT_EQ(text(*form, ctl::Weight), QStringLiteral("70"));
    EXPECT_EQ(pad.Target(), form->item(ctl::Height));
}

TEST_F(FrameFixture, UnitPickStoresTheIndexAndRecomputesNothing)
{
    auto form = open(0);
    BMIDlg& bmi = asBmi(*form);
    form->setItemText(ctl::Weight, QStringLiteral("70"));
    form->setItemText(ctl::Height, QStringLiteral("175"));
    form->sendCommand(cmd::Calculate);
    ASSERT_EQ(text(*form, ctl::Result), QStringLiteral("22.9"));

    auto* weightList = form->item<QComboBox>(ctl::WeightUnits);
    EXPECT_EQ(weightList->currentIndex(), 0) << "the saved unit is the entry shown";
    EXPECT_EQ(weightList->currentText(), QStringLiteral("kg"));
    ASSERT_TRUE(form->pickListEntry(ctl::WeightUnits, 1));
    EXPECT_EQ(bmi.weight.selectedUnit, 1);
    EXPECT_EQ(weightList->currentText(), QStringLiteral("lb"));
    EXPECT_EQ(text(*form, ctl::Weight), QStringLiteral("70")) << "the typed number is not converted";
    EXPECT_EQ(text(*form, ctl::Result), QStringLiteral("22.9")) << "nothing is recomputed";

    ASSERT_TRUE(form->pickListEntry(ctl::WeightUnits, 0));
    EXPECT_EQ(text(*form, ctl::Result), QStringLiteral("22.9"));
    form->sendCommand(cmd::Calculate);
    EXPECT_EQ(text(*form, ctl::Result), QStringLiteral("22.9")) << "read in kg again";

    ASSERT_TRUE(form->pickListEntry(ctl::WeightUnits, 1));
    form->sendCommand(cmd::Calculate);
    EXPECT_EQ(text(*form, ctl::Result), QStringLiteral("10.4")) << "the next Calculate reads the new unit";
}

TEST_F(FrameFixture, ProgramChangesOfAListAreNoPick)
{
    auto form = open(0);
    form->item<QComboBox>(ctl::HeightUnits)->setCurrentIndex(2);
    EXPECT_EQ(asBmi(*form).height.selectedUnit, 0);
}

TEST_F(FrameFixture, NumberPadSettingOffDisablesAndHidesThePad)
{
    auto form = open(0, {}, false);
    showActive(*form);
    CNumberPad* pad = form->numberPad();
    EXPECT_TRUE(pad->isHidden());
    EXPECT_FALSE(pad->isEnabled());
    ASSERT_TRUE(testsupport::waitFor([&] { return form->item(ctl::Weight)->hasFocus(); }));
    // A tap where the pad would be lands on the form, which types nothing.
    QTest::mouseClick(form->clientArea(), Qt::LeftButton, {}, pad->geometry().center());
    EXPECT_TRUE(text(*form, ctl::Weight).isEmpty());

    QTest::keyClicks(form->item(ctl::Weight), QStringLiteral("70"));
    form->setItemText(ctl::Height, QStringLiteral("175"));
    form->sendCommand(cmd::Calculate);
    EXPECT_EQ(text(*form, ctl::Result), QStringLiteral("22.9"));
}

TEST_F(FrameFixture, ExitClosesAsCancelledAndTheSlotsAreCopiedBack)
{
    auto form = open(0);
    driveModals([](platform::Dialog& d) {
        d.pickListEntry(ctl::WeightUnits, 1);
        d.pickListEntry(ctl::HeightUnits, 2);
        d.sendCommand(cmd::Exit);
        QCoreApplication::sendPostedEvents(&d);
        EXPECT_TRUE(d.hasEnded()) << "Exit closes the form";
    });
    EXPECT_EQ(form->DoModal(), platform::Dialog::kResultCancel);
    EXPECT_EQ(m_modalRuns, 1);
    SavedChoices saved{};
    saved.fill(9);
    form->CopyBackSavedChoices(saved);
    EXPECT_EQ(saved[0], 1);
    EXPECT_EQ(saved[1], 2);
    EXPECT_EQ(saved[2], 9) << "slots the form does not use keep their values";

    // Reopened with them, the lists show the saved units.
    auto again = open(0, saved);
    EXPECT_EQ(again->item<QComboBox>(ctl::WeightUnits)->currentText(), QStringLiteral("lb"));
    EXPECT_EQ(again->item<QComboBox>(ctl::HeightUnits)->currentText(), QStringLiteral("feet"));
}

namespace {
struct SlotRow {
    const char* name;
    int form;
    SavedChoices in;
    SavedChoices out;
};
class SavedSlots : public FrameFixture, public ::testing::WithParamInterface<SlotRow> {};
} // namespace

TEST_P(SavedSlots, OutOfRangeChoicesFallBackToZero)
{
    const SlotRow& row = GetParam();
    auto form = open(row.form, row.in);
    SavedChoices back = row.in;
    form->CopyBackSavedChoices(back);
    EXPECT_EQ(back, row.out);
}

INSTANTIATE_TEST_SUITE_P(Slots, SavedSlots,
                         ::testing::Values(SlotRow{"BmiInRange", 0, {1, 2}, {1, 2}},
                                           SlotRow{"BmiNegative", 0, {-1, 1}, {0, 1}},
                                           SlotRow{"BmiMetres", 0, {1, 3}, {1, 3}},
                                           SlotRow{"BmiEmptyUnitOfTheKind", 0, {1, 4}, {1, 0}},
                                           SlotRow{"BsaEquationInRange", 1, {1, 0, 2}, {1, 0, 2}},
                                           SlotRow{"BsaEquationTooLarge", 1, {0, 0, 3}, {0, 0, 0}},
                                           SlotRow{"IbwHuge", 14, {2, 1 << 30, 7}, {2, 0, 7}}),
                         [](const ::testing::TestParamInfo<SlotRow>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(FrameFixture, MenuBarOffersCalculateAndTheOptions)
{
    auto form = open(0);
    platform::CommandBar* bar = form->commandBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->menuId(), 147);
    EXPECT_EQ(bar->button(0)->text(), QStringLiteral("Calculate"));
    EXPECT_EQ(bar->button(1)->text(), QStringLiteral("Options"));
    QStringList options;
    for (QAction* a : bar->popup(1)->actions())
        options << a->text();
    EXPECT_EQ(options, (QStringList{QStringLiteral("Exit"), QStringLiteral("Interpretation..."),
                                    QStringLiteral("Working..."), QStringLiteral("Copy Result"),
                                    QStringLiteral("Print..."), QStringLiteral("Reset")}));
    EXPECT_EQ(form->clientArea()->size(), QSize(240, 268));
    EXPECT_EQ(form->size(), QSize(240, 268 + form->hintLine()->height() + platform::CommandBar::kHeight))
        << "the hint line lies between the controls and the command bar";

    form->setItemText(ctl::Weight, QStringLiteral("100"));
    form->setItemText(ctl::Height, QStringLiteral("160"));
    bar->button(0)->click();
    EXPECT_EQ(text(*form, ctl::Result), QStringLiteral("39.1"));
    ASSERT_TRUE(bar->choose(cmd::Reset));
    EXPECT_TRUE(text(*form, ctl::Weight).isEmpty());
}

TEST_F(FrameFixture, InterpretationOpensTheViewerOnTheFormsPage)
{
    const QString page = QStringLiteral("Program Files\\Quorvane\\Body Mass Index\\Body Mass Index.htm");
    const QString host = m_dir.filePath(QStringLiteral("install/Program Files/Quorvane/Body Mass Index"));
    ASSERT_TRUE(QDir().mkpath(host));
    QFile file(host + QStringLiteral("/Body Mass Index.htm"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<p>BMI page</p>");
    file.close();

    const auto previous = CalculatorForm::setInterpretationViewer(&CHTML::View);
    QString shownPath, shownText;
    driveModals([&](platform::Dialog& d) {
        auto* viewer = dynamic_cast<CHTML*>(&d);
        ASSERT_NE(viewer, nullptr);
        shownPath = viewer->pagePath;
        shownText = viewer->htmlControl->toPlainText();
    });
    auto form = open(0);
    form->interpretationPath = page;
    EXPECT_TRUE(form->sendCommand(cmd::FormInterpretation));
    CalculatorForm::setInterpretationViewer(previous);
    EXPECT_EQ(m_modalRuns, 1);
    EXPECT_EQ(shownPath, page);
    EXPECT_EQ(shownText, QStringLiteral("BMI page"));
    EXPECT_FALSE(form->hasEnded()) << "the form stays open";
}

namespace {

// The form painted over a plain blue background.
QImage paintedOverBlue(CalculatorForm& form)
{
    QImage blue(240, 320, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 200));
    form.backgroundImage.bitmap = blue;
    return form.clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect labelRect(const CalculatorForm& form, const QString& labelText)
{
    for (const platform::Dialog::Control& c : form.controls())
        if (c.tpl->isLabel() && c.text == labelText)
            return c.rect;
    return QRect();
}

bool isDark(QRgb p)
{
    return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60;
}

// Bounding box of the dark pixels inside `area`.
QRect darkBox(const QImage& image, const QRect& area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isDark(image.pixel(x, y)))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

} // namespace

TEST_F(FrameFixture, LabelsAreDrawnBlackWithAWhiteOutline)
{
    auto form = open(0);
    const QRect weight = labelRect(*form, QStringLiteral("Weight:"));
    ASSERT_TRUE(weight.isValid());
    const QImage image = paintedOverBlue(*form);
    const QRgb background = image.pixel(2, 2);
    ASSERT_EQ(background, qRgb(0, 0, 200));

    int dark = 0, white = 0;
    for (int y = weight.top() - 1; y <= weight.bottom() + 1; ++y) {
        for (int x = weight.left() - 1; x <= weight.right() + 1; ++x) {
            const QRgb p = image.pixel(x, y);
            white += qRed(p) > 180 && qGreen(p) > 180; // the background has neither
            if (!isDark(p))
                continue;
            ++dark;
            // Every text pixel is walled off from the background by the outline.
            for (const QPoint n : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                EXPECT_NE(image.pixel(x + n.x(), y + n.y()), background) << "at " << x << "," << y;
        }
    }
    EXPECT_GT(dark, 20);
    EXPECT_GT(white, 20);
}

TEST_F(FrameFixture, PlusLabelsAreLargerRightAlignedAndLoseThePlus)
{
    auto form = open(0);
    // Same text in a normal and in a large label, both right-aligned.
    form->setItemText(ctl::WeightLabel, QStringLiteral("MMM"));
    form->setItemText(ctl::BmiLabel, QStringLiteral("+MMM"));
    const QImage image = paintedOverBlue(*form);
    const QRect normalRect = labelRect(*form, QStringLiteral("MMM"));
    const QRect largeRect = labelRect(*form, QStringLiteral("+MMM"));
    const QRect normal = darkBox(image, normalRect);
    const QRect large = darkBox(image, largeRect);
    ASSERT_TRUE(normal.isValid());
    ASSERT_TRUE(large.isValid());
    EXPECT_GT(large.height(), normal.height());
    EXPECT_GT(large.width(), normal.width());
    // 1.4 / 1.2 larger; a drawn "+" would make it far wider.
    EXPECT_LT(large.width(), normal.width() * 13 / 10);
    EXPECT_GE(large.right(), largeRect.right() - 3) << "right-aligned";
    EXPECT_GE(normal.right(), normalRect.right() - 3);
}

TEST_F(FrameFixture, MinusLabelIsADoubleRuleAlongItsTop)
{
    auto form = open(0);
    const QRect rule = labelRect(*form, QStringLiteral("-"));
    ASSERT_EQ(rule, QRect(23, 84, 169, 12));
    const QImage image = paintedOverBlue(*form);
    for (int x = rule.left(); x <= rule.right(); ++x) {
        EXPECT_EQ(image.pixel(x, rule.top()), qRgb(0, 0, 0)) << x;
        EXPECT_EQ(image.pixel(x, rule.top() + 1), qRgb(0, 0, 200)) << x;
        EXPECT_EQ(image.pixel(x, rule.top() + 2), qRgb(0, 0, 0)) << x;
    }
    EXPECT_EQ(image.pixel(rule.right() + 1, rule.top()), qRgb(0, 0, 200)) << "the right end is exclusive";
    EXPECT_EQ(image.pixel(rule.left() + 5, rule.top() + 3), qRgb(0, 0, 200)) << "nothing else is drawn";
}

TEST_F(FrameFixture, WithoutABackgroundPictureTheFormStillPaints)
{
    auto form = open(0);
    ASSERT_TRUE(form->backgroundImage.bitmap.isNull());
    const QImage image = form->clientArea()->grab().toImage();
    EXPECT_EQ(image.size(), QSize(240, 268));
    EXPECT_TRUE(darkBox(image, labelRect(*form, QStringLiteral("Weight:"))).isValid());
}

TEST_F(FrameFixture, LayoutNumberPadPortraitFollowsTheInputPanel)
{
    auto form = open(0);
    platform::InputPanel::setInfo({platform::kSipDocked, {0, 214, 240, 294}, {0, 26, 240, 294}});
    LayoutNumberPad(*form, 240, 268, ctl::NumberPad);
    EXPECT_EQ(form->item(ctl::NumberPad)->geometry(), QRect(48, 214, 144, 80));
}

TEST_F(FrameFixture, LayoutNumberPadLandscapeTakesTheRightSideUnlessThePanelIsShown)
{
    auto form = open(0);
    LayoutNumberPad(*form, 320, 188, ctl::NumberPad);
    EXPECT_EQ(form->item(ctl::NumberPad)->geometry(), QRect(224, 56, 96, 75));

    platform::InputPanel::setInfo(
        {platform::kSipOn | platform::kSipDocked, {0, 108, 320, 188}, {0, 0, 320, 108}});
    form->item(ctl::NumberPad)->setGeometry(1, 2, 3, 4);
    LayoutNumberPad(*form, 320, 188, ctl::NumberPad);
    EXPECT_EQ(form->item(ctl::NumberPad)->geometry(), QRect(1, 2, 3, 4))
        << "a shown, docked panel leaves the pad alone";
}

TEST_F(FrameFixture, ShownFormPlacesThePadOnTheSimulatedPanelAndFollowsTurning)
{
    auto form = open(0);
    showActive(*form);
    ASSERT_TRUE(testsupport::waitFor([&] {
        return form->item(ctl::NumberPad)->geometry() == QRect(48, 188, 144, 80);
    })) << ::testing::PrintToString(form->item(ctl::NumberPad)->geometry());
    form->resize(320, 188 + form->hintLine()->height() + platform::CommandBar::kHeight);
    ASSERT_TRUE(testsupport::waitFor([&] { return form->clientArea()->size() == QSize(320, 188); }))
        << ::testing::PrintToString(form->clientArea()->size());
    ASSERT_TRUE(testsupport::waitFor([&] {
        return form->item(ctl::NumberPad)->geometry() == QRect(224, 56, 96, 75);
    })) << ::testing::PrintToString(form->item(ctl::NumberPad)->geometry());
}

TEST_F(FrameFixture, FormsReportTheirOwnRunTimeClass)
{
    auto bmi = open(0);
    auto bsa = open(1);
    EXPECT_STREQ(bmi->GetRuntimeClass()->className, "BMIDlg");
    EXPECT_STREQ(bsa->GetRuntimeClass()->className, "BSADlg");
    EXPECT_TRUE(bmi->IsKindOf(&platform::Dialog::classDialog));
    EXPECT_FALSE(bmi->IsKindOf(&BSADlg::classBSADlg));
}

TEST_F(FrameFixture, ControlsAreNamedForTestsAndScreenReaders)
{
    auto form = open(0);
    EXPECT_EQ(form->item(ctl::Weight)->objectName(), QStringLiteral("edit_1010"));
    EXPECT_EQ(form->item(ctl::Weight)->accessibleName(), QStringLiteral("Weight"));
    EXPECT_EQ(form->item(ctl::HeightUnits)->accessibleName(), QStringLiteral("Height unit"));
    EXPECT_EQ(form->item(ctl::Result)->accessibleName(), QStringLiteral("BMI"));
    EXPECT_EQ(form->item(ctl::NumberPad)->accessibleName(), QStringLiteral("Number pad"));
}
