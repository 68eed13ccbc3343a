#include "platform/ui/Dialog.h"

#include "platform/core/DisplayText.h"

#include "platform/ui/ColourScheme.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/DatePickerEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateTimeEdit>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionComplex>
#include <algorithm>

namespace platform {

// The area under the caption and above the command bar; it paints through its dialog.
class DialogClient : public QWidget {
public:
    explicit DialogClient(Dialog& dialog)
        : QWidget(&dialog)
        , m_dialog(dialog)
    {
        setObjectName(QStringLiteral("clientArea"));
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        m_dialog.m_paintArea = event->rect();
        m_dialog.OnPaint(painter);
        m_dialog.m_paintArea = QRect();
    }
    void resizeEvent(QResizeEvent* event) override
    {
        m_dialog.OnSize(event->size().width(), event->size().height());
    }

private:
    Dialog& m_dialog;
};

namespace {

QHash<QString, ControlFactory>& controlClasses()
{
    static QHash<QString, ControlFactory> classes;
    return classes;
}

ModalRunner& currentRunner()
{
    static ModalRunner runner;
    return runner;
}

// The closed height of a combo box; its template height is that of the dropped list.
constexpr int kComboUnits = 12;
// How far above a control its caption may stand.
constexpr int kLabelAboveUnits = 12;

// Device combo boxes are narrow (a unit list is 40 pixels wide): a slim arrow leaves room for the text.
class CompactComboStyle : public QProxyStyle {
public:
    static constexpr int kArrowWidth = 11;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        if (control == CC_ComboBox) {
            const QRect r = option->rect;
            if (sub == SC_ComboBoxArrow)
                return QRect(r.right() - kArrowWidth + 1, r.top() + 1, kArrowWidth - 1, r.height() - 2);
            if (sub == SC_ComboBoxEditField)
                return QRect(r.left() + 1, r.top() + 2, r.width() - kArrowWidth - 1, r.height() - 4);
        }
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }

    static QStyle* instance()
    {
        static QPointer<CompactComboStyle> style;
        if (!style) {
            style = new CompactComboStyle;
            style->setParent(QCoreApplication::instance()); // goes with the application
        }
        return style;
    }
};

// A check box whose box stands out from any form: the styles draw its frame in a shade of the
// window colour (1.3:1 to 1.7:1 on the forms' backgrounds), where a control's parts need 3:1. The
// frame takes the text's colour and the box the input fields' base, with the mark in their text.
class CheckBoxStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameLineEdit) {
            // The edit box's edge, the text's colour faded as far as 4.5:1 on the window allows.
            const QPalette& p = option->palette;
            painter->save();
            painter->setPen(FadedText(p.color(QPalette::WindowText), p.color(QPalette::Window)));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
            painter->restore();
            return;
        }
        if (element != PE_IndicatorCheckBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QPalette& p = option->palette;
        const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        const qreal line = std::max<qreal>(1.0, option->rect.height() / 13.0);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(p.color(QPalette::WindowText), line));
        painter->setBrush(p.color(QPalette::Base));
        painter->drawRect(box.adjusted(line / 2 - 0.5, line / 2 - 0.5, 0.5 - line / 2, 0.5 - line / 2));
        QPen mark(p.color(QPalette::Text), line * 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter->setPen(mark);
        const qreal w = box.width();
        const qreal h = box.height();
        if (option->state & State_On) {
            const QPointF tick[] = {box.topLeft() + QPointF(w * 0.22, h * 0.52),
                                    box.topLeft() + QPointF(w * 0.42, h * 0.72),
                                    box.topLeft() + QPointF(w * 0.78, h * 0.28)};
            painter->drawPolyline(tick, 3);
        } else if (option->state & State_NoChange) {
            painter->drawLine(box.topLeft() + QPointF(w * 0.25, h * 0.5),
                              box.topLeft() + QPointF(w * 0.75, h * 0.5));
        }
        painter->restore();
    }

    static QStyle* instance()
    {
        static QPointer<CheckBoxStyle> style;
        if (!style) {
            style = new CheckBoxStyle;
            style->setParent(QCoreApplication::instance()); // goes with the application
        }
        return style;
    }
};

