/*
 * Turns the locale variables of the environment into a DisplayLanguage and applies it to the whole
 * process. ChooseDisplayLanguage only computes the choice; InstallDisplayLanguage then sets the
 * default locale, the decimal point and the translator, and UninstallDisplayLanguage resets all
 * three. The installed translator lives in one static owner that both functions share.
 * CorrectedEnglish keeps its own copy of the English translation, so it works whatever is
 * installed.
 */
#include "translations/Translation.h"

#include "quantities/NumberText.h"

#include <QCoreApplication>

namespace {

// Qt names its standard buttons (message boxes, the Working... window's Close) in this context of
// its own; the program's translation gives them, as Qt's own catalogues may not be installed.
[[maybe_unused]] constexpr const char* kQtButtons[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"), QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),   QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Help"),
};

// "de_DE.UTF-8@euro" -> "de_DE"; nothing for an unset value, "C" or "POSIX".
QString localeName(const QByteArray& value)
{
    QString name = QString::fromLatin1(value).trimmed();
    name = name.left(name.indexOf(QLatin1Char('@')) < 0 ? name.size() : name.indexOf(QLatin1Char('@')));
    name = name.left(name.indexOf(QLatin1Char('.')) < 0 ? name.size() : name.indexOf(QLatin1Char('.')));
    // Tested after the cuts, so "C.UTF-8" counts as unset too.
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return QString();
    return name;
}

QString languageOf(const QString& name)
{
    return name.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
}

bool offered(const QString& language)
{
    return language == QLatin1String("en") || language == QLatin1String("de");
}

// The first of the variables that is set, as glibc reads them.
QByteArray first(const EnvironmentLookup& environment, std::initializer_list<const char*> names)
{
    // The order of the names is their precedence, and a variable set to empty is passed over.
    // LC_ALL=C is not empty, so it wins over LANG.
    for (const char* name : names)
        if (const QByteArray value = environment(name); !value.isEmpty())
            return value;
    return QByteArray();
}

} // namespace

DisplayLanguage ChooseDisplayLanguage(const EnvironmentLookup& environment)
{
    DisplayLanguage choice;
    const QString messages = localeName(first(environment, {"LC_ALL", "LC_MESSAGES", "LANG"}));
    QString language;
    // "fr:de:en" gives "de": French is not offered, and the first match ends the search. An unset
    // LANGUAGE yields no offered entry.
    for (const QByteArray& entry : environment("LANGUAGE").split(':'))
        if (const QString l = languageOf(localeName(entry)); offered(l)) {
            language = l;
            break;
        }
    if (language.isEmpty() && offered(languageOf(messages)))
        language = languageOf(messages);
    choice.language = language.isEmpty() ? QStringLiteral("en") : language;

    const QString numbers = localeName(first(environment, {"LC_ALL", "LC_NUMERIC", "LANG"}));
    choice.numbers = numbers.isEmpty() ? QLocale::c() : QLocale(numbers);
    const QLocale::Language spoken =
        choice.language == QLatin1String("de") ? QLocale::German : QLocale::English;
    // With German text and en_US numbers the dates become de_DE; with English text and de_DE
    // numbers they keep Germany as territory but take English month names. A C locale for numbers
    // matches neither language.
    if (choice.numbers.language() == spoken)
        choice.dates = choice.numbers;
    else if (spoken == QLocale::German)
        choice.dates = QLocale(QLocale::German, QLocale::Germany);
    else
        choice.dates =
            QLocale(QLocale::English, numbers.isEmpty() ? QLocale::UnitedStates : choice.numbers.territory());
    return choice;
}

std::unique_ptr<QTranslator> LoadTranslation(const QString& language)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/quorvane_%1.qm").arg(language)))
        return nullptr;
    return translator;
}

namespace {
std::unique_ptr<QTranslator>& installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}
} // namespace

bool InstallDisplayLanguage(const DisplayLanguage& choice)
{
    // Must come first, as it resets the locale and decimal point set below.
    UninstallDisplayLanguage();
    QLocale::setDefault(choice.dates);
    const QString point = choice.numbers.decimalPoint();
    // A separator that is not exactly one character falls back to ".".
    SetDisplayDecimalPoint(point.size() == 1 ? point.front() : QLatin1Char('.'));
    std::unique_ptr<QTranslator> translator = LoadTranslation(choice.language);
    if (!translator)
        return false;
    // Qt does not take ownership; the move below leaves the translator at the same address.
    QCoreApplication::installTranslator(translator.get());
    installed() = std::move(translator);
    return true;
}

void UninstallDisplayLanguage()
{
    // Removed before it is destroyed, so Qt never holds a dangling pointer.
    if (installed())
        QCoreApplication::removeTranslator(installed().get());
    installed().reset();
    QLocale::setDefault(QLocale::c());
    SetDisplayDecimalPoint(QLatin1Char('.'));
}

QString CorrectedEnglish(const char* context, const QString& source)
{
    // Loaded once, at the first call; a failed load is kept too, and every text then comes back
    // unchanged.
    static const std::unique_ptr<QTranslator> english = LoadTranslation(QStringLiteral("en"));
    if (!english)
        return source;
    const QString corrected = english->translate(context, source.toUtf8().constData());
    return corrected.isEmpty() ? source : corrected;
}
