// The end of a launcher's startup feedback on X11 (the busy cursor, the task bar's "starting"
// entry), for a start that shows no window of its own: the second start of a single instance.
#pragma once

#include <QByteArray>

namespace platform {

// Sends the startup notification's "remove" message for `startupId` (the DESKTOP_STARTUP_ID the
// launcher gave this process) on the X display Qt is connected to. False, sending nothing, when the
// id is empty or Qt does not run on X11.
bool endStartupNotification(const QByteArray& startupId);

// The message as the protocol spells it: "remove: ID=<id>", the id quoted when it needs to be.
QByteArray startupRemoveMessage(const QByteArray& startupId);

} // namespace platform
