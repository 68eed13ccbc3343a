#include "platform/ui/CommandBar.h"

#include "platform/core/DisplayText.h"

#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>

#include <QAbstractButton>
#include <QAction>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QSizePolicy>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionToolButton>
#include <algorithm>

namespace platform {

const MenuItem* MenuTemplate::findCommand(int command) const
{
    std::vector<const std::vector<MenuItem>*> pending{&items};
    while (!pending.empty()) {
        const std::vector<MenuItem>* level = pending.back();
        pending.pop_back();
        for (const MenuItem& item : *level) {
            if (!item.separator && !item.isPopup() && item.command == command)
                return &item;
            if (item.isPopup())
                pending.push_back(&item.items);
        }
    }
    return nullptr;
}

namespace {

// One soft button: its text in bold, centred, in the bar's light text colour; a light wash while
// it is pressed, checked or under the pointer, and the style's focus frame when it has the focus.
class SoftButton final : public QAbstractButton {
public:
    explicit SoftButton(QWidget* parent)
        : QAbstractButton(parent)
    {
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_Hover);
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
    }

    // Enter presses a soft key as Space does.
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            event->accept();
            click();
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }

    // The width the bar has always given a soft button: the text, a blank either side, and the
    // style's margins of a tool button.
    QSize sizeHint() const override
    {
        const QFontMetrics metrics = fontMetrics();
        QSize text = metrics.size(Qt::TextShowMnemonic, this->text());
        text.rwidth() += metrics.horizontalAdvance(QLatin1Char(' ')) * 2;
        QStyleOptionToolButton option;
        option.initFrom(this);
        option.text = this->text();
        option.toolButtonStyle = Qt::ToolButtonTextOnly;
        option.rect.setSize(text);
        return style()->sizeFromContents(QStyle::CT_ToolButton, &option, text, this);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (isDown() || isChecked() || underMouse())
            painter.fillRect(rect(), QColor(255, 255, 255, isDown() ? 60 : 30));
        int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this))
            flags |= Qt::TextHideMnemonic;
        style()->drawItemText(&painter, rect(), flags, palette(), isEnabled(), text(), QPalette::ButtonText);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
};

// Space around the buttons inside the bar.
constexpr int kMargin = 4;

} // namespace

CommandBar::CommandBar(QWidget* parent)
    : QWidget(parent)
{
    // Keys reach the widget with the focus: the bar hears the window's keys before it does.
    qApp->installEventFilter(this);
    setObjectName(QStringLiteral("commandBar"));
    setAccessibleName(tr("Menu bar"));
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Light soft-button texts on the dark bar, as on the device. A palette, not a style sheet: the
    // command-line tool builds thousands of bars.
    QPalette colours = palette();
    for (const QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
        colours.setColor(role, Qt::white);
    colours.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x8a, 0x93, 0xa0));
    colours.setColor(QPalette::Button, QColor(0x5a, 0x6b, 0x84));
    setPalette(colours);
}

void CommandBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(0x45, 0x56, 0x6f));
    gradient.setColorAt(1, QColor(0x22, 0x2d, 0x3d));
    painter.fillRect(rect(), gradient);
    painter.setPen(QColor(0x6b, 0x7b, 0x93));
    painter.drawLine(0, 0, width() - 1, 0);
}

void CommandBar::resizeEvent(QResizeEvent*)
{
    layoutButtons();
}

void CommandBar::layoutButtons()
{
    // The left button at the left edge, the right one at the right edge, each as wide as its text.
    const int h = std::max(0, height() - 2 * kMargin);
    if (m_buttons[0])
        m_buttons[0]->setGeometry(kMargin, kMargin, m_buttons[0]->sizeHint().width(), h);
    if (m_buttons[1]) {
        const int w = m_buttons[1]->sizeHint().width();
        m_buttons[1]->setGeometry(width() - kMargin - w, kMargin, w, h);
    }
}

QAction* CommandBar::addCommand(QMenu* menu, const MenuItem& item)
{
    auto* action = new QAction(item.text, this);
    action->setData(item.command);
    action->setObjectName(QStringLiteral("command_%1").arg(item.command));
    const int command = item.command;
    connect(action, &QAction::triggered, this, [this, command] { emit commandChosen(command); });
    m_actions.insert(command, action);
    if (menu)
        menu->addAction(action);
    return action;
}

void CommandBar::addCommands(const MenuItem& popup)
{
    for (const MenuItem& item : popup.items) {
        if (item.isPopup())
            addCommands(item);
        else if (!item.separator)
            addCommand(nullptr, item);
    }
}

QMenu* CommandBar::buildPopup(const MenuItem& popup, QWidget* parent) const
{
    auto* menu = new QMenu(popup.text, parent);
    for (const MenuItem& item : popup.items) {
        if (item.separator)
            menu->addSeparator();
        else if (item.isPopup())
            menu->addMenu(buildPopup(item, menu));
        else if (QAction* action = commandAction(item.command))
            menu->addAction(action);
    }
    return menu;
}

namespace {

// A menu as the window shows it: every text through the translators.
MenuItem displayed(MenuItem item)
{
    item.text = display::text(display::kMenu, item.text);
    for (MenuItem& sub : item.items)
        sub = displayed(std::move(sub));
    return item;
}

} // namespace

