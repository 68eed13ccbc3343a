#include "platform/ui/MessageMap.h"

namespace platform {

MessageMap::MessageMap(const MessageMap* base, std::initializer_list<MessageEntry> entries)
    : m_base(base)
    , m_entries(entries)
{
}

const MessageEntry* MessageMap::findCommand(int id) const
{
    for (const MessageMap* map = this; map; map = map->m_base)
        for (const MessageEntry& e : map->m_entries)
            if (e.type == MessageEntry::Type::Command && e.id == id)
                return &e;
    return nullptr;
}

const MessageEntry* MessageMap::findNotification(Notify code, int id) const
{
    for (const MessageMap* map = this; map; map = map->m_base)
        for (const MessageEntry& e : map->m_entries)
            if (e.type == MessageEntry::Type::Notification && e.code == code && e.id == id)
                return &e;
    return nullptr;
}

} // namespace platform
