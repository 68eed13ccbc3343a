#include "forms/FormPainting.h"

#include "platform/ui/ColourScheme.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/HighContrast.h"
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

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// The plain background's colours, top and bottom, in the light and the dark palette.
const QColor kGradientTop(0xf4, 0xf7, 0xfb);
const QColor kGradientBottom(0xc9, 0xd5, 0xe3);
const QColor kDarkGradientTop(0x2b, 0x2f, 0x36);
const QColor kDarkGradientBottom(0x17, 0x1a, 0x1f);

void paintBackground(QPainter& painter, const QSize& client, const BackgroundImage& image)
{
    if (!image.bitmap.isNull()) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), client), image.bitmap, QRect(0, 0, image.width, image.height));
        painter.restore();
        return;
    }
    // No picture: plain white for high contrast, else a quiet gradient (dark with the dark palette),
    // so that the outlined labels still read well.
    if (platform::IsHighContrast()) {
        painter.fillRect(QRect(QPoint(0, 0), client), Qt::white);
        return;
    }
    const bool dark = platform::IsDarkPalette();
    QLinearGradient gradient(0, 0, 0, client.height());
    gradient.setColorAt(0, dark ? kDarkGradientTop : kGradientTop);
    gradient.setColorAt(1, dark ? kDarkGradientBottom : kGradientBottom);
    painter.fillRect(QRect(QPoint(0, 0), client), gradient);
}

// Rows `top` to `top + rows` of the background scaled over the client area, at device pixels, on
// the client's fill: every row as scaling the whole area gives it.
QImage scaledRows(const QSize& client, qreal ratio, const QBrush& fill, const BackgroundImage& image, int top,
                  int rows)
{
    QImage scaled(QSize(client.width(), rows) * ratio, QImage::Format_RGB32);
    scaled.setDevicePixelRatio(ratio);
    scaled.fill(fill.color());
    QPainter painter(&scaled);
    painter.translate(0, -top);
    paintBackground(painter, client, image);
    return scaled;
}

// The background scaled over the client area at device pixels, kept for every form that shows the
// same picture at the same size and fill: all forms share one client size, so an opening lays it
// unscaled instead of scaling it again. Null where it could not be laid pixel for pixel (a zoom that
// is not whole) or where it would not cover what is under it (a picture with transparent parts).
// Whether the background can be laid from a picture scaled ahead: at a whole zoom, on a solid fill,
// from a picture that covers what is under it.
bool scalesAhead(qreal ratio, const QBrush& fill, const BackgroundImage& image)
{
    return !image.bitmap.isNull() && !image.bitmap.hasAlphaChannel() && ratio >= 1 &&
           ratio == std::floor(ratio) && fill.style() == Qt::SolidPattern;
}

bool isTall(const QSize& client)
{
    return client.height() > platform::Dialog::kClientHeight;
}

QImage scaledBackground(const QSize& client, qreal ratio, const QBrush& fill, const BackgroundImage& image)
{
    if (!scalesAhead(ratio, fill, image) || isTall(client))
        return {};
    struct Kept {
        qint64 bitmap;
        QSize nominal;
        QSize client;
        qreal ratio;
        QRgb fill;
        QImage scaled;
    };
    // The forms of one skin show its seven pictures, by category: room for all of them and one more
    // (1 MiB each at twice the device size).
    constexpr std::size_t kKept = 8;
    static std::vector<Kept> kept; // the most recently used last
    const QSize nominal(image.width, image.height);
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->bitmap == image.bitmap.cacheKey() && it->nominal == nominal && it->client == client &&
            it->ratio == ratio && it->fill == fill.color().rgba()) {
            std::rotate(it, it + 1, kept.end());
            return kept.back().scaled;
        }
    }
    const QImage scaled = scaledRows(client, ratio, fill, image, 0, client.height());
    if (kept.size() == kKept)
        kept.erase(kept.begin());
    kept.push_back({image.bitmap.cacheKey(), nominal, client, ratio, fill.color().rgba(), scaled});
    return scaled;
}