void CommandBar::loadMenu(const MenuTemplate& source)
{
    MenuTemplate menu = source;
    for (MenuItem& item : menu.items)
        item = displayed(std::move(item));
    for (QAbstractButton*& button : m_buttons) {
        delete button;
        button = nullptr;
    }
    for (QMenu*& popup : m_popups) {
        delete popup;
        popup = nullptr;
    }
    for (std::optional<MenuItem>& item : m_popupItems)
        item.reset();
    for (QAction* action : std::as_const(m_actions))
        delete action;
    m_actions.clear();
    m_menuId = menu.id;

    for (int index = 0; index < 2 && index < int(menu.items.size()); ++index) {
        const MenuItem& item = menu.items[std::size_t(index)];
        auto* button = new SoftButton(this);
        button->setObjectName(index == 0 ? QStringLiteral("leftSoftButton")
                                         : QStringLiteral("rightSoftButton"));
        button->setAccessibleName(QString(item.text).remove(QLatin1Char('&')));
        button->setText(item.text);
        if (item.isPopup()) {
            // The commands exist at once (their state is set before anyone looks); the menu itself
            // is made when it is first opened or asked for, as most forms never open it.
            m_popupItems[index] = item;
            addCommands(item);
            connect(button, &QAbstractButton::clicked, this, [this, index] { openPopup(index); });
        } else {
            // The button shows its command's state and chooses it.
            QAction* action = addCommand(nullptr, item);
            const auto follow = [button, action] {
                button->setText(action->text());
                button->setEnabled(action->isEnabled());
                button->setCheckable(action->isCheckable());
                button->setChecked(action->isChecked());
            };
            connect(action, &QAction::changed, button, follow);
            connect(button, &QAbstractButton::clicked, action, [action] { action->trigger(); });
        }
        m_buttons[index] = button;
    }
    // A hidden bar places its buttons when it is shown (its first resize event): measuring their
    // texts loads the bold font, which bars that are never shown (the command-line tool) skip.
    if (isVisible()) {
        layoutButtons(); // before they are shown: a child shown without a size is sized to its hint
        for (QAbstractButton* button : m_buttons)
            if (button)
                button->show();
    }
}

bool CommandBar::openMenu()
{
    for (int index = 1; index >= 0; --index) {
        if (m_popupItems[index] && m_buttons[index] && m_buttons[index]->isEnabled()) {
            openPopup(index);
            return true;
        }
    }
    return false;
}

bool CommandBar::eventFilter(QObject* watched, QEvent* event)
{
    // F10, or Alt pressed and let go alone, opens the Menu of the window the key was typed in.
    const QEvent::Type type = event->type();
    // Alt held for a click, or while the window lost the keyboard (Alt+Tab), is not the Menu.
    if (type == QEvent::MouseButtonPress || type == QEvent::WindowDeactivate || type == QEvent::FocusOut)
        m_altAlone = false;
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QWidget::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !isVisible() || widget->window() != window() || QApplication::activePopupWidget())
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat())
        return QWidget::eventFilter(watched, event);
    if (type == QEvent::KeyPress) {
        m_altAlone = key->key() == Qt::Key_Alt;
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier && openMenu())
            return true;
    } else if (key->key() == Qt::Key_Alt && m_altAlone) {
        m_altAlone = false;
        if (openMenu())
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CommandBar::openPopup(int index)
{
    QMenu* menu = popup(index);
    QAbstractButton* button = m_buttons[index];
    if (!menu || !button)
        return;
    // Above the bar, aligned with the button's outer edge.
    const QSize size = menu->sizeHint();
    const int x = index == 0 ? 0 : button->width() - size.width();
    menu->popup(button->mapToGlobal(QPoint(x, -size.height())));
}

QAction* CommandBar::commandAction(int command) const
{
    return m_actions.value(command, nullptr);
}

bool CommandBar::choose(int command)
{
    QAction* action = commandAction(command);
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

void CommandBar::setChecked(int command, bool checked)
{
    if (QAction* action = commandAction(command)) {
        action->setCheckable(true);
        action->setChecked(checked);
    }
}

void CommandBar::setExclusive(std::initializer_list<int> commands)
{
    auto* group = new QActionGroup(this);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (int command : commands)
        if (QAction* action = commandAction(command)) {
            action->setCheckable(true);
            group->addAction(action);
        }
}

bool CommandBar::isChecked(int command) const
{
    const QAction* action = commandAction(command);
    return action && action->isChecked();
}

void CommandBar::setCommandEnabled(int command, bool enabled)
{
    if (QAction* action = commandAction(command))
        action->setEnabled(enabled);
}

QAbstractButton* CommandBar::button(int index) const
{
    return index == 0 || index == 1 ? m_buttons[index] : nullptr;
}

QMenu* CommandBar::popup(int index) const
{
    if ((index != 0 && index != 1) || !m_popupItems[index])
        return nullptr;
    if (!m_popups[index]) {
        m_popups[index] = buildPopup(*m_popupItems[index], const_cast<CommandBar*>(this));
        m_popups[index]->setObjectName(QStringLiteral("popup_%1").arg(index));
    }
    return m_popups[index];
}

namespace {
PopupMenuRunner& popupRunner()
{
    static PopupMenuRunner runner;
    return runner;
}

void fillMenu(QMenu& menu, const MenuItem& popup)
{
    for (const MenuItem& item : popup.items) {
        if (item.separator)
            menu.addSeparator();
        else if (item.isPopup())
            fillMenu(*menu.addMenu(display::text(display::kMenu, item.text)), item);
        else
            menu.addAction(display::text(display::kMenu, item.text))->setData(item.command);
    }
}
} // namespace

int trackPopupMenu(const MenuItem& popup, const QPoint& globalPos, QWidget* parent)
{
    if (popupRunner())
        return popupRunner()(popup, globalPos);
    QMenu menu(parent);
    fillMenu(menu, popup);
    const QAction* chosen = menu.exec(globalPos);
    return chosen ? chosen->data().toInt() : 0;
}

PopupMenuRunner setPopupMenuRunner(PopupMenuRunner runner)
{
    PopupMenuRunner previous = std::move(popupRunner());
    popupRunner() = std::move(runner);
    return previous;
}

} // namespace platform
