#include "platform/ui/StartupNotification.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstring>
#include <memory>

#include <xcb/xcb.h>

namespace platform {

namespace {

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

QByteArray startupRemoveMessage(const QByteArray& startupId)
{
    // A value with a blank, a quote or a backslash is quoted, its quotes and backslashes escaped.
    const bool plain = std::none_of(startupId.begin(), startupId.end(),
                                    [](char c) { return c == ' ' || c == '"' || c == '\\'; });
    if (plain)
        return "remove: ID=" + startupId;
    QByteArray quoted = "\"";
    for (const char c : startupId) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return "remove: ID=" + quoted + '"';
}

bool endStartupNotification(const QByteArray& startupId)
{
    if (startupId.isEmpty() || !qGuiApp)
        return false;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t begin = internAtom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = internAtom(connection, "_NET_STARTUP_INFO");
    if (!screen || begin == XCB_ATOM_NONE || more == XCB_ATOM_NONE)
        return false;
    // The pieces of one message are told apart from others' by the window that sends them.
    const xcb_window_t sender = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, sender, screen->root, -100, -100, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    QByteArray message = startupRemoveMessage(startupId);
    message.append('\0'); // the terminating zero ends the message
    constexpr qsizetype kPiece = 20;
    for (qsizetype at = 0; at < message.size(); at += kPiece) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = sender;
        event.type = at == 0 ? begin : more;
        std::memcpy(event.data.data8, message.constData() + at,
                    std::size_t(std::min(kPiece, message.size() - at)));
        xcb_send_event(connection, 0, screen->root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
    }
    xcb_destroy_window(connection, sender);
    xcb_flush(connection);
    return true;
}

} // namespace platform
