// Message maps: a static table per dialog class that routes commands (menu and button ids) and
// control notifications to member functions. Dialog wires every control to the Qt signal that means
// the same and looks the row up here.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

namespace platform {

class Dialog;

// Control notifications, named after what the user did.
enum class Notify {
    Clicked,        // a button or check box was clicked
    SetFocus,       // the control received the keyboard focus
    KillFocus,      // the control lost it
    EditChange,     // the text of an edit box (or of a combo box's text part, by typing) changed
    SelChange,      // the user picked an entry of a combo box or list box
    DateTimeChange, // the user changed a date-time picker
    ItemClick,      // the user tapped an item of a list control
    EndEdit,        // a custom control finished an in-place edit
};

struct MessageEntry {
    enum class Type { Command, Notification };
    Type type = Type::Command;
    int id = 0;
    Notify code = Notify::Clicked;
    std::function<void(Dialog&)> handler;
};

class MessageMap {
public:
    // `base` is the map of the base class, searched after this one; null for the root.
    MessageMap(const MessageMap* base, std::initializer_list<MessageEntry> entries);

    const MessageEntry* findCommand(int id) const;
    const MessageEntry* findNotification(Notify code, int id) const;

    // This map's own rows and the map searched after it, for checks over every row.
    const std::vector<MessageEntry>& entries() const { return m_entries; }
    const MessageMap* base() const { return m_base; }

private:
    const MessageMap* m_base;
    std::vector<MessageEntry> m_entries;
};

// Rows of a map, from member functions of the dialog class D.
template <class D> MessageEntry onCommand(int commandId, void (D::*member)())
{
    return {MessageEntry::Type::Command, commandId, Notify::Clicked,
            [member](Dialog& d) { (static_cast<D&>(d).*member)(); }};
}

template <class D> MessageEntry onNotify(Notify code, int itemId, void (D::*member)())
{
    return {MessageEntry::Type::Notification, itemId, code,
            [member](Dialog& d) { (static_cast<D&>(d).*member)(); }};
}

} // namespace platform