// A pick list (no text part) drawn with the slim arrow. Without a text part the style's layout
// matters only to the picture, so the list paints through the compact style instead of taking it
// as its own: a style change makes a combo box build its drop-down list at once, which costs more
// than the rest of a form's lists together.
class CompactPickList : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStyle* style = CompactComboStyle::instance();
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        style->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
        if (currentIndex() < 0 && !placeholderText().isEmpty()) {
            option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
            option.currentText = placeholderText();
        }
        style->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, this);
    }
};

QCompleter* inertCompleter()
{
    static QPointer<QCompleter> completer;
    if (!completer)
        completer = new QCompleter(QCoreApplication::instance());
    return completer;
}

QString kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Static:
        return QStringLiteral("static");
    case ControlKind::Edit:
        return QStringLiteral("edit");
    case ControlKind::ComboBox:
        return QStringLiteral("combo");
    case ControlKind::CheckBox:
        return QStringLiteral("check");
    case ControlKind::Button:
        return QStringLiteral("button");
    case ControlKind::DateTimePicker:
        return QStringLiteral("date");
    case ControlKind::ListBox:
        return QStringLiteral("listbox");
    case ControlKind::ListView:
        return QStringLiteral("listview");
    case ControlKind::Picture:
        return QStringLiteral("picture");
    case ControlKind::Custom:
        return QStringLiteral("custom");
    }
    return QStringLiteral("control");
}

QRect layoutUnits(const ControlTemplate& c)
{
    QRect r = c.unitRect();
    if (c.kind == ControlKind::ComboBox)
        r.setHeight(std::min(r.height(), kComboUnits));
    return r;
}

Qt::Alignment textAlignment(ControlStyles style)
{
    if (style.testFlag(ControlStyle::Center))
        return Qt::AlignHCenter;
    if (style.testFlag(ControlStyle::Right))
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

} // namespace

// The device's dialog font, "MS Shell Dlg", is a narrow sans face; these stand in for it.
QFont dialogFont(const DialogTemplate& t)
{
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QApplication::font().family()});
    // Points at the device's 96 dots per inch.
    font.setPixelSize(std::max(1, (t.fontPointSize * 96 + 36) / 72));
    return font;
}

