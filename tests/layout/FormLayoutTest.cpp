// Every form as a user first sees it, with its worked example calculated: no two controls overlap,
// no painted label, rule or category line runs into a control, every text fits its box in the font it
// is drawn in, and the focus frame of every control that takes the focus stays on the form. The
// suite runs at zoom 1 and at zoom 2 (CMakeLists.txt), since fonts round differently, and both again
// with the window in German (QUORVANE_TEST_LANG), whose texts are longer.
#include "calculators/FormDriver.h"
#include "catalogue/Calculators.h"
#include "forms/FormPainting.h"
#include "platform/ui/CommandBar.h"
#include "tests/forms/FrameFixture.h"
#include "translations/Translation.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using frametest::FrameFixture;

namespace {

// The high-contrast look's focus band.
constexpr int kWidestFocusBand = 4;

// A thing that takes room on the client area.
struct Piece {
    QString name;
    QRect rect;
};

QString nameOf(const QWidget* w)
{
    const QString accessible = w->accessibleName();
    return accessible.isEmpty() ? w->objectName()
                                : QStringLiteral("%1 (%2)").arg(accessible, w->objectName());
}

QString describe(const QRect& r)
{
    return QStringLiteral("[%1,%2 %3x%4]").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The width a widget's text needs beyond its own frame and decoration, or 0 when it has no one-line
// text to fit.
int neededWidth(const QWidget* w, int* room)
{
    const QFontMetrics metrics(w->font());
    if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
        *room = edit->contentsRect().width() - 6; // the frame's and the text margins
        return metrics.horizontalAdvance(edit->text());
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        *room = combo->width() - 11 - 4; // the slim arrow, the frame and the text's margin
        return metrics.horizontalAdvance(combo->currentText());
    }
    if (const auto* check = qobject_cast<const QCheckBox*>(w); check && !check->text().isEmpty()) {
        QStyleOptionButton option;
        option.initFrom(check);
        const int indicator = check->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, check) +
                              check->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, check);
        *room = check->width() - indicator;
        return metrics.horizontalAdvance(QString(check->text()).remove(QLatin1Char('&')));
    }
    if (const auto* button = qobject_cast<const QPushButton*>(w)) {
        *room = button->width() - 6;
        return metrics.horizontalAdvance(QString(button->text()).remove(QLatin1Char('&')));
    }
    return 0;
}

// A label that wraps (a result field, a category line): the height its text needs at its width.
bool labelCut(const QLabel* label, QString* why)
{
    if (label->text().isEmpty())
        return false;
    const QRect inside =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const QFontMetrics metrics(label->font());
    const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
    const QRect needed = metrics.boundingRect(QRect(0, 0, inside.width(), 100000), flags, label->text());
    if (needed.height() <= inside.height() + 1 && needed.width() <= inside.width() + 1)
        return false;
    *why = QStringLiteral("needs %1x%2 in %3x%4")
               .arg(needed.width())
               .arg(needed.height())
               .arg(inside.width())
               .arg(inside.height());
    return true;
}