// The background within `part` of the client area: laid from its kept scaled picture where there is
// one, made at the pixel ratio of the painter's device, else scaled as PaintForm does (over the whole
// area: the painter's clip, always set to the part or within it, keeps it to the part).
void layBackground(QPainter& painter, const QRect& part, const QSize& client, const QBrush& fill,
                   const BackgroundImage& image, const QImage& whole = QImage())
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const bool onDevicePixels = painter.transform().type() <= QTransform::TxTranslate;
    const QImage scaled = !onDevicePixels ? QImage()
                          : !whole.isNull() && whole.devicePixelRatio() == ratio
                              ? whole
                              : scaledBackground(client, ratio, fill, image);
    const QRect inside = part.intersected(QRect(QPoint(0, 0), client));
    if (!scaled.isNull()) {
        painter.drawImage(inside, scaled, QRect(inside.topLeft() * ratio, inside.size() * ratio));
        return;
    }
    // A client area taller than the screen (a score that scrolls) is not kept whole: such a picture
    // would be several screens tall and shared by no other form. Only the part's rows are scaled.
    if (onDevicePixels && !inside.isEmpty() && isTall(client) && scalesAhead(ratio, fill, image)) {
        const QImage rows = scaledRows(client, ratio, fill, image, inside.top(), inside.height());
        painter.drawImage(inside, rows, QRect(QPoint(inside.left(), 0) * ratio, inside.size() * ratio));
        return;
    }
    paintBackground(painter, client, image);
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
        // A word wider than its box (a longer language's) runs into its neighbour: smaller, too.
        if (needed.height() <= allowed && needed.width() <= r.width() + 1)
            break;
        fitted.setPixelSize(fitted.pixelSize() - 1);
    }
    fittedPixels.insert(key, fitted.pixelSize());
    return fitted;
}

constexpr QPoint kOutline[] = {QPoint(1, 0), QPoint(0, 1), QPoint(-1, 0), QPoint(0, -1)};

// Labels are black with a white outline; with the dark palette, light with a dark one.
QColor labelInk()
{
    return platform::IsDarkPalette() && !platform::IsHighContrast() ? QColor(0xec, 0xee, 0xf1)
                                                                    : QColor(Qt::black);
}
QColor labelHalo()
{
    return platform::IsDarkPalette() && !platform::IsHighContrast() ? QColor(0x10, 0x12, 0x15)
                                                                    : QColor(Qt::white);
}

// Text with its outline, rasterised once: four white copies a pixel off each way and a black one
// over them, laid on a transparent picture that goes at `at`.
struct OutlinedText {
    QImage picture;
    QPoint at;
};

void drawStraight(QPainter& painter, const QRect& r, int flags, const QString& text)
{
    painter.setPen(labelHalo());
    for (const QPoint offset : kOutline)
        painter.drawText(r.translated(offset), flags, text);
    painter.setPen(labelInk());
    painter.drawText(r, flags, text);
}

// Qt's rounding of a byte times a coverage (x * a / 255), for a channel of a source-over blend.
inline uint mulByte(uint x, uint a)
{
    const uint t = x * a;
    return (t + (t >> 8) + 0x80) >> 8;
}

// The white outline laid over `black` (the text alone, drawn where it lies in the picture, `step`
// device pixels from every edge): four white copies of its coverage, `step` pixels off each way,
// then the black one, with the bytes that laying the five pictures with QPainter gives. White copies
// blend into white of some coverage, so their blends are done on the coverage alone, eight pixels at
// a time; most of a label's picture is empty.
void composeWhiteOutline(QImage& black, int step)
{
    const int width = black.width();
    const int height = black.height();
    // The coverage with `step` empty pixels more round it (and eight at the end of a row), so every
    // copy's pixel is read without a bounds check.
    const int stride = width + 2 * step + 8;
    std::vector<uchar> coverage(std::size_t(stride) * (height + 2 * step), 0);
    const auto coverageAt = [&](int x, int y) {
        return coverage.data() + std::ptrdiff_t(y + step) * stride + (x + step);
    };
    // The rows and columns the text touches: only they and `step` pixels round them get white.
    int top = height, bottom = -1, left = width, right = -1;
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const quint32*>(black.constScanLine(y));
        uchar* to = coverageAt(0, y);
        int first = width, last = -1;
        int x = 0;
#ifdef __SSE2__
        for (; x + 8 <= width; x += 8) {
            const __m128i low =
                _mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x)), 24);
            const __m128i high =
                _mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x + 4)), 24);
            const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(low, high), _mm_setzero_si128());
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_setzero_si128())) == 0xffff)
                continue; // stays empty
            _mm_storel_epi64(reinterpret_cast<__m128i*>(to + x), bytes);
            first = std::min(first, x);
            last = x + 7;
        }
