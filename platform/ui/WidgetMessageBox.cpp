#include "platform/ui/WidgetMessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {
QMessageBox::Icon toQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}
} // namespace

MessageHandler installWidgetMessageBox()
{
    return setMessageHandler([](const MessageRecord& record) {
        QMessageBox box(toQt(record.icon), record.caption, record.text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    });
}

} // namespace platform
