// What the frame shows about a result besides its number: the category line under it, and the
// Working... window that prints the calculation.
#pragma once

#include "formulas/Category.h"

#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QStringList>
#include <optional>

class QPlainTextEdit;

// The text and fill colours of a severity. Each pair is opaque and has a contrast of at least 7:1,
// so the line reads the same over any skin's background; the dark palette has pairs of its own, and
// high contrast black on white (critical: white on black).
struct SeverityColours {
    QColor text;
    QColor fill;
};
enum class ColourLook { Light, Dark, HighContrast };
SeverityColours ColoursOf(Severity severity, ColourLook look);
// The pair of the look the program shows now.
SeverityColours ColoursOf(Severity severity);
ColourLook CurrentColourLook();
// The pair a category line shows while its result is out of date: the text faded, still 4.5:1.
SeverityColours OutOfDateColours(const SeverityColours& colours);

// One short line under a result: the category's text on its severity's colours.
class CategoryLine : public QLabel {
    Q_OBJECT
public:
    explicit CategoryLine(QWidget* parent = nullptr);

    // Nothing hides the line.
    void setCategory(const std::optional<Category>& category, const QString& resultLabel);
    const std::optional<Category>& category() const { return m_category; }
    // Drawn faded while the result it belongs to is out of date.
    void setOutOfDate(bool outOfDate);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<Category> m_category;
    bool m_outOfDate = false;
};

// The Working... window: the lines of one calculation, selectable, with a button that copies them.
class WorkingWindow : public QDialog {
    Q_OBJECT
public:
    WorkingWindow(const QString& calculator, const QStringList& lines, QWidget* parent);
    QString text() const;

private:
    QPlainTextEdit* m_text;
};