#endif
        for (; x < width; ++x) {
            to[x] = uchar(from[x] >> 24);
            if (to[x]) {
                first = std::min(first, x);
                last = x;
            }
        }
        if (last >= 0) {
            top = std::min(top, y);
            bottom = y;
            left = std::min(left, first);
            right = std::max(right, last);
        }
    }
    if (bottom < 0)
        return; // no text: no outline
    // Where a copy's pixel for the picture's pixel lies: right, down, left, up, the order they are laid.
    const std::ptrdiff_t copies[4] = {-step, -std::ptrdiff_t(step) * stride, step,
                                      std::ptrdiff_t(step) * stride};
    const int end = std::min(width, right + 1 + step);
    for (int y = std::max(0, top - step); y < std::min(height, bottom + 1 + step); ++y) {
        auto* pixels = reinterpret_cast<quint32*>(black.scanLine(y));
        const uchar* row = coverageAt(0, y);
        int x = std::max(0, left - step);
#ifdef __SSE2__
        const __m128i zero = _mm_setzero_si128();
        const __m128i full = _mm_set1_epi16(255);
        const __m128i half = _mm_set1_epi16(0x80);
        const auto mul = [](__m128i v, __m128i a, __m128i round) {
            const __m128i t = _mm_mullo_epi16(v, a);
            return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), round), 8);
        };
        const auto load = [zero](const uchar* p) {
            return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
        };
        for (; x + 8 <= end; x += 8) {
            const uchar* p = row + x;
            const __m128i a[4] = {load(p + copies[0]), load(p + copies[1]), load(p + copies[2]),
                                  load(p + copies[3])};
            const __m128i any = _mm_or_si128(_mm_or_si128(a[0], a[1]), _mm_or_si128(a[2], a[3]));
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(any, zero)) == 0xffff)
                continue; // no white here: the black copy as it is
            const __m128i centre = load(p);
            __m128i halo = zero;
            for (const __m128i& copy : a)
                halo = _mm_add_epi16(copy, mul(halo, _mm_sub_epi16(full, copy), half));
            // The black copy over the white: its pixel plus the white's share its coverage leaves.
            const __m128i share = _mm_packus_epi16(mul(halo, _mm_sub_epi16(full, centre), half), zero);
            const __m128i pairs = _mm_unpacklo_epi8(share, share);
            auto* at = reinterpret_cast<__m128i*>(pixels + x);
            _mm_storeu_si128(at, _mm_add_epi8(_mm_loadu_si128(at), _mm_unpacklo_epi16(pairs, pairs)));
            _mm_storeu_si128(at + 1, _mm_add_epi8(_mm_loadu_si128(at + 1), _mm_unpackhi_epi16(pairs, pairs)));
        }
#endif
        for (; x < end; ++x) {
            const uchar* p = row + x;
            uint halo = 0;
            for (const std::ptrdiff_t copy : copies)
                halo = p[copy] + mulByte(halo, 255 - p[copy]);
            pixels[x] += mulByte(halo, 255 - *p) * 0x01010101u;
        }
    }
}

