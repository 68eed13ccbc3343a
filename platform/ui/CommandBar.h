// The handheld's menu bar: two soft buttons along the bottom of a window, built from a menu
// template. A top-level command becomes a button that chooses it; a top-level popup becomes a
// button that opens its items above the bar. Items are addressed by command id. The bar is a plain
// widget with two plain buttons that paint their text: no tool bar, no style icons to decode, since
// every form makes one.
#pragma once

#include "platform/ui/MenuTemplate.h"

#include <QHash>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <optional>

class QAction;
class QMenu;
class QAbstractButton;

namespace platform {

class CommandBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 26;

    explicit CommandBar(QWidget* parent = nullptr);

    // Replaces the buttons with the first two top-level items of `menu`.
    void loadMenu(const MenuTemplate& menu);
    int menuId() const { return m_menuId; }

    // The action of a command (a button's or a popup item's), or null.
    QAction* commandAction(int command) const;
    // Chooses a command as a tap would; false when the bar has no such enabled command.
    bool choose(int command);

    void setChecked(int command, bool checked);
    // Makes `commands` radio choices: one of them is checked at a time, as the menu shows.
    void setExclusive(std::initializer_list<int> commands);
    bool isChecked(int command) const;
    void setCommandEnabled(int command, bool enabled);

    QAbstractButton* button(int index) const; // 0 left, 1 right; null when absent
    // The popup opened by a button (made on the first call), or null when the button chooses a
    // command directly.
    QMenu* popup(int index) const;
    // Opens the Menu: the popup of the right soft key, else of the left; false when neither has one.
    // Enter or Space on the soft key, F10, or Alt alone in the bar's window do the same.
    bool openMenu();

signals:
    void commandChosen(int command);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutButtons();
    void openPopup(int index);
    QAction* addCommand(QMenu* menu, const MenuItem& item);
    void addCommands(const MenuItem& popup);
    QMenu* buildPopup(const MenuItem& popup, QWidget* parent) const;

    int m_menuId = 0;
    bool m_altAlone = false; // Alt is down and no other key came since
    QAbstractButton* m_buttons[2] = {nullptr, nullptr};
    std::optional<MenuItem> m_popupItems[2];
    mutable QMenu* m_popups[2] = {nullptr, nullptr}; // made on first use
    QHash<int, QAction*> m_actions;
};

// Shows `popup` at a screen point and returns the chosen command instead of sending it (0 when the
// menu was dismissed). Tests replace the runner so that nothing blocks.
using PopupMenuRunner = std::function<int(const MenuItem& popup, const QPoint& globalPos)>;
int trackPopupMenu(const MenuItem& popup, const QPoint& globalPos, QWidget* parent = nullptr);
PopupMenuRunner setPopupMenuRunner(PopupMenuRunner runner);

} // namespace platform
