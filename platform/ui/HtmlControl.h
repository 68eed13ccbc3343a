// The HTML control: shows a page handed over as text, reports taps on links and asks its owner
// for inline images. It never fetches anything by itself: images come only from the owner, and
// following a link reads another page of the device's own folder, never remote content.
#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QTextBrowser>
#include <QUrl>

namespace platform {

class HtmlControl : public QTextBrowser {
    Q_OBJECT
public:
    explicit HtmlControl(QWidget* parent = nullptr);

    // Empties the page and whatever text was added so far.
    void clearSource();
    // Appends HTML to the page being received.
    void addText(const QString& html);
    // The page is complete: lays it out and shows it.
    void endOfSource();
    // The owner has no picture for the inline image with this cookie: it is drawn as missing.
    void imageFailed(int cookie);

    // The device path of the page on show; relative links are resolved from it.
    void setPageLocation(const QString& devicePath);
    QString pageLocation() const { return m_pageLocation; }
    // The device folder that following a link may not leave; empty allows no page navigation.
    void setNavigationRoot(const QString& deviceFolder);

    // Page bytes as the device reads them: up to the first zero byte, in Windows-1252.
    static QString decodePage(QByteArrayView bytes);
    // The device path a link leads to from `fromPage`, or empty when it leaves `root` or is not a
    // link to a file (another scheme, a host, an absolute path).
    static QString resolveLink(const QString& fromPage, const QUrl& link, const QString& root);

    // The HTML last shown.
    const QString& sourceText() const { return m_source; }

signals:
    void linkTapped(const QString& target);
    void inlineImage(const QString& source, int cookie);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void onAnchor(const QUrl& url);
    void followLink(const QUrl& url);
    void display(const QString& html);

    QString m_pending;
    QString m_source;
    QString m_pageLocation;
    QString m_root;
    struct InlineImage {
        int cookie = 0;
        bool failed = false;
    };
    QHash<QString, InlineImage> m_images;
    int m_nextCookie = 1;
};

} // namespace platform