QString LabelAsName(QString text)
{
    if (text.startsWith(QLatin1Char('+')))
        text.remove(0, 1);
    text.remove(QLatin1Char('&'));
    text = text.simplified();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

bool registerControlClass(const QString& className, ControlFactory factory)
{
    if (controlClasses().contains(className))
        return false;
    controlClasses().insert(className, std::move(factory));
    return true;
}

bool isControlClassRegistered(const QString& className)
{
    return controlClasses().contains(className);
}

namespace {

// The template as the window shows it: caption and control texts through the translators.
DialogTemplate displayed(DialogTemplate t)
{
    t.caption = display::text(display::kTemplate, t.caption);
    for (ControlTemplate& c : t.controls)
        c.text = display::templateText(c.text);
    return t;
}

} // namespace

const RuntimeClass Dialog::classDialog{"CDialog", 0xFFFF, &CObject::classCObject, nullptr};

Dialog::Dialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent)
    , m_template(displayed(dialogTemplate))
    , m_client(new DialogClient(*this))
{
    setWindowTitle(m_template.caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setObjectName(QStringLiteral("dialog_%1").arg(m_template.id));
    m_client->setFont(dialogFont(m_template));
    resize(kClientWidth, kClientHeight);
    layoutChildren();
}

Dialog::~Dialog()
{
    // The base class hides the window as it goes, and controls answer with signals (focus out,
    // editing finished); the derived parts are gone by then, so nothing may reach a handler.
    for (const Control& control : m_controls) {
        if (!control.widget)
            continue;
        control.widget->removeEventFilter(this);
        QObject::disconnect(control.widget, nullptr, this, nullptr);
        if (auto* combo = qobject_cast<QComboBox*>(control.widget); combo && combo->lineEdit())
            QObject::disconnect(combo->lineEdit(), nullptr, this, nullptr);
    }
}

const RuntimeClass* Dialog::GetRuntimeClass() const
{
    return &classDialog;
}

const MessageMap* Dialog::GetMessageMap() const
{
    return nullptr;
}

QWidget* Dialog::clientArea() const
{
    return m_client;
}

void Dialog::bindControl(int id, QWidget* object)
{
    object->setParent(m_client);
    object->hide();
    m_bound.insert(id, object);
}

QWidget* Dialog::createControl(const ControlTemplate& c, QWidget* parent)
{
    const ControlStyles style = c.style;
    switch (c.kind) {
    case ControlKind::Static: {
        auto* label = new QLabel(c.text, parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        if (style.testFlag(ControlStyle::Border)) {
            // A result field: a white box with a thin frame, its text in the middle.
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            label->setAlignment(textAlignment(style) | Qt::AlignVCenter);
            label->setBackgroundRole(QPalette::Base);
        } else {
            label->setAlignment(textAlignment(style) | Qt::AlignTop);
        }
        label->setAutoFillBackground(true);
        return label;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(parent);
        edit->setStyle(CheckBoxStyle::instance());
        edit->setAlignment(textAlignment(style) | Qt::AlignVCenter);
        edit->setReadOnly(style.testFlag(ControlStyle::ReadOnly));
        return edit;
    }
    case ControlKind::ComboBox: {
        const bool editable = !style.testFlag(ControlStyle::DropDownList);
        QComboBox* combo = editable ? new QComboBox(parent) : new CompactPickList(parent);
        // Typing into the text part is only text: it never adds, picks or completes an entry.
        combo->setInsertPolicy(QComboBox::NoInsert);
        if (editable) {
            // A line edit that already has a completer spares the combo box building its own (the
            // costliest part of a form); it is taken off again at once.
            auto* text = new QLineEdit;
            text->setCompleter(inertCompleter());
            combo->setLineEdit(text);
            combo->setCompleter(nullptr);
            // Qt picks the entry that matches the typed text when editing ends; on the device typed
            // text is only text, and only a pick from the list selects.
            QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
            // A text too long for the narrow field shows its beginning, not its end.
            text->setTextMargins(-1, 0, -1, 0);
            QObject::connect(text, &QLineEdit::textChanged, text, [text] {
                if (!text->hasFocus())
                    text->setCursorPosition(0);
            });
        }
        return combo;
    }
    case ControlKind::CheckBox: {
        auto* check = new QCheckBox(c.text, parent);
        check->setStyle(CheckBoxStyle::instance());
        return check;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(c.text, parent);
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::DateTimePicker: {
        auto* picker = new DatePickerEdit(parent);
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        return picker;
    }
    case ControlKind::ListBox: {
        auto* list = new QListWidget(parent);
        list->setSortingEnabled(style.testFlag(ControlStyle::Sorted));
        return list;
    }
    case ControlKind::ListView: {
        auto* list = new QListWidget(parent);
        list->setViewMode(QListView::IconMode);
        list->setMovement(QListView::Static);
        list->setSelectionMode(style.testFlag(ControlStyle::SingleSelection)
                                   ? QAbstractItemView::SingleSelection
                                   : QAbstractItemView::ExtendedSelection);
        return list;
    }
    case ControlKind::Picture: {
        auto* picture = new QLabel(parent);
        picture->setAlignment(Qt::AlignCenter);
        return picture;
    }
    case ControlKind::Custom: {
        const auto factory = controlClasses().constFind(c.className);
        if (factory != controlClasses().constEnd())
            return (*factory)(c, parent);
        return new QWidget(parent);
    }
    }
    return nullptr;
}

void Dialog::create()
{
    if (m_created)
        return;
    m_created = true;
    m_controls.reserve(m_template.controls.size());
    for (const ControlTemplate& c : m_template.controls) {
        Control control;
        control.tpl = &c;
        control.rect = dialogUnitsToPixels(layoutUnits(c));
        if (c.isLabel()) {
            control.text = c.text;
        } else {
            QWidget* widget = c.id != kNoId ? m_bound.take(c.id) : nullptr;
            if (!widget)
                widget = createControl(c, m_client);
            if (widget) {
                widget->setGeometry(control.rect);
                widget->setObjectName(
                    c.id != kNoId ? QStringLiteral("%1_%2").arg(kindName(c.kind)).arg(c.id)
                                  : QStringLiteral("%1_n%2").arg(kindName(c.kind)).arg(m_controls.size()));
                widget->setEnabled(!c.style.testFlag(ControlStyle::Disabled));
                widget->setVisible(!c.style.testFlag(ControlStyle::Hidden));
                widget->raise(); // stacking follows resource order, bound controls included
                wireControl(widget, c);
                control.widget = widget;
                if (c.id != kNoId && !m_items.contains(c.id))
                    m_items.insert(c.id, widget);
            }
        }
        m_controls.push_back(control);
    }
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        if (QWidget* widget = m_controls[i].widget)
            widget->setAccessibleName(accessibleNameFor(i));

    // Tab order is resource order.
    QWidget* previous = nullptr;
    for (const Control& control : m_controls) {
        if (!control.widget || !(control.widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control.widget);
        previous = control.widget;
    }

    if (OnInitDialog())
        focusFirstControl();
}

void Dialog::focusFirstControl()
{
    for (const Control& control : m_controls) {
        QWidget* w = control.widget;
        if (w && !w->isHidden() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

QString Dialog::accessibleNameFor(std::size_t index) const
{
    const ControlTemplate& c = *m_controls[index].tpl;
    if (((c.kind == ControlKind::Button || c.kind == ControlKind::CheckBox) &&
         !LabelAsName(c.text).isEmpty()) ||
        (c.kind == ControlKind::Static && !c.text.isEmpty()))
        return LabelAsName(c.text);

    // The nearest label ending left of the control on the same line names it; when another control
    // stands between the two (a unit list beside its edit box), this one is that value's unit.
    const QRect self = layoutUnits(c);
    const auto sameLine = [&self](const QRect& r) {
        return r.top() < self.bottom() + 1 && self.top() < r.bottom() + 1;
    };
    const Control* best = nullptr;
    for (const Control& other : m_controls) {
        const QRect r = layoutUnits(*other.tpl);
        if (!other.tpl->isLabel() || other.text.isEmpty() || other.text.startsWith(QLatin1Char('-')))
            continue;
        if (r.x() + r.width() > self.x() + 2 || !sameLine(r))
            continue;
        if (!best || r.x() + r.width() > best->tpl->x + best->tpl->cx)
            best = &other;
    }
    if (best) {
        const int gapLeft = best->tpl->x + best->tpl->cx;
        const bool companion = std::any_of(m_controls.begin(), m_controls.end(), [&](const Control& other) {
            const QRect r = layoutUnits(*other.tpl);
            return other.widget && &other != &m_controls[index] && sameLine(r) && r.x() >= gapLeft - 2 &&
                   r.x() + r.width() <= self.x() + 2;
        });
        const QString name = LabelAsName(best->text);
        return companion ? tr("%1 unit").arg(name) : name;
    }
    // Else the label just above it, over the same columns (a date picker under its caption).
    const Control* above = nullptr;
    for (const Control& other : m_controls) {
        const QRect r = layoutUnits(*other.tpl);
        if (!other.tpl->isLabel() || other.text.isEmpty() || other.text.startsWith(QLatin1Char('-')))
            continue;
        const bool over = r.x() < self.x() + self.width() && self.x() < r.x() + r.width();
        if (!over || r.y() + r.height() > self.y() + 2 || self.y() - (r.y() + r.height()) > kLabelAboveUnits)
            continue;
        if (!above || r.y() > layoutUnits(*above->tpl).y())
            above = &other;
    }
    if (above)
        return LabelAsName(above->text);
    if (c.kind == ControlKind::Custom && c.className == QLatin1String("MFCNumberPadCtrl"))
        return tr("Number pad");
    return QStringLiteral("%1 %2").arg(kindName(c.kind)).arg(c.id);
}

void Dialog::wireControl(QWidget* widget, const ControlTemplate& c)
{
    const int id = c.id;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        connect(edit, &QLineEdit::textChanged, this, [this, id] { notify(Notify::EditChange, id); });
        m_focusWatched.insert(edit, id);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // A pick by the user, not a change of the current index by the program.
        connect(combo, &QComboBox::activated, this, [this, id] { notify(Notify::SelChange, id); });
        if (QLineEdit* text = combo->lineEdit())
            connect(text, &QLineEdit::textEdited, this, [this, id] { notify(Notify::EditChange, id); });
        m_focusWatched.insert(combo, id);
    } else if (auto* picker = qobject_cast<QDateTimeEdit*>(widget)) {
        connect(picker, &QDateTimeEdit::dateTimeChanged, this,
                [this, id] { notify(Notify::DateTimeChange, id); });
        m_focusWatched.insert(picker, id);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this, [this, id] { notify(Notify::Clicked, id); });
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        if (c.kind == ControlKind::ListBox)
            connect(list, &QListWidget::itemSelectionChanged, this,
                    [this, id] { notify(Notify::SelChange, id); });
        else
            connect(list, &QListWidget::clicked, this, [this, id] { notify(Notify::ItemClick, id); });
    } else if (auto* custom = dynamic_cast<NotifyingControl*>(widget)) {
        for (Notify code :
             {Notify::Clicked, Notify::SelChange, Notify::ItemClick, Notify::EndEdit, Notify::EditChange})
            custom->connectNotification(code, this, [this, code, id] { notify(code, id); });
    }
    if (m_focusWatched.contains(widget))
        widget->installEventFilter(this);
}

bool Dialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const auto it = m_focusWatched.constFind(watched);
        if (it != m_focusWatched.constEnd())
            notify(event->type() == QEvent::FocusIn ? Notify::SetFocus : Notify::KillFocus, it.value());
    }
    return QDialog::eventFilter(watched, event);
}

void Dialog::addNotificationHandler(Notify code, int id, std::function<void()> handler)
{
    m_dynamicRows.push_back({code, id, std::move(handler)});
}

void Dialog::notify(Notify code, int id)
{
    if (const MessageMap* map = GetMessageMap()) {
        if (const MessageEntry* entry = map->findNotification(code, id)) {
            entry->handler(*this);
            return;
        }
    }
    for (const DynamicRow& row : m_dynamicRows) {
        if (row.code == code && row.id == id) {
            row.handler();
            return;
        }
    }
    // A button click is also its id's command, as on the device.
    if (code == Notify::Clicked && qobject_cast<QPushButton*>(item(id)))
        sendCommand(id);
}

bool Dialog::sendCommand(int command)
{
    emit commandSent(command);
    return OnCommand(command);
}

bool Dialog::OnCommand(int command)
{
    if (const MessageMap* map = GetMessageMap()) {
        if (const MessageEntry* entry = map->findCommand(command)) {
            entry->handler(*this);
            return true;
        }
    }
    if (command == kResultOk) {
        OnOK();
        return true;
    }
    if (command == kResultCancel) {
        OnCancel();
        return true;
    }
    return false;
}

bool Dialog::pickListEntry(int id, int index)
{
    if (auto* combo = item<QComboBox>(id)) {
        if (index < 0 || index >= combo->count())
            return false;
        combo->setCurrentIndex(index);
        notify(Notify::SelChange, id);
        return true;
    }
    if (auto* list = item<QListWidget>(id)) {
        if (index < 0 || index >= list->count())
            return false;
        list->setCurrentRow(index); // the list reports the change itself
        return true;
    }
    return false;
}

QWidget* Dialog::item(int id) const
{
    return m_items.value(id, nullptr);
}

QString Dialog::itemText(int id) const
{
    for (const Control& control : m_controls)
        if (control.tpl->id == id && control.tpl->isLabel())
            return control.text;
    QWidget* w = item(id);
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* picker = qobject_cast<QDateTimeEdit*>(w))
        return picker->text();
    return QString();
}

void Dialog::setItemText(int id, const QString& text)
{
    for (Control& control : m_controls) {
        if (control.tpl->id == id && control.tpl->isLabel()) {
            control.text = text;
            m_client->update(control.rect.adjusted(-2, -2, 2, 2));
            return;
        }
    }
    QWidget* w = item(id);
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // A pick list shows only its entries: the text selects the entry that has it.
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    } else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(text);
}

void Dialog::setCommandBar(CommandBar* bar)
{
    const int clientHeight = height() - (m_commandBar ? CommandBar::kHeight : 0);
    delete m_commandBar;
    m_commandBar = bar;
    if (bar) {
        bar->setParent(this);
        connect(bar, &CommandBar::commandChosen, this, [this](int command) { sendCommand(command); });
        bar->show();
    }
    resize(width(), clientHeight + (bar ? CommandBar::kHeight : 0));
    layoutChildren();
}

void Dialog::setFooter(QWidget* footer, int footerHeight)
{
    const int otherHeight = height() - m_footerHeight;
    delete m_footer;
    m_footer = footer;
    m_footerHeight = footer ? std::max(0, footerHeight) : 0;
    if (footer) {
        footer->setParent(this);
        footer->show();
    }
    resize(width(), otherHeight + m_footerHeight);
    layoutChildren();
}

void Dialog::showEvent(QShowEvent* event)
{
    // A list with a text part takes the slim arrow as its style at the first show (its text part is
    // placed by the style): a style change makes a combo box build its drop-down list at once, which
    // forms that are never shown (the command-line tool) can skip.
    if (!m_styled) {
        m_styled = true;
        for (const Control& control : m_controls)
            if (auto* combo = qobject_cast<QComboBox*>(control.widget); combo && combo->isEditable())
                combo->setStyle(CompactComboStyle::instance());
    }
    QDialog::showEvent(event);
}

void Dialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layoutChildren();
}

