// What calculator forms and the background page share: the background picture with its nominal
// size, how a form paints it with its labels, and where the number pad goes.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QPainter;
namespace platform {
class Dialog;
}

// A form's background: a picture from the background skin, always drawn as if it were 240 x 320.
struct BackgroundImage {
    QImage bitmap;
    std::int32_t width = 240;
    std::int32_t height = 320;
};

// The colour along the lower edge of the form's background as painted (the picture's last rows, or
// the plain gradient's end): what continues the form's surface under the client area.
QColor BackgroundEdgeColour(const BackgroundImage& image);

// Takes bitmap `bitmapId` of the skin file named by `skinPath` (a device path or a bare name in the
// program folder) into `image`; the nominal size is 240 x 320 whatever the picture's own size. A
// missing file or bitmap leaves the image without a picture. The module stays loaded, and each of
// its bitmaps is decoded once.
void LoadBackground(BackgroundImage& image, int bitmapId, const QString& skinPath);

// Paints the form's client area: the nominal picture stretched over it, then the text of every
// static control (labels and visible fields alike) in bold Times New Roman with a one-pixel white
// outline. A text starting with "+" is drawn larger without the "+"; one starting with "-" is a
// double rule along the top of its rectangle.
void PaintForm(QPainter& painter, const platform::Dialog& form, const BackgroundImage& image);

// Where each painted static control of `form` lands: its rectangle, the box its text takes in the
// font it is drawn in (the label's own rectangle widened by what spills over), whether that font is
// the smallest a label may shrink to and still spills, and for a double rule the rule's band.
struct PaintedLabel {
    int index = 0; // in form.controls()
    QRect box;     // the control's rectangle
    QRect ink;     // what the text or rule covers
    bool rule = false;
    bool spills = false; // the text does not fit its box even in the smallest font
};
std::vector<PaintedLabel> PaintedLabels(const platform::Dialog& form);

// Draws `text` in `r` (QPainter::drawText flags) in black with a one-pixel white outline: four
// white copies a pixel off each way under a black one. The text is laid out and rasterised once, and
// the outlined picture is made from that: the blending of drawing the text five times, within a
// level or two of rounding, for a fifth of the shaping and glyph drawing.
void DrawOutlinedText(QPainter& painter, const QRect& r, int flags, const QString& text);

// A form's painted labels, kept as pictures so that no paint draws text again: the part of the client
// area each label may touch, painted once with the background under it exactly as PaintForm paints
// the whole area. A paint lays the kept background picture and then these over the part being
// repainted. They are drawn again when anything they show changes: the client size or pixel ratio,
// the background, the font size, or the text, place or style of a static control. Widgets are not in
// them: they paint themselves.
class FormCanvas {
public:
    FormCanvas() = default;
    FormCanvas(const FormCanvas&) = delete;
    FormCanvas& operator=(const FormCanvas&) = delete;
    // Pictures that only this form's later states showed (a result, a changed label) go with it; those
    // it opened with stay for the next opening.
    ~FormCanvas();

    // `dirty` is the part being repainted; empty means the whole client area. A small part painted
    // again and again with nothing changed (a blinking cursor) is laid from a picture of its own.
    void paint(QPainter& painter, const platform::Dialog& form, const BackgroundImage& image,
               const QRect& dirty = {});
    // How often this canvas has drawn the labels' pictures (not when it found them kept).
    int renders() const { return m_renders; }
    // How often it has drawn the picture of a small repainted part.
    int patchRenders() const { return m_patchRenders; }
    // Drops every form's kept pictures, as if no form had been opened yet.
    static void forgetAll();

    struct Piece {
        QPoint at;
        QImage picture;
    };

private:
    // Everything the labels' pictures show, gathered without formatting: a paint compares it with the
    // last one and writes the cache key only when it differs.
    struct Content {
        struct Label {
            QRect rect;
            int style = 0;
            QString text;
            bool operator==(const Label&) const = default;
        };
        QSize client;
        qreal ratio = 0;
        qint64 bitmap = 0;
        int width = 0;
        int height = 0;
        int fontPixels = 0;
        unsigned fill = 0;
        std::vector<Label> labels;
        bool operator==(const Content&) const = default;
    };
    static void gather(Content& content, const platform::Dialog& form, const BackgroundImage& image);
    static QString keyOf(const Content& content);
    const std::vector<Piece>& pieces(const platform::Dialog& form, const BackgroundImage& image,
                                     const QString& key, std::vector<Piece>& drawn);

    int m_renders = 0;
    int m_patchRenders = 0;
    Content m_content;             // what was last painted, and
    Content m_gathered;            // what this paint shows (kept to reuse its storage)
    QString m_openingKey;          // the pictures of the form as it opened
    QString m_currentKey;          // those last painted
    std::vector<Piece> m_uncached; // pictures too large for the cache
    QString m_uncachedKey;
    // The last small repainted part: where, for which content, and its picture.
    QRect m_patchArea;
    QString m_patchKey;
    QImage m_patch;
};

// A picture of `size` logical pixels at `ratio` device pixels each, drawn by `draw` the first time
// `key` is asked for and kept in Qt's pixmap cache (bounded; a picture pushed out is drawn again).
// The key must name everything the picture shows.
QPixmap KeptPicture(const QString& key, const QSize& size, qreal ratio,
                    const std::function<void(QPainter&)>& draw);

// Loads what a form's first paint would otherwise wait for: the font engines of the label fonts, of
// the dialog font of the controls and of its bold (the number pad), each text shaped and drawn once at
// pixel ratio `ratio`. Run once the main window has drawn its first frame: loading a face through
// fontconfig is most of the first form's work.
void WarmFormFonts(qreal ratio);

// Places number pad `padId` for a client area of cx x cy: in portrait three fifths of the width,
// centred, as tall as the input panel and at the panel's height; in landscape the right 30 % of the
// width and 40 % of the height, vertically centred, unless the panel is shown and docked.
void LayoutNumberPad(platform::Dialog& form, int cx, int cy, int padId);