// Null when the text must be drawn straight: at a zoom that is not whole (a picture would not land on
// the same device pixels; 0 asks for no picture), or when it spills well over its box.
std::optional<OutlinedText> outline(const QFont& font, const QRect& r, int flags, const QString& text,
                                    qreal ratio)
{
    if (ratio < 1 || ratio != std::floor(ratio))
        return std::nullopt;
    const QFontMetrics metrics(font);
    // A little room around the rectangle for what spills over it (the text is not clipped): a
    // glyph's overhang, a last line a pixel too low.
    constexpr int margin = 2;
    const QSize inner =
        QSize(r.width(), std::max(r.height(), metrics.height()) + 1) + QSize(2 * margin, 2 * margin);
    const QColor halo = labelHalo();
    const bool white = halo == QColor(Qt::white);
    // With a white halo the text is drawn where it lies in the outlined picture, one pixel more each
    // way for the white copies, and the copies are blended in under it.
    const int border = white ? 1 : 0;
    QImage black((inner + QSize(2 * border, 2 * border)) * ratio, QImage::Format_ARGB32_Premultiplied);
    black.setDevicePixelRatio(ratio);
    black.fill(Qt::transparent);
    QRect drawn;
    {
        QPainter onPicture(&black);
        onPicture.translate(border, border);
        onPicture.setClipRect(QRect(QPoint(0, 0), inner)); // as a picture of the inner size clips it
        onPicture.setFont(font);
        onPicture.setPen(labelInk());
        onPicture.drawText(QRect(QPoint(margin, margin), r.size()), flags, text, &drawn);
    }
    if (!QRect(QPoint(1, 1), inner - QSize(2, 2)).contains(drawn))
        return std::nullopt;
    const QPoint at = r.topLeft() - QPoint(margin + 1, margin + 1);
    if (white) {
        composeWhiteOutline(black, int(ratio));
        return OutlinedText{std::move(black), at};
    }
    OutlinedText made{QImage((inner + QSize(2, 2)) * ratio, QImage::Format_ARGB32_Premultiplied), at};
    made.picture.setDevicePixelRatio(ratio);
    // The dark palette's halo is a colour: its copies are laid by QPainter.
    QImage copy(black.size(), QImage::Format_ARGB32_Premultiplied);
    copy.setDevicePixelRatio(ratio);
    const int width = black.width();
    for (int y = 0; y < black.height(); ++y) {
        const auto* from = reinterpret_cast<const quint32*>(black.constScanLine(y));
        auto* to = reinterpret_cast<quint32*>(copy.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const uint a = from[x] >> 24; // the halo's colour at the same coverage, premultiplied
            const auto scaled = [a](int c) { return int((uint(c) * a + 127) / 255); };
            to[x] = qRgba(scaled(halo.red()), scaled(halo.green()), scaled(halo.blue()), int(a));
        }
    }
    made.picture.fill(Qt::transparent);
    {
        QPainter onPicture(&made.picture);
        for (const QPoint offset : kOutline)
            onPicture.drawImage(QPoint(1, 1) + offset, copy);
        onPicture.drawImage(QPoint(1, 1), black);
    }
    return made;
}

} // namespace

void DrawOutlinedText(QPainter& painter, const QRect& r, int flags, const QString& text)
{
    if (text.isEmpty())
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    std::optional<OutlinedText> made;
    if (painter.transform().type() <= QTransform::TxTranslate)
        made = outline(painter.font(), r, flags, text, ratio);
    if (made)
        painter.drawImage(made->at, made->picture);
    else
        drawStraight(painter, r, flags, text);
}

namespace {

// One static control as it is drawn: a double rule, or outlined text in its fitted font (as a
// picture when it can be). `extent` holds every pixel the drawing may touch: the text is not
// clipped to its rectangle.
struct LabelDrawing {
    QRect r;
    QString text;
    QFont font;
    int flags = 0;
    bool rule = false;
    std::optional<OutlinedText> outlined;
    QRect extent;
};

std::vector<LabelDrawing> layOutLabels(const platform::Dialog& form, qreal ratio)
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
        if (label.text.isEmpty())
            continue;
        label.font = fittedFont(isLarge ? large : normal, label.r, label.flags, label.text);
        label.outlined = outline(label.font, label.r, label.flags, label.text, ratio);
        if (label.outlined) {
            label.extent =
                QRect(label.outlined->at, label.outlined->picture.deviceIndependentSize().toSize());
        } else {
            // The outline adds a pixel each way; bold glyphs may overhang their advance a little.
            const QRect laidOut = QFontMetrics(label.font).boundingRect(label.r, label.flags, label.text);
            label.extent = laidOut.united(QRect(label.r.topLeft(), QSize(1, 1))).adjusted(-4, -4, 4, 4);
        }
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
        if (label.rule) {
            // Right ends are exclusive, as on the device.
            const QRect& r = label.r;
            painter.setPen(labelInk());
            painter.drawLine(r.left(), r.top(), r.left() + r.width() - 1, r.top());
            painter.drawLine(r.left(), r.top() + 2, r.left() + r.width() - 1, r.top() + 2);
        } else if (label.outlined) {
            painter.drawImage(label.outlined->at, label.outlined->picture);
        } else {
            painter.setFont(label.font);
            drawStraight(painter, label.r, label.flags, label.text);
        }
    }
}

} // namespace

