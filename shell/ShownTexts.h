// Every text the window looks up through the translators, found by showing each calculator as a
// user would (its template and lists, each list entry and check box in turn, Calculate with empty
// boxes and with the worked example, each result's categories over its range), the menus and the
// catalogue's built-in entries. The translation check and the lupdate listing both read it, so a
// new calculator's texts are asked for without an edit anywhere else.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

struct ShownText {
    QString context;
    QString source;
    friend bool operator<(const ShownText& a, const ShownText& b)
    {
        return a.context != b.context ? a.context < b.context : a.source < b.source;
    }
    friend bool operator==(const ShownText&, const ShownText&) = default;
};

// Sorted, each once; only texts with a letter in them (a "%" or "-" is the same in every language).
// Needs a QApplication (the forms are widgets; nothing is shown).
std::vector<ShownText> CollectShownTexts();

// A C++ source of QT_TRANSLATE_NOOP lines, one per text, for lupdate.
QByteArray ShownTextListing(const std::vector<ShownText>& texts);
