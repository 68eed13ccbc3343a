#include "platform/core/MessageBox.h"

#include <cstdio>

namespace platform {

namespace {
MessageHandler& currentHandler()
{
    static MessageHandler handler;
    return handler;
}
} // namespace

void MessageBox(const QString& text, const QString& caption, MessageIcon icon)
{
    const MessageRecord record{text, caption, icon};
    if (currentHandler()) {
        currentHandler()(record);
        return;
    }
    std::fprintf(stderr, "%s%s%s\n", qPrintable(caption), caption.isEmpty() ? "" : ": ", qPrintable(text));
}

MessageHandler setMessageHandler(MessageHandler handler)
{
    MessageHandler previous = std::move(currentHandler());
    currentHandler() = std::move(handler);
    return previous;
}

RecordingMessageSink::RecordingMessageSink()
{
    m_previous = setMessageHandler([this](const MessageRecord& r) { m_messages.push_back(r); });
}

RecordingMessageSink::~RecordingMessageSink()
{
    setMessageHandler(std::move(m_previous));
}

} // namespace platform
