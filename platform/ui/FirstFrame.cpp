#include "platform/ui/FirstFrame.h"

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

namespace platform {

namespace {

// The window's first paint event is sent while its first frame is drawn; a call queued from there
// runs once the frame has been flushed to the screen.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget* window, std::function<void()> action)
        : QObject(window)
        , m_action(std::move(action))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_queued) {
            m_queued = true;
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    const std::function<void()> action = std::move(m_action);
                    deleteLater();
                    action();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_action;
    bool m_queued = false;
};

} // namespace

void afterFirstFrame(QWidget* window, std::function<void()> action)
{
    if (window && action)
        new FirstFrameWatch(window, std::move(action));
}

} // namespace platform
