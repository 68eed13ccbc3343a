// The one way the program shows a message box. The widget layer installs the real dialog; tests
// install a sink that records what would have been shown.
#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace platform {

enum class MessageIcon { None, Information, Exclamation, Error, Question };

struct MessageRecord {
    QString text;
    QString caption;
    MessageIcon icon;
};

using MessageHandler = std::function<void(const MessageRecord&)>;

// Shows (or hands to the installed handler) one message with an OK button.
void MessageBox(const QString& text, const QString& caption = QString(),
                MessageIcon icon = MessageIcon::None);

// Installs a handler; returns the previous one. An empty handler writes to standard error.
MessageHandler setMessageHandler(MessageHandler handler);

// Records every message while alive, then puts the previous handler back.
class RecordingMessageSink {
public:
    RecordingMessageSink();
    ~RecordingMessageSink();
    RecordingMessageSink(const RecordingMessageSink&) = delete;
    RecordingMessageSink& operator=(const RecordingMessageSink&) = delete;

    const std::vector<MessageRecord>& messages() const { return m_messages; }
    void clear() { m_messages.clear(); }

private:
    std::vector<MessageRecord> m_messages;
    MessageHandler m_previous;
};

} // namespace platform
