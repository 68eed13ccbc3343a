#include "tests/common/TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << bytes.toHex(' ').toStdString();
}

void PrintTo(const QRect& rect, std::ostream* os)
{
    *os << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height() << ')';
}

void PrintTo(const QSize& size, std::ostream* os)
{
    *os << "QSize(" << size.width() << ", " << size.height() << ')';
}
QT_END_NAMESPACE

namespace testsupport {

bool waitFor(const std::function<bool()>& condition, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(5);
    }
    return true;
}

QByteArray hex(const char* text)
{
    QByteArray digits(text);
    digits.replace(' ', "");
    return QByteArray::fromHex(digits);
}

QString buildDir()
{
    const QByteArray dir = qgetenv("QUORVANE_BUILD_DIR");
    return dir.isEmpty() ? QStringLiteral(QUORVANE_BUILD_DIR_DEFAULT) : QString::fromLocal8Bit(dir);
}

QString sourceDir()
{
    const QByteArray dir = qgetenv("QUORVANE_SOURCE_DIR");
    return dir.isEmpty() ? QStringLiteral(QUORVANE_SOURCE_DIR_DEFAULT) : QString::fromLocal8Bit(dir);
}

bool everyCheckMustRun()
{
    return qEnvironmentVariableIntValue("QUORVANE_RUN_EVERY_CHECK") == 1;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace testsupport
