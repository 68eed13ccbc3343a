#include "platform/ui/PickListSearch.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>

namespace platform {

namespace {

class PickListSearch : public QObject {
public:
    explicit PickListSearch(QComboBox* list)
        : QObject(list)
        , m_list(list)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_list || event->type() != QEvent::KeyPress || m_list->view()->isVisible())
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.isEmpty() || !text.front().isPrint() ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return QObject::eventFilter(watched, event);
        if (!m_typing.isValid() || m_typing.elapsed() > QApplication::keyboardInputInterval())
            m_typed.clear();
        m_typing.start();
        m_typed += text;
        for (int index = 0; index < m_list->count(); ++index) {
            if (!m_list->itemText(index).startsWith(m_typed, Qt::CaseInsensitive))
                continue;
            if (index != m_list->currentIndex()) {
                m_list->setCurrentIndex(index);
                emit m_list->activated(index);
                emit m_list->textActivated(m_list->itemText(index));
            }
            break;
        }
        return true; // a key that matches nothing picks nothing
    }

private:
    QComboBox* m_list;
    QString m_typed;
    QElapsedTimer m_typing;
};

} // namespace

void InstallPickListSearch(QComboBox* list)
{
    list->installEventFilter(new PickListSearch(list));
}

} // namespace platform