QColor BackgroundEdgeColour(const BackgroundImage& image)
{
    const QImage& picture = image.bitmap;
    const int row = std::min(image.height, picture.height()) - 1;
    const int width = std::min(image.width, picture.width());
    if (picture.isNull() || row < 0 || width <= 0) {
        if (platform::IsHighContrast())
            return Qt::white;
        return platform::IsDarkPalette() ? kDarkGradientBottom : kGradientBottom;
    }
    // Every opening asks, for one of a skin's few pictures: the colour is kept with the picture's key.
    struct Kept {
        qint64 bitmap;
        int width;
        int height;
        QColor colour;
    };
    static std::vector<Kept> kept; // the most recently used last
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->bitmap == picture.cacheKey() && it->width == image.width && it->height == image.height) {
            std::rotate(it, it + 1, kept.end());
            return kept.back().colour;
        }
    }
    // The last few rows, not the last alone: a skin may end in a rule of its own.
    const int first = std::max(0, row - 15);
    qint64 red = 0;
    qint64 green = 0;
    qint64 blue = 0;
    for (int y = first; y <= row; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
        }
    }
    const qint64 count = qint64(width) * (row - first + 1);
    const QColor colour(int(red / count), int(green / count), int(blue / count));
    if (kept.size() == 8)
        kept.erase(kept.begin());
    kept.push_back({picture.cacheKey(), image.width, image.height, colour});
    return colour;
}

std::vector<PaintedLabel> PaintedLabels(const platform::Dialog& form)
{
    std::vector<PaintedLabel> painted;
    const int size = platform::ShellFontPixels();
    const QFont normal = labelFont(int(size * 1.2));
    const QFont large = labelFont(int(size * 1.4));
    const auto& controls = form.controls();
    for (std::size_t k = 0; k < controls.size(); ++k) {
        const platform::Dialog::Control& control = controls[k];
        if (control.tpl->kind != platform::ControlKind::Static || control.widget)
            continue;
        PaintedLabel label{int(k), control.rect, {}, false, false};
        QString text = control.text;
        if (text.startsWith(QLatin1Char('-'))) {
            label.rule = true;
            label.ink = QRect(control.rect.left(), control.rect.top(), control.rect.width(), 3);
            painted.push_back(label);
            continue;
        }
        const bool isLarge = text.startsWith(QLatin1Char('+'));
        if (isLarge)
            text.remove(0, 1);
        if (text.trimmed().isEmpty())
            continue;
        const int flags = labelFlags(control.tpl->style);
        const QFont font = fittedFont(isLarge ? large : normal, control.rect, flags, text);
        const QFontMetrics metrics(font);
        const QRect needed =
            metrics.boundingRect(QRect(control.rect.topLeft(), QSize(control.rect.width(), 100000)),
                                 flags & ~Qt::TextDontClip, text);
        label.ink = needed;
        // Labels are not clipped: a word a little wider than its box shows whole, and what it
        // reaches is a collision of its ink; more lines than the box holds is text cut short.
        label.spills = needed.height() > std::max(control.rect.height(), metrics.height()) + 1;
        painted.push_back(label);
    }
    return painted;
}

void PaintForm(QPainter& painter, const platform::Dialog& form, const BackgroundImage& image)
{
    const QSize client = form.clientArea()->size();
    paintBackground(painter, client, image);
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // A painter that scales cannot lay pictures on whole device pixels: every label drawn straight.
    drawLabels(painter,
               layOutLabels(form, painter.transform().type() <= QTransform::TxTranslate ? ratio : 0));
}