// Every fault of one form as it shows now.
QStringList faultsOf(const CalculatorForm& form)
{
    QStringList faults;
    const QRect client(QPoint(0, 0), form.clientArea()->size());
    std::vector<Piece> widgets;
    std::vector<Piece> framed;
    for (QWidget* w : form.clientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisibleTo(form.clientArea()) || w->objectName() == QLatin1String("focusFrame"))
            continue;
        widgets.push_back({nameOf(w), w->geometry()});
        // The usual focus band and its white edge, three pixels round the control.
        if (w->focusPolicy() & Qt::TabFocus && w->isEnabled())
            framed.push_back({nameOf(w), w->geometry().adjusted(-3, -3, 3, 3)});
        if (!client.contains(w->geometry()))
            faults << QStringLiteral("%1 %2 is not all on the form").arg(nameOf(w), describe(w->geometry()));
        int room = 0;
        if (const int needed = neededWidth(w, &room); needed > room)
            faults << QStringLiteral("%1: its text needs %2 pixels, the box gives %3")
                          .arg(nameOf(w))
                          .arg(needed)
                          .arg(room);
        QString why;
        if (const auto* label = qobject_cast<const QLabel*>(w); label && labelCut(label, &why))
            faults << QStringLiteral("%1: \"%2\" is cut: %3").arg(nameOf(w), label->text(), why);
        // The focus frame is drawn round the control, its band and a white edge outside it, in
        // the high-contrast look the widest band.
        if (w->focusPolicy() & Qt::TabFocus && w->isEnabled()) {
            const int out = kWidestFocusBand + 1;
            // The frame is the window's child: it may lie over a scroll bar, not off the window.
            const QRect frame =
                QRect(form.clientArea()->mapTo(&form, w->pos()), w->size()).adjusted(-out, -out, out, out);
            const QRect window(0, 0, form.width(),
                               form.height() - platform::CommandBar::kHeight - form.footer()->height());
            if (!window.contains(frame))
                faults << QStringLiteral("%1: its focus frame %2 is cut by the form's edge")
                              .arg(nameOf(w), describe(frame));
        }
    }
    for (std::size_t a = 0; a < widgets.size(); ++a)
        for (std::size_t b = a + 1; b < widgets.size(); ++b)
            if (widgets[a].rect.intersects(widgets[b].rect))
                faults << QStringLiteral("%1 %2 overlaps %3 %4")
                              .arg(widgets[a].name, describe(widgets[a].rect), widgets[b].name,
                                   describe(widgets[b].rect));

    const std::vector<PaintedLabel> labels = PaintedLabels(form);
    const auto labelName = [&form](const PaintedLabel& label) {
        const QString text = form.controls()[std::size_t(label.index)].text;
        return label.rule ? QStringLiteral("the rule at %1").arg(describe(label.box))
                          : QStringLiteral("\"%1\"").arg(text);
    };
    for (std::size_t a = 0; a < labels.size(); ++a) {
        const PaintedLabel& label = labels[a];
        if (label.spills)
            faults << QStringLiteral("%1 does not fit its box %2: it needs %3")
                          .arg(labelName(label), describe(label.box), describe(label.ink));
        if (!client.contains(label.ink))
            faults
                << QStringLiteral("%1 %2 is not all on the form").arg(labelName(label), describe(label.ink));
        // A text above or below a control must clear its focus frame (a caption beside its box
        // may touch it, and a rule is only drawn over).
        for (const Piece& w : framed)
            if (!label.rule && label.ink.intersects(w.rect) &&
                (label.ink.bottom() < w.rect.top() + 3 || label.ink.top() > w.rect.bottom() - 3))
                faults << QStringLiteral("%1 %2 lies under the focus frame of %3 %4")
                              .arg(labelName(label), describe(label.ink), w.name, describe(w.rect));
        for (const Piece& w : widgets)
            if (label.ink.intersects(w.rect))
                faults << QStringLiteral("%1 %2 runs into %3 %4")
                              .arg(labelName(label), describe(label.ink), w.name, describe(w.rect));
        for (std::size_t b = a + 1; b < labels.size(); ++b)
            if (label.ink.intersects(labels[b].ink))
                faults << QStringLiteral("%1 %2 runs into %3 %4")
                              .arg(labelName(label), describe(label.ink), labelName(labels[b]),
                                   describe(labels[b].ink));
    }
    return faults;
}

// The window's language for the whole run, as the program installs it from the locale.
class WindowLanguage : public ::testing::Environment {
public:
    void SetUp() override
    {
        const QByteArray lang = qgetenv("QUORVANE_TEST_LANG");
        if (lang.isEmpty())
            return;
        ASSERT_TRUE(InstallDisplayLanguage(ChooseDisplayLanguage(
            [lang](const char* name) { return QByteArrayView(name) == "LANG" ? lang : QByteArray(); })));
    }
    void TearDown() override { UninstallDisplayLanguage(); }
};
[[maybe_unused]] const auto* const kWindowLanguage = ::testing::AddGlobalTestEnvironment(new WindowLanguage);

class FormLayout : public FrameFixture, public ::testing::WithParamInterface<int> {};

TEST_P(FormLayout, NothingOverlapsAndEveryTextFits)
{
    const CalculatorDescriptor& row = kCalculators[GetParam()];
    CalculatorForm::SavedChoices saved{};
    std::copy(row.example.saved.begin(), row.example.saved.end(), saved.begin());
    std::unique_ptr<CalculatorForm> form = open(row.id, saved);
    ASSERT_NE(form, nullptr);
    form->show();
    const QStringList opened = faultsOf(*form);
    FormDriver driver(*form);
    for (const char* step : row.example.steps)
        ASSERT_EQ(driver.apply(QString::fromUtf8(step)), QString()) << step;
    ASSERT_EQ(driver.apply(QStringLiteral("calculate")), QString());
    QApplication::processEvents();
    QStringList calculated = faultsOf(*form);
    for (const QString& fault : opened)
        if (!calculated.contains(fault))
            calculated << QStringLiteral("as opened: ") + fault;
    EXPECT_TRUE(calculated.isEmpty()) << row.name << " at zoom " << form->devicePixelRatioF() << ":\n  "
                                      << calculated.join(QStringLiteral("\n  ")).toStdString();
    // Pictures to look at: LAYOUT_SHOTS=folder.
    if (const QString dir = qEnvironmentVariable("LAYOUT_SHOTS"); !dir.isEmpty())
        form->grab().save(QStringLiteral("%1/%2.png").arg(dir).arg(row.id, 2, 10, QLatin1Char('0')));
}

// States past the worked example that show the longest texts a form has.
struct LaterState {
    const char* formClass;
    std::vector<const char*> steps;
};

class LongerTexts : public FrameFixture, public ::testing::WithParamInterface<LaterState> {};