void Dialog::setScrolledHeight(int pixels)
{
    m_scrolledHeight = pixels;
    if (!m_scroll) {
        m_scroll = new QScrollArea(this);
        m_scroll->setObjectName(QStringLiteral("clientScroll"));
        m_scroll->setFrameShape(QFrame::NoFrame);
        // The controls take the focus and scroll themselves into view; the area itself is no stop
        // on the Tab chain and has nothing to name.
        m_scroll->setFocusPolicy(Qt::NoFocus);
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scroll->setWidgetResizable(false);
        m_scroll->setWidget(m_client); // the scroll area's viewport takes the client area
        m_scroll->show();
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && m_client->isAncestorOf(now))
                m_scroll->ensureWidgetVisible(now, 0, 4);
        });
    }
    layoutChildren();
}

void Dialog::setCentredContent(bool centred)
{
    m_centred = centred;
    layoutChildren();
}

void Dialog::layoutChildren()
{
    const int barHeight = m_commandBar ? CommandBar::kHeight : 0;
    int clientHeight = std::max(0, height() - barHeight - m_footerHeight);
    int left = 0;
    int top = 0;
    int contentWidth = width();
    // Lower than the template's screen is a turned screen: the client area takes the whole width and
    // the form lays itself out for it.
    if (m_centred && (m_scroll || clientHeight >= kClientHeight)) {
        // A scrolled client area takes the height it is given: more rows show.
        contentWidth = std::min(width(), kClientWidth);
        left = (width() - contentWidth) / 2;
        if (!m_scroll && clientHeight > kClientHeight) {
            top = (clientHeight - kClientHeight) / 2;
            clientHeight = kClientHeight;
        }
    }
    if (m_scroll) {
        const bool scrolls = m_scrolledHeight > clientHeight;
        const int bar = scrolls ? m_scroll->verticalScrollBar()->sizeHint().width() : 0;
        if (m_centred)
            left = std::max(0, (width() - contentWidth - bar) / 2);
        m_scroll->setGeometry(left, top, std::min(width(), contentWidth + (m_centred ? bar : 0)),
                              clientHeight);
        m_client->resize(std::max(0, std::min(width(), contentWidth + (m_centred ? bar : 0)) - bar),
                         std::max(clientHeight, m_scrolledHeight));
    } else {
        m_client->setGeometry(left, top, contentWidth, clientHeight);
    }
    if (m_footer)
        m_footer->setGeometry(left, top + clientHeight, contentWidth, m_footerHeight);
    if (m_commandBar)
        m_commandBar->setGeometry(0, height() - barHeight, width(), barHeight);
}