void FormCanvas::gather(Content& content, const platform::Dialog& form, const BackgroundImage& image)
{
    const QWidget* client = form.clientArea();
    content.client = client->size();
    content.ratio = client->devicePixelRatioF();
    content.bitmap = image.bitmap.cacheKey();
    content.width = image.width;
    content.height = image.height;
    content.fontPixels = platform::ShellFontPixels();
    content.fill = client->palette().brush(client->backgroundRole()).color().rgba();
    content.labels.clear(); // keeps its storage: this runs on every paint, a cursor blink's included
    for (const platform::Dialog::Control& control : form.controls()) {
        if (control.tpl->kind != platform::ControlKind::Static)
            continue;
        const auto* field = qobject_cast<const QLabel*>(control.widget);
        content.labels.push_back(
            {control.rect, int(control.tpl->style), field ? field->text() : control.text});
    }
}

QString FormCanvas::keyOf(const Content& content)
{
    QString key;
    key.reserve(512);
    const auto put = [&key](auto value, char after) {
        char digits[32];
        const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
        key.append(QLatin1StringView(digits, written.ptr - digits));
        key.append(QLatin1Char(after));
    };
    put(content.client.width(), 'x');
    put(content.client.height(), '@');
    put(content.ratio, ' ');
    put(content.bitmap, ' ');
    put(content.width, 'x');
    put(content.height, ' ');
    put(content.fontPixels, ' ');
    put(content.fill, '|');
    for (const Content::Label& label : content.labels) {
        put(label.rect.x(), ',');
        put(label.rect.y(), ',');
        put(label.rect.width(), ',');
        put(label.rect.height(), ',');
        put(label.style, ',');
        put(label.text.size(), ':'); // the length first: no text can run into the next entry
        key.append(label.text);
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

void FormCanvas::forgetAll()
{
    keptLabels().clear();
}

FormCanvas::~FormCanvas()
{
    if (m_currentKey != m_openingKey)
        keptLabels().remove(m_currentKey);
}

const std::vector<FormCanvas::Piece>& FormCanvas::pieces(const platform::Dialog& form,
                                                         const BackgroundImage& image, const QString& key,
                                                         std::vector<Piece>& drawn)
{
    // Forms opened again with the same content share their pictures.
    if (const std::vector<Piece>* kept = keptLabels().object(key))
        return *kept;
    if (m_uncachedKey == key)
        return m_uncached;
    // Each label's part of the client area painted once, with the background and every label that
    // reaches in, exactly as painting the whole area at once would. Each label's text is rasterised
    // once, however many parts it reaches.
    ++m_renders;
    const QWidget* client = form.clientArea();
    const QRect area(QPoint(0, 0), client->size());
    const QBrush fill = client->palette().brush(client->backgroundRole());
    const qreal ratio = client->devicePixelRatioF();
    const std::vector<LabelDrawing> labels = layOutLabels(form, ratio);
    // A tall client's background is kept by no one: scaled once here for all its labels' parts.
    const QImage whole = isTall(area.size()) && scalesAhead(ratio, fill, image)
                             ? scaledRows(area.size(), ratio, fill, image, 0, area.height())
                             : QImage();
    qint64 bytes = 0;
    for (const LabelDrawing& label : labels) {
        const QRect r = label.extent.intersected(area);
        if (r.isEmpty())
            continue;
        QImage piece(r.size() * ratio, QImage::Format_RGB32);
        piece.setDevicePixelRatio(ratio);
        {
            QPainter onPiece(&piece);
            onPiece.translate(-r.topLeft());
            onPiece.setClipRect(r);
            onPiece.fillRect(r, fill);
            layBackground(onPiece, r, client->size(), fill, image, whole);
            drawLabels(onPiece, labels, r);
        }
        bytes += piece.sizeInBytes();
        drawn.push_back({r.topLeft(), std::move(piece)});
    }
    // The pictures are shared, not copied, between the cache and this paint.
    if (!keptLabels().insert(key, new std::vector<Piece>(drawn), int(std::max<qint64>(1, bytes / 1024)))) {
        // Larger than the whole cache: kept by this canvas alone, for its own paints.
        m_uncached = drawn;
        m_uncachedKey = key;
    }
    return drawn;
}

void FormCanvas::paint(QPainter& painter, const platform::Dialog& form, const BackgroundImage& image,
                       const QRect& dirty)
{
    gather(m_gathered, form, image);
    if (m_currentKey.isEmpty() || !(m_gathered == m_content)) {
        std::swap(m_content, m_gathered);
        const QString key = keyOf(m_content);
        // Each Calculate shows new results: the pictures of the previous ones are not needed again.
        if (!m_currentKey.isEmpty() && m_currentKey != m_openingKey)
            keptLabels().remove(m_currentKey);
        if (m_openingKey.isEmpty())
            m_openingKey = key;
        m_currentKey = key;
    }
    const QString& key = m_currentKey;

    // Size and pixel ratio as just gathered.
    const QRect area(QPoint(0, 0), m_content.client);
    const qreal ratio = m_content.ratio;
    const QRect part = dirty.isEmpty() ? area : dirty.intersected(area);
    if (part.isEmpty())
        return;

    // A small part asked for again with nothing changed: a blinking cursor's box, twice a second for
    // as long as the form waits. Its picture is made the same way as a label's, at whole device pixels.
    const bool small = qint64(part.width()) * part.height() * 16 <= qint64(area.width()) * area.height();
    const bool onDevicePixels =
        ratio == std::floor(ratio) && painter.transform().type() <= QTransform::TxTranslate;
    if (small && onDevicePixels && part == m_patchArea && key == m_patchKey) {
        painter.drawImage(part.topLeft(), m_patch);
        return;
    }

    std::vector<Piece> drawn;
    const std::vector<Piece>& kept = pieces(form, image, key, drawn);
    // The background straight from its kept decoded picture, then the labels' pictures over it: only
    // the part being repainted is touched, so a blinking cursor costs the few pixels of its box. The
    // client area's own fill shows only through a picture with transparent parts.
    const auto lay = [&](QPainter& onto) {
        const QWidget* client = form.clientArea();
        const QBrush fill = client->palette().brush(client->backgroundRole());
        if (!image.bitmap.isNull() && image.bitmap.hasAlphaChannel())
            onto.fillRect(part, fill);
        layBackground(onto, part, m_content.client, fill, image);
        for (const Piece& piece : kept)
            if (QRect(piece.at, piece.picture.deviceIndependentSize().toSize()).intersects(part))
                onto.drawImage(piece.at, piece.picture);
    };
    if (!small || !onDevicePixels) {
        if (part == area) {
            lay(painter);
            return;
        }
        // The background is laid over the whole area: only the part asked for may show it.
        painter.save();
        painter.setClipRect(part, Qt::IntersectClip);
        lay(painter);
        painter.restore();
        return;
    }
    ++m_patchRenders;
    QImage patch(part.size() * ratio, QImage::Format_RGB32);
    patch.setDevicePixelRatio(ratio);
    {
        QPainter onPatch(&patch);
        onPatch.translate(-part.topLeft());
        onPatch.setClipRect(part);
        lay(onPatch);
    }
    m_patch = std::move(patch);
    m_patchArea = part;
    m_patchKey = key;
    painter.drawImage(part.topLeft(), m_patch);
}

void WarmFormFonts(qreal ratio)
{
    const int size = platform::ShellFontPixels();
    const QFont controls = platform::dialogFont(platform::DialogTemplate{});
    QFont bold = controls;
    bold.setBold(true);
    QFont category = controls; // the smallest size a result's category line takes
    category.setPixelSize(9);
    // The glyphs are rasterised at the screen's pixel ratio too: every printable ASCII character of
    // the labels' and the controls' fonts, the pad's digits.
    QString printable;
    for (char c = ' '; c <= '~'; ++c)
        printable += QLatin1Char(c);
    const QString digits = QStringLiteral("0123456789.B");
    QImage scratch(QSize(64, 32) * ratio, QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(ratio);
    scratch.fill(Qt::transparent);
    QPainter painter(&scratch);
    const std::pair<QFont, const QString&> fonts[] = {{labelFont(int(size * 1.2)), printable},
                                                      {labelFont(int(size * 1.4)), printable},
                                                      {controls, printable},
                                                      {bold, digits},
                                                      {category, digits}};
    for (const auto& [font, text] : fonts) {
        painter.setFont(font);
        painter.drawText(QPoint(0, 16), text);
        QFontMetrics(font).lineSpacing();
    }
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
