#include "bench/probes/ReferenceWindows.h"

#include "platform/ui/DialogTemplate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace reference {

namespace {

constexpr int kEntries = 23;

QPixmap swatch(int size, QColor colour)
{
    QPixmap pixmap(size, size);
    pixmap.fill(colour);
    return pixmap;
}

// Dialog units of the form's template, 1.5 pixels each.
QRect units(int x, int y, int cx, int cy)
{
    return QRect(x * 3 / 2, y * 3 / 2, cx * 3 / 2, cy * 3 / 2);
}

template <class W> W* place(W* widget, const QRect& r)
{
    widget->setGeometry(r);
    return widget;
}

// Under the client area, as the form's hint line: a two-line label, empty at first, in a strip as
// tall as the form's (two lines of its 12-pixel label font and a margin). Under it two plain buttons
// where the form has its menu bar; the right one opens the options.
void addFooter(QDialog* d)
{
    constexpr int strip = 28;
    auto* hints = place(new QLabel(d), QRect(0, 268, kWidth, strip));
    hints->setWordWrap(true);
    hints->setTextFormat(Qt::PlainText);
    auto* calculate = place(new QPushButton(QStringLiteral("Calculate"), d), QRect(0, 268 + strip, 120, 26));
    calculate->setAutoDefault(false);
    auto* options = place(new QPushButton(QStringLiteral("Options"), d), QRect(120, 268 + strip, 120, 26));
    auto* menu = new QMenu(options);
    for (const char* item : {"Exit", "Interpretation...", "Reset"})
        menu->addAction(QString::fromLatin1(item));
    options->setMenu(menu);
    d->resize(kWidth, kHeight + strip);
}

} // namespace

std::unique_ptr<QWidget> makeListWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Reference"));
    auto* column = new QVBoxLayout(window.get());
    column->setContentsMargins(0, 0, 0, 0);
    auto* list = new QListWidget;
    list->setViewMode(QListView::IconMode);
    list->setIconSize(QSize(48, 48));
    list->setWordWrap(true);
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    const QColor colours[] = {Qt::darkBlue, Qt::darkGreen, Qt::darkRed, Qt::darkCyan, Qt::darkMagenta};
    for (int k = 0; k < kEntries; ++k)
        new QListWidgetItem(QIcon(swatch(48, colours[k % 5])),
                            QStringLiteral("Calculator number %1").arg(k + 1), list);
    column->addWidget(list);
    window->resize(kWidth, kHeight);
    return window;
}

std::unique_ptr<QDialog> makeDialog(QWidget* parent)
{
    auto dialog = std::make_unique<QDialog>(parent);
    dialog->setWindowTitle(QStringLiteral("Body Mass Index"));
    QDialog* d = dialog.get();
    const auto label = [d](const char* text, const QRect& r, Qt::Alignment align) {
        place(new QLabel(QString::fromLatin1(text), d), r)->setAlignment(align);
    };
    const auto unitList = [d](const QStringList& items, const QRect& r) {
        place(new QComboBox(d), r)->addItems(items); // a pick list, as the form's unit lists are
    };
    label("Body Mass Index", units(7, 7, 142, 8), Qt::AlignHCenter);
    label("Weight:", units(15, 25, 38, 13), Qt::AlignRight);
    place(new QLineEdit(d), units(57, 22, 39, 12))->setAlignment(Qt::AlignCenter);
    unitList({QStringLiteral("kg"), QStringLiteral("lb")}, units(101, 22, 27, 12));
    label("Height:", units(15, 39, 38, 13), Qt::AlignRight);
    place(new QLineEdit(d), units(57, 40, 39, 12))->setAlignment(Qt::AlignCenter);
    unitList({QStringLiteral("cm"), QStringLiteral("inchs"), QStringLiteral("feet")}, units(101, 40, 27, 12));
    auto* rule = place(new QFrame(d), units(15, 56, 113, 2));
    rule->setFrameShape(QFrame::HLine);
    label("BMI:", units(15, 64, 38, 14), Qt::AlignRight);
    auto* result = place(new QLabel(d), units(57, 64, 39, 14));
    result->setFrameStyle(QFrame::Box | QFrame::Plain);
    result->setAlignment(Qt::AlignCenter);
    label("Kg/m2", units(101, 66, 31, 14), Qt::AlignHCenter);
    auto* pad = place(new QLabel(d), units(57, 95, 65, 65));
    pad->setPixmap(swatch(pad->width(), Qt::lightGray));
    addFooter(d);
    return dialog;
}

std::unique_ptr<QDialog> makeTemplateDialog(const platform::DialogTemplate& form, QWidget* parent)
{
    using platform::ControlKind;
    auto dialog = std::make_unique<QDialog>(parent);
    dialog->setWindowTitle(form.caption);
    QDialog* d = dialog.get();
    for (const platform::ControlTemplate& c : form.controls) {
        const QRect r = units(c.x, c.y, c.cx, c.cy);
        switch (c.kind) {
        case ControlKind::Static: {
            auto* label = place(new QLabel(c.text, d), r);
            label->setWordWrap(true);
            if (c.style.testFlag(platform::ControlStyle::Border))
                label->setFrameStyle(QFrame::Box | QFrame::Plain);
            break;
        }
        case ControlKind::Edit:
            place(new QLineEdit(d), r)->setAlignment(Qt::AlignCenter);
            break;
        case ControlKind::ComboBox:
            place(new QComboBox(d), r);
            break;
        case ControlKind::CheckBox:
            place(new QCheckBox(c.text, d), r);
            break;
        case ControlKind::Button:
            place(new QPushButton(c.text, d), r)->setAutoDefault(false);
            break;
        case ControlKind::DateTimePicker:
            place(new QDateEdit(d), r);
            break;
        case ControlKind::ListBox:
        case ControlKind::ListView:
            place(new QListWidget(d), r);
            break;
        case ControlKind::Picture:
        case ControlKind::Custom: {
            auto* picture = place(new QLabel(d), r);
            if (!r.isEmpty())
                picture->setPixmap(swatch(std::min(r.width(), r.height()), Qt::lightGray));
            break;
        }
        }
    }
    addFooter(d);
    return dialog;
}

} // namespace reference
