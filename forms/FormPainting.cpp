#include "forms/FormPainting.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/ResourceModule.h"
#include "platform/ui/Shell.h"

#include <QCache>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPair>
#include <QPixmap>
#include <QPixmapCache>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

void LoadBackground(BackgroundImage& image, int bitmapId, const QString& skinPath)
{
    // Skin modules stay loaded for the whole run, so a bitmap decoded once is kept with its module.
    static QHash<QPair<const platform::ResourceModule*, int>, QImage> decoded;
    image.bitmap = QImage();
    if (const platform::ResourceModule* module = platform::ResourceModule::load(skinPath)) {
        const QPair<const platform::ResourceModule*, int> key(module, bitmapId);
        auto found = decoded.constFind(key);
        if (found == decoded.constEnd())
            found = decoded.insert(key, module->bitmap(bitmapId));
        image.bitmap = *found;
    }
    image.width = 240;
    image.height = 320;
}

namespace {

// The label font. The device asks for fonts by cell height (ascent plus descent); Qt sizes them by
// the em, so the height is converted with the face's own proportions.
QFont labelFont(int cellHeight)
{
    static QHash<int, QFont> made; // by cell height
    if (const auto found = made.constFind(cellHeight); found != made.constEnd())
        return *found;
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setWeight(QFont::Bold);
    font.setPixelSize(100);
    const QFontMetricsF metrics(font);
    const qreal cellPerEm = (metrics.ascent() + metrics.descent()) / 100.0;
    font.setPixelSize(std::max(1, int(cellHeight / (cellPerEm > 0 ? cellPerEm : 1.0))));
    made.insert(cellHeight, font);
    return font;
}

int labelFlags(platform::ControlStyles style)
{
    // Not clipped to the rectangle: descenders and a colon a pixel too wide stay visible.
    int flags = Qt::TextWordWrap | Qt::AlignTop | Qt::TextDontClip;
    if (style.testFlag(platform::ControlStyle::Center))
        flags |= Qt::AlignHCenter;
    else if (style.testFlag(platform::ControlStyle::Right))
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    if (!style.testFlag(platform::ControlStyle::NoPrefix))
        flags |= Qt::TextShowMnemonic;
    return flags;
}

void paintBackground(QPainter& painter, const QSize& client, const BackgroundImage& image)
{
    if (!image.bitmap.isNull()) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), client), image.bitmap, QRect(0, 0, image.width, image.height));
        painter.restore();
        return;
    }
    // No picture: a quiet light gradient, so that the outlined labels still read well.
    QLinearGradient gradient(0, 0, 0, client.height());
    gradient.setColorAt(0, QColor(0xf4, 0xf7, 0xfb));
    gradient.setColorAt(1, QColor(0xc9, 0xd5, 0xe3));
    painter.fillRect(QRect(QPoint(0, 0), client), gradient);
}

// The label font, made smaller when the text would otherwise wrap beyond its rectangle: the
// device's fonts are narrower than ours, and a label spilling over the next control is unreadable.
QFont fittedFont(const QFont& font, const QRect& r, int flags, const QString& text)
{
    // Every form shows the same labels in the same boxes again and again: the size found is kept.
    static QHash<QString, int> fittedPixels;
    const QString key = QStringLiteral("%1/%2/%3/%4/%5/")
                            .arg(font.key())
                            .arg(r.width())
                            .arg(r.height())
                            .arg(flags)
                            .arg(text.size()) +
                        text;
    if (const auto found = fittedPixels.constFind(key); found != fittedPixels.constEnd()) {
        QFont fitted = font;
        fitted.setPixelSize(*found);
        return fitted;
    }
    QFont fitted = font;
    const int smallest = std::max(1, font.pixelSize() * 3 / 5);
    while (fitted.pixelSize() > smallest) {
        const QFontMetrics metrics(fitted);
        const int allowed = std::max(r.height(), metrics.height()) + 1;
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, r.width(), 100000), flags & ~Qt::TextDontClip, text);
        if (needed.height() <= allowed)
            break;
        fitted.setPixelSize(fitted.pixelSize() - 1);
    }
    fittedPixels.insert(key, fitted.pixelSize());
    return fitted;
}

constexpr QPoint kOutline[] = {QPoint(1, 0), QPoint(0, 1), QPoint(-1, 0), QPoint(0, -1)};

} // namespace