TEST_P(LongerTexts, StillFit)
{
    const auto row =
        std::find_if(std::begin(kCalculators), std::end(kCalculators), [](const CalculatorDescriptor& c) {
            return QLatin1String(c.formClass) == QLatin1String(GetParam().formClass);
        });
    ASSERT_NE(row, std::end(kCalculators));
    CalculatorForm::SavedChoices saved{};
    std::copy(row->example.saved.begin(), row->example.saved.end(), saved.begin());
    std::unique_ptr<CalculatorForm> form = open(row->id, saved);
    ASSERT_NE(form, nullptr);
    form->show();
    FormDriver driver(*form);
    for (const char* step : row->example.steps)
        ASSERT_EQ(driver.apply(QString::fromUtf8(step)), QString()) << step;
    for (const char* step : GetParam().steps)
        ASSERT_EQ(driver.apply(QString::fromUtf8(step)), QString()) << step;
    ASSERT_EQ(driver.apply(QStringLiteral("calculate")), QString());
    QApplication::processEvents();
    const QStringList faults = faultsOf(*form);
    EXPECT_TRUE(faults.isEmpty()) << row->name << ":\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
}

// The KDIGO risk of an eGFR with albuminuria: "G2 A2: moderately increased risk".
INSTANTIATE_TEST_SUITE_P(States, LongerTexts,
                         ::testing::Values(LaterState{"CCkdEpi2021", {"1205=50", "1206=#0"}},
                                           // The adjusted weight, the longest entry of its list.
                                           LaterState{"CCockCroftDlg", {"2002=70.6", "2001=#2"}}),
                         [](const ::testing::TestParamInfo<LaterState>& info) {
                             return std::string(info.param.formClass);
                         });

std::vector<int> formRows()
{
    std::vector<int> rows;
    for (int k = 0; k < int(std::size(kCalculators)); ++k)
        if (FindCalculatorForm(kCalculators[k].id))
            rows.push_back(k);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(EveryForm, FormLayout, ::testing::ValuesIn(formRows()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return testsupport::calculatorTestName(kCalculators[info.param].id);
                         });

} // namespace

// A maximised or resized form keeps the handheld's screen whole in the middle of the window: the
// pad under the controls it types into, never floating at the bottom of a stretched area.
TEST_F(FrameFixture, ALargerWindowCentresTheForm)
{
    std::unique_ptr<CalculatorForm> form = open(kCalculators[0].id);
    ASSERT_NE(form, nullptr);
    form->show();
    const QRect before = form->clientArea()->geometry();
    const QRect padBefore = form->numberPad()->geometry();
    ASSERT_EQ(before.topLeft(), QPoint(0, 0));
    for (const QSize size : {QSize(900, 1000), QSize(241, 700), QSize(1200, 330)}) {
        SCOPED_TRACE(size.width());
        form->resize(size);
        QApplication::processEvents();
        const QRect client = form->clientArea()->geometry();
        EXPECT_EQ(client.size(), before.size());
        EXPECT_LE(std::abs(client.center().x() - form->rect().center().x()), 1);
        const int above = form->height() - platform::CommandBar::kHeight - form->footer()->height();
        EXPECT_LE(std::abs(client.top() - (above - client.height()) / 2), 1);
        // The controls, the pad and the hint strip keep their places on the form.
        EXPECT_EQ(form->numberPad()->geometry(), padBefore);
        EXPECT_EQ(form->footer()->geometry().topLeft(), client.bottomLeft() + QPoint(0, 1));
        EXPECT_EQ(form->footer()->width(), client.width());
        EXPECT_FALSE(client.intersects(form->commandBar()->geometry()));
    }
}

// The hint strip between the pad and the soft keys continues the form's surface instead of a grey
// band: the colour of the background's lower edge, with text that reads on it.
TEST_F(FrameFixture, TheHintStripContinuesTheFormsSurface)
{
    std::unique_ptr<CalculatorForm> form = open(kCalculators[0].id);
    ASSERT_NE(form, nullptr);
    const QPalette strip = form->hintLine()->palette();
    EXPECT_TRUE(form->hintLine()->autoFillBackground());
    EXPECT_EQ(strip.color(QPalette::Window), BackgroundEdgeColour(form->backgroundImage));
    EXPECT_NE(strip.color(QPalette::Window), form->palette().color(QPalette::Window));
    EXPECT_EQ(strip.color(QPalette::WindowText), QColor(Qt::black));

    // The last rows the form draws of the picture, averaged.
    BackgroundImage image;
    image.bitmap = QImage(240, 400, QImage::Format_RGB32);
    image.bitmap.fill(Qt::white);
    for (int y = 304; y < 320; ++y)
        for (int x = 0; x < 240; ++x)
            image.bitmap.setPixel(x, y, x < 120 ? qRgb(0, 0, 100) : qRgb(0, 0, 50));
    EXPECT_EQ(BackgroundEdgeColour(image), QColor(0, 0, 75));
}
