// Texts the program builds from data (dialog templates, menus, lists, categories, the catalogue)
// as the window shows them: through Qt's translation system, one context per kind of text, so a
// new calculator's texts are looked up without any edit in its own file. With no translator
// installed (quorvane-cli, the tests) every text is the handheld's own.
#pragma once

#include <QString>

namespace display {

// The contexts. lupdate finds these texts in the listing that quorvane-texts writes.
inline constexpr char kTemplate[] = "Template";   // dialog captions, labels, check boxes
inline constexpr char kList[] = "List";           // entries of unit and choice lists
inline constexpr char kLabel[] = "Label";         // the plain words a form names its boxes by
inline constexpr char kCategory[] = "Category";   // what a result means
inline constexpr char kCatalogue[] = "Catalogue"; // built-in names, systems and comments
inline constexpr char kMenu[] = "Menu";           // menu and soft key texts
inline constexpr char kWorking[] = "Working";     // equations and steps of the working

// `source` as the installed translators give it in `context`, or `source` itself.
QString text(const char* context, const QString& source);

// A text whose numbers are arguments, so that one translation serves every number it is written
// with: "Normal only from age 45 (age/30 + 0.53 kPa)" is looked up as "Normal only from age %1
// (age/%2 + %3 kPa)" and the numbers are put back as written. Digits inside a word ("PaO2", "G3a")
// are part of the word.
QString textWithNumbers(const char* context, const QString& source);

// A result field's text as the window shows it: one with words ("N/A", "24.0 to 28.0", "G2 A3: high
// risk") is looked up as a category with its numbers as arguments; a plain number is left alone.
QString resultText(const QString& source);

// A painted label of a template: a leading "+" (large) or a "-" rule keeps its meaning, and the
// words after the "+" are what is translated.
QString templateText(const QString& source);

} // namespace display
