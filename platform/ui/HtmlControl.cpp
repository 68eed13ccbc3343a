#include "platform/ui/HtmlControl.h"

#include "platform/core/CodePage.h"
#include "platform/core/DeviceFs.h"
#include "platform/core/FileIo.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>

namespace platform {

namespace {

// Device path components, "\" or "/" separated, without empty ones.
QStringList components(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return p.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

bool startsWith(const QStringList& path, const QStringList& prefix)
{
    if (path.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i)
        if (path[i].compare(prefix[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

// A framed grey box with a red cross: the picture of an image that could not be had.
QImage missingImage()
{
    static const QImage image = [] {
        QImage img(20, 20, QImage::Format_ARGB32);
        img.fill(QColor(0xee, 0xee, 0xee));
        QPainter p(&img);
        p.setPen(QColor(0x88, 0x88, 0x88));
        p.drawRect(0, 0, 19, 19);
        p.setPen(QPen(QColor(0xc0, 0x30, 0x30), 2));
        p.drawLine(5, 5, 14, 14);
        p.drawLine(14, 5, 5, 14);
        return img;
    }();
    return image;
}

} // namespace

HtmlControl::HtmlControl(QWidget* parent)
    : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    // A caret the arrow keys move: a screen reader reads the page line by line where it goes.
    setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
    connect(this, &QTextBrowser::anchorClicked, this, &HtmlControl::onAnchor);
}

void HtmlControl::clearSource()
{
    m_pending.clear();
    display(QString());
}

void HtmlControl::addText(const QString& html)
{
    m_pending += html;
}

void HtmlControl::endOfSource()
{
    display(m_pending);
    m_pending.clear();
}

void HtmlControl::display(const QString& html)
{
    m_images.clear();
    m_source = html;
    setHtml(html);
}

void HtmlControl::imageFailed(int cookie)
{
    for (InlineImage& image : m_images)
        if (image.cookie == cookie)
            image.failed = true;
}

void HtmlControl::setPageLocation(const QString& devicePath)
{
    m_pageLocation = devicePath;
}

void HtmlControl::setNavigationRoot(const QString& deviceFolder)
{
    m_root = deviceFolder;
}

QString HtmlControl::decodePage(QByteArrayView bytes)
{
    const qsizetype end = bytes.indexOf('\0');
    return decodeWindows1252(end < 0 ? bytes : bytes.first(end));
}

QString HtmlControl::resolveLink(const QString& fromPage, const QUrl& link, const QString& root)
{
    if (root.isEmpty() || !link.scheme().isEmpty() || !link.host().isEmpty())
        return QString();
    const QString path = link.path();
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\')) ||
        path.contains(QLatin1Char(':')))
        return QString();
    QStringList resolved = components(fromPage);
    if (!resolved.isEmpty())
        resolved.removeLast(); // the page's own name
    for (const QString& part : components(path)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (resolved.isEmpty())
                return QString();
            resolved.removeLast();
            continue;
        }
        resolved.append(part);
    }
    const QStringList rootParts = components(root);
    if (resolved.size() <= rootParts.size() || !startsWith(resolved, rootParts))
        return QString();
    return resolved.join(QLatin1Char('\\'));
}

void HtmlControl::onAnchor(const QUrl& url)
{
    emit linkTapped(url.toString());
    followLink(url);
}

void HtmlControl::followLink(const QUrl& url)
{
    if (url.scheme().isEmpty() && url.host().isEmpty() && url.path().isEmpty()) {
        if (url.hasFragment())
            scrollToAnchor(url.fragment());
        return;
    }
    const QString target = resolveLink(m_pageLocation, url, m_root);
    if (target.isEmpty())
        return;
    const QString hostPath = DeviceFs::resolveForReading(target);
    if (hostPath.isEmpty())
        return;
    const FileRead file = ReadRegularFile(hostPath, kPageSizeLimit);
    if (file.status == FileRead::Status::Missing)
        return;
    m_pageLocation = target;
    display(file.ok() ? decodePage(file.bytes)
                      : QStringLiteral("Unable to read file: %1").arg(file.reason.toHtmlEscaped()));
    if (url.hasFragment())
        scrollToAnchor(url.fragment());
    else
        verticalScrollBar()->setValue(0);
}

QVariant HtmlControl::loadResource(int type, const QUrl& name)
{
    // Every answer is a value, even an empty one: on a null answer the document would go and read
    // the file itself.
    if (type != QTextDocument::ImageResource)
        return QVariant(QByteArray()); // style sheets, pages, anything else: never fetched
    const QString source = name.toString();
    auto it = m_images.find(source);
    if (it == m_images.end()) {
        it = m_images.insert(source, InlineImage{m_nextCookie++, false});
        const int cookie = it->cookie;
        emit inlineImage(source, cookie);
        it = m_images.find(source); // the owner's answer may have touched the table
    }
    if (it != m_images.end() && it->failed)
        return missingImage();
    return QImage();
}

} // namespace platform
