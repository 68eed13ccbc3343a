#include "platform/ui/CommandBar.h"

#include <QAction>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QSizePolicy>
#include <QToolButton>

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

CommandBar::CommandBar(QWidget* parent)
    : QToolBar(parent)
{
    setObjectName(QStringLiteral("commandBar"));
    setAccessibleName(tr("Menu bar"));
    setMovable(false);
    setFloatable(false);
    setFixedHeight(kHeight);
    setContentsMargins(0, 0, 0, 0);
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

QMenu* CommandBar::buildPopup(const MenuItem& popup)
{
    auto* menu = new QMenu(popup.text, this);
    for (const MenuItem& item : popup.items) {
        if (item.separator)
            menu->addSeparator();
        else if (item.isPopup())
            menu->addMenu(buildPopup(item));
        else
            addCommand(menu, item);
    }
    return menu;
}

void CommandBar::loadMenu(const MenuTemplate& menu)
{
    clear();
    for (QMenu* popup : m_popups)
        delete popup;
    for (QAction* action : std::as_const(m_actions))
        delete action;
    m_actions.clear();
    m_buttons[0] = m_buttons[1] = nullptr;
    m_popups[0] = m_popups[1] = nullptr;
    m_menuId = menu.id;

    for (int index = 0; index < 2 && index < int(menu.items.size()); ++index) {
        const MenuItem& item = menu.items[std::size_t(index)];
        auto* button = new QToolButton(this);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setAutoRaise(true);
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        button->setObjectName(index == 0 ? QStringLiteral("leftSoftButton")
                                         : QStringLiteral("rightSoftButton"));
        button->setAccessibleName(QString(item.text).remove(QLatin1Char('&')));
        if (item.isPopup()) {
            button->setText(item.text);
            m_popups[index] = buildPopup(item);
            m_popups[index]->setObjectName(QStringLiteral("popup_%1").arg(index));
            connect(button, &QToolButton::clicked, this, [this, index] { openPopup(index); });
        } else {
            button->setDefaultAction(addCommand(nullptr, item));
        }
        m_buttons[index] = button;
        if (index == 1) {
            // The right button sits at the right edge.
            auto* spacer = new QWidget(this);
            spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            addWidget(spacer);
        }
        addWidget(button);
    }
}

void CommandBar::openPopup(int index)
{
    QMenu* menu = m_popups[index];
    QToolButton* button = m_buttons[index];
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

QToolButton* CommandBar::button(int index) const
{
    return index == 0 || index == 1 ? m_buttons[index] : nullptr;
}

QMenu* CommandBar::popup(int index) const
{
    return index == 0 || index == 1 ? m_popups[index] : nullptr;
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
            fillMenu(*menu.addMenu(item.text), item);
        else
            menu.addAction(item.text)->setData(item.command);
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
