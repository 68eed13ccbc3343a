// The language of the window: Qt's translation system with the program's own translations
// (the handheld's English as the source texts; "en" corrects its spellings, "de" is German),
// chosen from the desktop's locale. quorvane-cli and the files never use it.
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <functional>
#include <memory>

// What the window speaks and how it writes numbers and dates.
struct DisplayLanguage {
    QString language = QStringLiteral("en"); // a translation the program has: "en" or "de"
    QLocale numbers = QLocale::c();          // its decimal separator
    QLocale dates = QLocale::c();            // the language's own month names, the user's order
};

using EnvironmentLookup = std::function<QByteArray(const char* name)>;

// The language from LANGUAGE (its first entry the program has), else LC_ALL, LC_MESSAGES, LANG;
// numbers from LC_ALL, LC_NUMERIC, LANG; dates in the chosen language, so a month name never
// stands beside labels of another language. English where nothing names German.
DisplayLanguage ChooseDisplayLanguage(const EnvironmentLookup& environment = &qgetenv);

// One of the compiled-in translations ("en", "de"), not installed; null when there is none.
std::unique_ptr<QTranslator> LoadTranslation(const QString& language);

// Installs the translation for the whole process, makes `dates` the default locale and the
// number text layer's decimal separator that of `numbers`. False when the translation is missing.
bool InstallDisplayLanguage(const DisplayLanguage& choice);
// Takes the installed translation away again and puts back the C locale and ".": for tests.
void UninstallDisplayLanguage();

// The corrected English the window shows for a text of the handheld ("Cockcroft" for "Cockroft"),
// or the text itself: quorvane-cli takes both spellings.
QString CorrectedEnglish(const char* context, const QString& source);