void DrawOutlinedText(QPainter& painter, const QRect& r, int flags, const QString& text)
{
    const auto straight = [&] {
        painter.setPen(Qt::white);
        for (const QPoint offset : kOutline)
            painter.drawText(r.translated(offset), flags, text);
        painter.setPen(Qt::black);
        painter.drawText(r, flags, text);
    };
    if (text.isEmpty())
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // A picture laid down lands on the same device pixels only at a whole zoom and no scaling.
    if (ratio != std::floor(ratio) || painter.transform().type() > QTransform::TxTranslate) {
        straight();
        return;
    }
    const QFontMetrics metrics(painter.font());
    // A little room around the rectangle for what spills over it (the text is not clipped): the
    // outline, a glyph's overhang, a last line a pixel too low.
    constexpr int margin = 3;
    const QRect area(r.topLeft() - QPoint(margin, margin),
                     QSize(r.width(), std::max(r.height(), metrics.height()) + 1) +
                         QSize(2 * margin, 2 * margin));
    QImage black(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    black.setDevicePixelRatio(ratio);
    black.fill(Qt::transparent);
    QRect drawn;
    {
        QPainter onPicture(&black);
        onPicture.setFont(painter.font());
        onPicture.setPen(Qt::black);
        onPicture.drawText(QRect(QPoint(margin, margin), r.size()), flags, text, &drawn);
    }
    if (!QRect(QPoint(1, 1), area.size() - QSize(2, 2)).contains(drawn)) {
        straight(); // a word wider than its box, or more lines than it holds
        return;
    }
    QImage white(black.size(), QImage::Format_ARGB32_Premultiplied);
    white.setDevicePixelRatio(ratio);
    for (int y = 0; y < black.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(black.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(white.scanLine(y));
        for (int x = 0; x < black.width(); ++x) {
            const uint alpha = qAlpha(from[x]);
            to[x] = (alpha << 24) | (alpha << 16) | (alpha << 8) | alpha; // premultiplied white
        }
    }
    for (const QPoint offset : kOutline)
        painter.drawImage(area.topLeft() + offset, white);
    painter.drawImage(area.topLeft(), black);
}

namespace {

// One static control as it is drawn: a double rule, or outlined text in its fitted font. `extent`
// holds every pixel the drawing may touch: the text is not clipped to its rectangle.
struct LabelDrawing {
    QRect r;
    QString text;
    QFont font;
    int flags = 0;
    bool rule = false;
    QRect extent;
};

std::vector<LabelDrawing> layOutLabels(const platform::Dialog& form)
{
    const int size = platform::ShellFontPixels();
    const QFont normal = labelFont(int(size * 1.2));
    const QFont large = labelFont(int(size * 1.4));
    std::vector<LabelDrawing> labels;
    for (const platform::Dialog::Control& control : form.controls()) {
        if (control.tpl->kind != platform::ControlKind::Static)
            continue;
        const auto* field = qobject_cast<const QLabel*>(control.widget);
        LabelDrawing label;
        label.text = field ? field->text() : control.text;
        label.r = control.rect;
        if (label.text.startsWith(QLatin1Char('-'))) {
            label.rule = true;
            label.extent = QRect(label.r.left(), label.r.top(), label.r.width(), 3).adjusted(-1, -1, 1, 1);
            labels.push_back(std::move(label));
            continue;
        }
        label.flags = labelFlags(control.tpl->style);
        const bool isLarge = label.text.startsWith(QLatin1Char('+'));
        if (isLarge)
            label.text.remove(0, 1);
        label.font = fittedFont(isLarge ? large : normal, label.r, label.flags, label.text);
        // The outline adds a pixel each way; bold glyphs may overhang their advance by a little more.
        const QRect laidOut = QFontMetrics(label.font).boundingRect(label.r, label.flags, label.text);
        label.extent = laidOut.united(QRect(label.r.topLeft(), QSize(1, 1))).adjusted(-4, -4, 4, 4);
        labels.push_back(std::move(label));
    }
    return labels;
}

// Draws the labels that reach into `within`, or all of them when it is null.
void drawLabels(QPainter& painter, const std::vector<LabelDrawing>& labels, const QRect& within = QRect())
{
    painter.setBackgroundMode(Qt::TransparentMode);
    for (const LabelDrawing& label : labels) {
        if (!within.isNull() && !label.extent.intersects(within))
            continue;
        painter.setPen(Qt::black);
        if (label.rule) {
            // Right ends are exclusive, as on the device.
            const QRect& r = label.r;
            painter.drawLine(r.left(), r.top(), r.left() + r.width() - 1, r.top());
            painter.drawLine(r.left(), r.top() + 2, r.left() + r.width() - 1, r.top() + 2);
            continue;
        }
        painter.setFont(label.font);
        DrawOutlinedText(painter, label.r, label.flags, label.text);
    }
}

} // namespace

void PaintForm(QPainter& painter, const platform::Dialog& form, const BackgroundImage& image)
{
    const QSize client = form.clientArea()->size();
    paintBackground(painter, client, image);
    drawLabels(painter, layOutLabels(form));
}

QString FormCanvas::contentKey(const platform::Dialog& form, const BackgroundImage& image)
{
    const QWidget* client = form.clientArea();
    QString key = QStringLiteral("%1x%2@%3 %4 %5x%6 %7 %8|")
                      .arg(client->width())
                      .arg(client->height())
                      .arg(client->devicePixelRatioF())
                      .arg(image.bitmap.cacheKey())
                      .arg(image.width)
                      .arg(image.height)
                      .arg(platform::ShellFontPixels())
                      .arg(client->palette().brush(client->backgroundRole()).color().rgba());
    for (const platform::Dialog::Control& control : form.controls()) {
        if (control.tpl->kind != platform::ControlKind::Static)
            continue;
        const auto* field = qobject_cast<const QLabel*>(control.widget);
        const QString text = field ? field->text() : control.text;
        const QRect& r = control.rect;
        key += QStringLiteral("%1,%2,%3,%4,%5,%6:")
                   .arg(r.x())
                   .arg(r.y())
                   .arg(r.width())
                   .arg(r.height())
                   .arg(int(control.tpl->style))
                   .arg(text.size()) +
               text;
    }
    return key;
}

QPixmap KeptPicture(const QString& key, const QSize& size, qreal ratio,
                    const std::function<void(QPainter&)>& draw)
{
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = QPixmap(size * ratio);
    picture.setDevicePixelRatio(ratio);
    {
        QPainter painter(&picture);
        draw(painter);
    }
    QPixmapCache::insert(key, picture);
    return picture;
}

namespace {

// The labels' pictures of every form opened lately, by content key.
QCache<QString, std::vector<FormCanvas::Piece>>& keptLabels()
{
    // Cost in KiB. All 31 forms at twice the device size take about 7 MiB.
    static QCache<QString, std::vector<FormCanvas::Piece>> kept(16 * 1024);
    return kept;
}

} // namespace

FormCanvas::~FormCanvas()
{
    if (m_currentKey != m_openingKey)
        keptLabels().remove(m_currentKey);
}

const std::vector<FormCanvas::Piece>& FormCanvas::pieces(const platform::Dialog& form,
                                                         const BackgroundImage& image)
{
    const QWidget* client = form.clientArea();
    const QString key = contentKey(form, image);
    if (key != m_currentKey) {
        // Each Calculate shows new results: the pictures of the previous ones are not needed again.
        if (!m_currentKey.isEmpty() && m_currentKey != m_openingKey)
            keptLabels().remove(m_currentKey);
        if (m_openingKey.isEmpty())
            m_openingKey = key;
        m_currentKey = key;
    }
    // Forms opened again with the same content share their pictures.
    if (const std::vector<Piece>* found = keptLabels().object(key))
        return *found;

    ++m_renders;
    const qreal ratio = client->devicePixelRatioF();
    const QRect area(QPoint(0, 0), client->size());
    const QBrush fill = client->palette().brush(client->backgroundRole());
    const std::vector<LabelDrawing> labels = layOutLabels(form);
    auto made = std::make_unique<std::vector<Piece>>();
    qint64 bytes = 0;
    for (const LabelDrawing& label : labels) {
        const QRect r = label.extent.intersected(area);
        if (r.isEmpty())
            continue;
        // Exactly the pixels of the whole client area painted at once, within `r`: background, then
        // every label that reaches in, in their order.
        QPixmap picture(r.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        {
            QPainter painter(&picture);
            painter.translate(-r.topLeft());
            painter.setClipRect(r);
            painter.fillRect(r, fill);
            paintBackground(painter, client->size(), image);
            drawLabels(painter, labels, r);
        }
        bytes += qint64(picture.width()) * picture.height() * 4;
        made->push_back({r.topLeft(), std::move(picture)});
    }
    const std::vector<Piece>* kept = made.get();
    if (!keptLabels().insert(key, made.release(), int(std::max<qint64>(1, bytes / 1024)))) {
        // Larger than the whole cache: kept by this canvas alone, for its own paints.
        m_uncached = *kept;
        return m_uncached;
    }
    return *keptLabels().object(key);
}

void FormCanvas::paint(QPainter& painter, const platform::Dialog& form, const BackgroundImage& image)
{
    const QWidget* client = form.clientArea();
    const std::vector<Piece>& labels = pieces(form, image);
    // The background straight from the kept picture, then the labels' pictures over it: only the part
    // being repainted is touched, so a blinking cursor costs the few pixels of its box.
    // The client area's own fill shows only through a picture with transparent parts.
    if (!image.bitmap.isNull() && image.bitmap.hasAlphaChannel())
        painter.fillRect(QRect(QPoint(0, 0), client->size()),
                         client->palette().brush(client->backgroundRole()));
    paintBackground(painter, client->size(), image);
    for (const Piece& piece : labels)
        painter.drawPixmap(piece.at, piece.picture);
}

void LayoutNumberPad(platform::Dialog& form, int cx, int cy, int padId)
{
    QWidget* pad = form.item(padId);
    if (!pad)
        return;
    const platform::InputPanelInfo sip = platform::InputPanel::query(QSize(cx, cy));
    if (cx < cy) {
        const double a = cx * 0.6;
        const double b = cx - a;
        const double x = b - b * 0.5;
        pad->setGeometry(int(x), sip.panel.top + (sip.panel.bottom - sip.visibleDesktop.bottom), int(a),
                         sip.panel.bottom - sip.panel.top);
    } else {
        if (sip.flags == (platform::kSipOn | platform::kSipDocked))
            return;
        const double c = cy * 0.6;
        pad->setGeometry(int(cx - cx * 0.3), int(c - c * 0.5), int(cx * 0.3), int(cy * 0.4));
    }
    pad->update();
}
