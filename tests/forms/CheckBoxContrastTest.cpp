// Check boxes and edit boxes read in every look: a check box's box and an edit box's edge stand out
// from what is under them (3:1, WCAG's ratio for the parts of a control) and a check box's own text
// reads (4.5:1), measured on the form's pixels.
#include "forms/CalculatorForm.h"
#include "platform/ui/ColourScheme.h"
#include "platform/ui/HighContrast.h"
#include "tests/forms/FrameFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

using frametest::FrameFixture;

namespace {

// The best contrast any pixel of `part` has with the background under it: the box's frame, the
// text's strokes.
double bestContrast(const QImage& shown, const QImage& under, const QRect& part)
{
    double best = 1.0;
    const QRect inside = part.intersected(shown.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            best =
                std::max(best, platform::ContrastRatio(QColor(shown.pixel(x, y)), QColor(under.pixel(x, y))));
    return best;
}

struct Look {
    const char* name;
    bool dark;
    bool highContrast;
};

class CheckBoxContrast : public FrameFixture, public ::testing::WithParamInterface<Look> {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        platform::SetDarkPalette(GetParam().dark);
        platform::SetHighContrast(GetParam().highContrast);
    }
    void TearDown() override
    {
        platform::SetHighContrast(false);
        platform::SetDarkPalette(false);
        FrameFixture::TearDown();
    }
};

TEST_P(CheckBoxContrast, BoxAndTextStandOutFromTheForm)
{
    int measured = 0;
    for (const int id : frametest::registeredForms()) {
        std::unique_ptr<CalculatorForm> form = open(id);
        ASSERT_NE(form, nullptr);
        form->show();
        for (QCheckBox* check : form->findChildren<QCheckBox*>()) {
            if (!check->isVisibleTo(form.get()))
                continue;
            for (const bool on : {false, true}) {
                check->setChecked(on);
                QApplication::processEvents();
                const qreal ratio = form->devicePixelRatioF();
                const QImage shown = form->grab().toImage();
                check->hide();
                const QImage under = form->grab().toImage();
                check->show();
                QStyleOptionButton option;
                option.initFrom(check);
                option.text = check->text();
                const auto onForm = [&](QStyle::SubElement element) {
                    const QRect r = check->style()->subElementRect(element, &option, check);
                    const QRect logical(check->mapTo(form.get(), r.topLeft()), r.size());
                    return QRect((logical.topLeft() * ratio), logical.size() * ratio);
                };
                const QString where = QStringLiteral("%1, %2 %3")
                                          .arg(form->windowTitle(), check->accessibleName(),
                                               on ? QStringLiteral("on") : QStringLiteral("off"));
                EXPECT_GE(bestContrast(shown, under, onForm(QStyle::SE_CheckBoxIndicator)), 3.0)
                    << where.toStdString();
                if (!check->text().isEmpty()) {
                    EXPECT_GE(bestContrast(shown, under, onForm(QStyle::SE_CheckBoxContents)), 4.5)
                        << where.toStdString();
                }
                ++measured;
            }
        }
    }
    EXPECT_GT(measured, 4); // the forms still have check boxes to measure
}

// An edit box's frame stands out from the form around it, so a user sees where to type.
TEST_P(CheckBoxContrast, EditBoxesStandOutFromTheForm)
{
    for (const int id : frametest::registeredForms()) {
        std::unique_ptr<CalculatorForm> form = open(id);
        ASSERT_NE(form, nullptr);
        form->show();
        for (QLineEdit* edit : form->clientArea()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
            if (!edit->isVisibleTo(form.get()) || !edit->isEnabled()) // an inactive box is exempt
                continue;
            QApplication::processEvents();
            const qreal ratio = form->devicePixelRatioF();
            const QImage shown = form->grab().toImage();
            edit->hide();
            const QImage under = form->grab().toImage();
            edit->show();
            const QRect logical(edit->mapTo(form.get(), QPoint(0, 0)), edit->size());
            const QRect box((logical.topLeft() * ratio), logical.size() * ratio);
            EXPECT_GE(bestContrast(shown, under, box), 3.0)
                << form->windowTitle().toStdString() << ", " << edit->accessibleName().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, CheckBoxContrast,
                         ::testing::Values(Look{"Light", false, false}, Look{"Dark", true, false},
                                           Look{"HighContrast", false, true},
                                           Look{"DarkHighContrast", true, true}),
                         [](const ::testing::TestParamInfo<Look>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
