// Menus as data: items with their command ids, popups holding further items. The program's menus
// live in resources/; CommandBar and trackPopupMenu turn them into Qt menus.
#pragma once

#include <QString>
#include <vector>

namespace platform {

struct MenuItem {
    QString text;
    int command = 0;             // 0 for popups and separators
    std::vector<MenuItem> items; // a popup's items
    bool separator = false;

    bool isPopup() const { return !items.empty(); }
};

struct MenuTemplate {
    int id = 0;
    std::vector<MenuItem> items; // top level: for a menu bar, one item per soft button

    // The first item (at any depth) with that command, or null.
    const MenuItem* findCommand(int command) const;
};

inline MenuItem MenuCommand(const QString& text, int command)
{
    return MenuItem{text, command, {}, false};
}

inline MenuItem MenuPopup(const QString& text, std::vector<MenuItem> items)
{
    return MenuItem{text, 0, std::move(items), false};
}

inline MenuItem MenuSeparator()
{
    return MenuItem{QString(), 0, {}, true};
}

} // namespace platform