int Dialog::DoModal()
{
    create();
    m_ended = false;
    if (!parentWidget()) {
        // A window opened without a parent still covers the one the user is working in, command bar
        // included, as every window does on the device, instead of appearing wherever the desktop
        // centres it.
        if (QWidget* over = QApplication::activeWindow(); over && over != this)
            setGeometry(over->geometry());
    }
    if (const ModalRunner& runner = currentRunner())
        return runner(*this);
    // Over its own window only: the forms open beside it stay usable.
    if (parentWidget())
        setWindowModality(Qt::WindowModal);
    return exec();
}

void Dialog::ShowModeless()
{
    create();
    m_ended = false;
    setModal(false);
    if (const ModalRunner& runner = currentRunner()) {
        runner(*this);
        return;
    }
    show();
    raise();
    activateWindow();
}

void Dialog::EndDialog(int result)
{
    m_ended = true;
    done(result);
}

void Dialog::PostCloseRequest()
{
    QMetaObject::invokeMethod(
        this, [this] { reject(); }, Qt::QueuedConnection);
}

bool Dialog::OnInitDialog()
{
    return true;
}

void Dialog::OnOK()
{
    EndDialog(kResultOk);
}

void Dialog::OnCancel()
{
    EndDialog(kResultCancel);
}

void Dialog::OnSize(int, int) {}

void Dialog::OnPaint(QPainter&) {}

void Dialog::accept()
{
    OnOK();
}

void Dialog::reject()
{
    OnCancel();
}

ModalRunner setModalRunner(ModalRunner runner)
{
    ModalRunner previous = std::move(currentRunner());
    currentRunner() = std::move(runner);
    return previous;
}

ScopedModalRunner::ScopedModalRunner(ModalRunner runner)
    : m_previous(setModalRunner(std::move(runner)))
{
}

ScopedModalRunner::~ScopedModalRunner()
{
    setModalRunner(std::move(m_previous));
}

int runSteps(Dialog& dialog, const std::function<void(Dialog&)>& steps, bool show)
{
    if (show)
        dialog.show();
    if (steps)
        steps(dialog);
    QCoreApplication::sendPostedEvents(&dialog);
    if (!dialog.hasEnded())
        dialog.EndDialog(Dialog::kResultCancel);
    return dialog.result();
}

} // namespace platform
