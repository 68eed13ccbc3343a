// The window's languages: which one the desktop's locale chooses, that every text a user reads has
// German, and what the German and the English window show while the files keep the handheld's texts.
#include "tests/shell/ShellFixture.h"

#include "calculators/FormDriver.h"
#include "catalogue/QuorvaneDoc.h"
#include "platform/ui/ListControl.h"
#include "quantities/NumberText.h"
#include "shell/QuorvaneView.h"
#include "shell/ShownTexts.h"
#include "tests/common/TestSupport.h"
#include "translations/Translation.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Checks the window's languages from the choice to the screen. Made-up environments go through
// ChooseDisplayLanguage, and its language, decimal point and date locale are compared with a
// table. The texts gathered by CollectShownTexts are then looked up in the German translation, and
// the .ts file is read both as it stands and after lupdate has merged the current sources into a
// copy. The window tests call useLanguage before start(), open forms through FormDriver and
// compare what they show. TearDown takes the language out again, so that it does not carry over
// into another test.
struct LocaleRow {
    const char* name;
    std::vector<std::pair<const char*, const char*>> environment; // owned: the rows outlive their braces
    const char* language;
    char decimalPoint;
    // Goes with the language of the texts, not with the numbers: the row with German LANG and
    // English LC_MESSAGES expects English dates beside a decimal comma.
    QLocale::Language dates;
};

class DisplayLanguageChoice : public ::testing::TestWithParam<LocaleRow> {};

TEST_P(DisplayLanguageChoice, FollowsTheDesktopsLocale)
{
    // The map stands in for the process environment, so the machine's own locale has no say. A
    // name that is not in it gives an empty QByteArray, which is how an unset variable reaches the
    // choice; the row "Nothing" runs on that alone.
    QMap<QByteArray, QByteArray> environment;
    for (const auto& [name, value] : GetParam().environment)
        environment.insert(name, value);
    const DisplayLanguage choice =
        ChooseDisplayLanguage([&](const char* name) { return environment.value(QByteArray(name)); });
    // Language, decimal point and dates are compared one by one because they can come from
    // different variables: LANGUAGE "fr:de:en" with LANG en_US gives German words and dates but a
    // decimal point.
    EXPECT_EQ(choice.language, QLatin1String(GetParam().language));
    EXPECT_EQ(choice.numbers.decimalPoint(), QString(QLatin1Char(GetParam().decimalPoint)));
    EXPECT_EQ(choice.dates.language(), GetParam().dates);
}

// "fr:de:en" yields "de" because French is passed over for the next language in the list, while
// French as the sole setting falls back to English and still keeps its comma. LC_ALL beats LANG.
// The row's name becomes part of the test's name, so googletest needs it unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayLanguageChoice,
    ::testing::Values(
        LocaleRow{"Nothing", {}, "en", '.', QLocale::English},
        LocaleRow{"CLocale", {{"LANG", "C.UTF-8"}}, "en", '.', QLocale::English},
        LocaleRow{"German", {{"LANG", "de_DE.UTF-8"}}, "de", ',', QLocale::German},
        LocaleRow{"AustrianWithModifier", {{"LANG", "de_AT.UTF-8@euro"}}, "de", ',', QLocale::German},
        LocaleRow{"LanguageListFirstOffered",
                  {{"LANGUAGE", "fr:de:en"}, {"LANG", "en_US.UTF-8"}},
                  "de",
                  '.',
                  QLocale::German},
        LocaleRow{
            "LcAllWins", {{"LC_ALL", "en_GB.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "en", '.', QLocale::English},
        LocaleRow{"MessagesEnglishNumbersGerman",
                  {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}},
                  "en",
                  ',',
                  QLocale::English},
        LocaleRow{"FrenchIsEnglishWithCommas", {{"LANG", "fr_FR.UTF-8"}}, "en", ',', QLocale::English}),
    [](const ::testing::TestParamInfo<LocaleRow>& info) { return std::string(info.param.name); });

// Makes the list for a failure message, one text to a line. Both values go into a single arg()
// call, so a "%1" or "%2" inside a text is printed as it is and not filled in.
QString listed(const std::vector<ShownText>& texts)
{
    QStringList lines;
    for (const ShownText& t : texts)
        lines << QStringLiteral("  %1: %2").arg(t.context, t.source);
    return lines.join(QLatin1Char('\n'));
}

// Starts with a line break because it is streamed straight after the last line of listed().
constexpr char kHowToFill[] =
    "\nAdd German for them: cmake --build --preset default --target update_translations, then fill in "
    "translations/quorvane_de.ts (Qt Linguist, or each <translation> by hand, without type=\"unfinished\"); "
    "see README, Languages.";

// Every text the window looks up while each calculator is shown, tried and calculated.
TEST(Translations, EveryTextTheWindowShowsHasGerman)
{
    // The translator is asked directly and not installed, so the lookups below do not depend on
    // the application's language. Without it there is nothing to ask, hence the ASSERT.
    const std::unique_ptr<QTranslator> german = LoadTranslation(QStringLiteral("de"));
    ASSERT_TRUE(german);
    const std::vector<ShownText> texts = CollectShownTexts();
    // The collection itself sees the calculators: a form's caption, a unit, a category.
    const auto seen = [&](const char* context, const char* source) {
        // The source is decoded as UTF-8 because "–" is outside Latin-1; fromLatin1 would turn it
        // into three characters and the text would not be found.
        return std::find(texts.begin(), texts.end(),
                         ShownText{QString::fromLatin1(context), QString::fromUtf8(source)}) != texts.end();
    };
    // Guards the check below against passing for nothing: if the collection came back empty,
    // `missing` would be empty too. A category text is looked for with its placeholders, as it
    // stands before the limits are filled in.
    EXPECT_TRUE(seen("Template", "Body Mass Index"));
    EXPECT_TRUE(seen("List", "inchs"));
    EXPECT_TRUE(seen("Category", "Normal weight (WHO adult class %1–%2)"));
    EXPECT_TRUE(seen("Catalogue", "Nephrology"));
    std::vector<ShownText> missing;
    // QTranslator answers an unknown text with a null string, so isEmpty() means that there is no
    // German. The toUtf8() temporaries last until the condition has been evaluated, which keeps
    // the pointers valid during the call.
    for (const ShownText& t : texts)
        if (german->translate(t.context.toUtf8().constData(), t.source.toUtf8().constData()).isEmpty())
            missing.push_back(t);
    EXPECT_TRUE(missing.empty()) << missing.size() << " texts have no German:\n"
                                 << listed(missing).toStdString() << kHowToFill;
}

// The messages of a .ts file that have no finished translation; `messages` counts them all.
std::vector<ShownText> unfinishedIn(const QString& path, int* messages, QString* error)
{
    std::vector<ShownText> unfinished;
    QFile file(path);
    // On this path `messages` is left as the caller set it, and the empty result looks like a
    // finished file. Callers therefore have to start with an empty `error` and test it before they
    // trust the list.
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return unfinished;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    *messages = 0;
    // Relies on the order inside a .ts file: a context's name comes first, then for each message
    // the source before its translation. The last name and source read thus belong to the
    // translation at hand, and the name holds for the messages that follow until another context
    // begins.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            ++*messages;
            // The attribute has to be read before readElementText(), which moves the reader on to
            // the end tag, where there are no attributes. An empty translation counts as
            // unfinished even without the mark.
            const bool open = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            if (open || xml.readElementText().isEmpty())
                unfinished.push_back({context, source});
        }
    }
    // A parse error also makes atEnd() true, so a broken file leaves the loop like a complete one.
    // This is what tells the two apart.
    if (xml.hasError())
        *error = xml.errorString();
    return unfinished;
}

// What lupdate found in the sources (tr() texts, the listing) is translated, none left unfinished.
TEST(Translations, GermanFileHasNoUnfinishedText)
{
    int messages = 0;
    QString error;
    const std::vector<ShownText> unfinished = unfinishedIn(
        testsupport::sourceDir() + QStringLiteral("/translations/quorvane_de.ts"), &messages, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // A file that parses but holds hardly any messages would have no unfinished ones either; the
    // lower bound keeps such a file from passing.
    EXPECT_GT(messages, 500);
    EXPECT_TRUE(unfinished.empty()) << unfinished.size() << " texts are unfinished:\n"
                                    << listed(unfinished).toStdString() << kHowToFill;
}

// lupdate over the sources as they are now adds nothing the German file lacks: a tr() text written
// without running update_translations fails here, not in a German user's window.
TEST(Translations, SourcesHoldNoTextTheGermanFileLacks)
{
    // lupdate rewrites the .ts file it is given, so it works on a copy here and the source tree
    // stays unchanged. The folder is removed when `dir` goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Texts that reach the translator from tables and not through tr() are invisible to lupdate.
    // The listing hands them over as one more source file.
    QFile listing(dir.filePath(QStringLiteral("ShownTexts.cpp")));
    ASSERT_TRUE(listing.open(QIODevice::WriteOnly));
    listing.write(ShownTextListing(CollectShownTexts()));
    // Writes out what is still buffered, because lupdate reads the file from another process.
    listing.close();
    const QString ts = dir.filePath(QStringLiteral("quorvane_de.ts"));
    ASSERT_TRUE(QFile::copy(testsupport::sourceDir() + QStringLiteral("/translations/quorvane_de.ts"), ts));
    // With -no-obsolete, entries whose text is gone from the sources are dropped from the copy, so
    // what remains unfinished there is a text still in use.
    QStringList args;
    // Only these folders are scanned: the tr() texts of a new source folder go unnoticed here
    // until it is added.
    for (const char* folder : {"platform", "quantities", "catalogue", "formulas", "forms", "calculators",
                               "skins", "interpretation", "properties", "shell", "translations"})
        args << testsupport::sourceDir() + QLatin1Char('/') + QLatin1String(folder);
    // The include path lets lupdate see the namespaces classes live in ("platform::Dialog").
    args << listing.fileName() << QStringLiteral("-I") << testsupport::sourceDir() << QStringLiteral("-ts")
         << ts << QStringLiteral("-locations") << QStringLiteral("none") << QStringLiteral("-no-obsolete")
         << QStringLiteral("-silent");
    QProcess lupdate;
    lupdate.start(QStringLiteral(QUORVANE_LUPDATE), args);
    // False after two minutes, and also when lupdate could not be started. The exit code below has
    // a meaning only once the process has finished.
    ASSERT_TRUE(lupdate.waitForFinished(120000)) << lupdate.errorString().toStdString();
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    int messages = 0;
    QString error;
    // lupdate adds a new text with an unfinished translation, so the reader used for the file
    // itself finds the additions too.
    const std::vector<ShownText> unfinished = unfinishedIn(ts, &messages, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_TRUE(unfinished.empty()) << unfinished.size()
                                    << " texts of the sources are not in the German file:\n"
                                    << listed(unfinished).toStdString() << kHowToFill;
}

// The program's own calculator list, with the window in one language, as LANG sets it.
class LanguageWindow : public ShellFixture {
protected:
    // Answers for LANG alone and gives every other variable as empty, so an LC_ALL on the test
    // machine cannot interfere. A failed ASSERT in here ends this helper but not the test that
    // called it.
    void useLanguage(const char* lang)
    {
        const DisplayLanguage choice = ChooseDisplayLanguage([lang](const char* name) {
            return QByteArrayView(name) == "LANG" ? QByteArray(lang) : QByteArray();
        });
        ASSERT_TRUE(InstallDisplayLanguage(choice));
    }
    // Runs even when an ASSERT has ended the test early. The language goes first, then the
    // fixture's own cleanup.
    void TearDown() override
    {
        UninstallDisplayLanguage();
        ShellFixture::TearDown();
    }

    // Painted texts are held in the dialog template and not in child widgets, so they are looked
    // up by control id. An unknown id gives an empty string, which fails the comparison instead of
    // crashing.
    static QString painted(const CalculatorForm& form, int id)
    {
        const platform::ControlTemplate* c = form.dialogTemplate().control(id);
        return c ? c->text : QString();
    }
    // Finds the box by its object name, "combo_1013" for list 1013. If there is none the result is
    // an empty list, which differs from any expected one.
    static QStringList entries(const CalculatorForm& form, int list)
    {
        QStringList texts;
        if (const auto* combo = form.findChild<QComboBox*>(QStringLiteral("combo_%1").arg(list)))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        return texts;
    }
    static QString hintLine(const CalculatorForm& form) { return form.hintLine()->text(); }
    static QString categoryLine(const CalculatorForm& form, int field)
    {
        const auto* line = form.findChild<QLabel*>(QStringLiteral("category%1").arg(field));
        return line ? line->text() : QString();
    }
};

TEST_F(LanguageWindow, GermanShowsGermanWordsAndDecimalCommas)
{
    useLanguage("de_DE.UTF-8");
    start();
    const std::unique_ptr<CalculatorForm> bmi = FormDriver::open(0);
    ASSERT_TRUE(bmi);
    FormDriver driver(*bmi);
    EXPECT_EQ(bmi->windowTitle(), QStringLiteral("Body-Mass-Index"));
    EXPECT_EQ(painted(*bmi, 1009), QStringLiteral("Gewicht:"));
    EXPECT_EQ(entries(*bmi, 1013), (QStringList{"cm", "in", "ft", "m"}));
    // applyAll returns an empty string when each step went through. Nothing has been typed yet, so
    // calculating has to name both missing entries.
    ASSERT_EQ(driver.applyAll({QStringLiteral("calculate")}), QString());
    EXPECT_EQ(hintLine(*bmi), QStringLiteral("Gewicht fehlt.\nGröße fehlt."));
    // "70,5" and "70.5" are the same weight; the window writes the comma.
    for (const char* weight : {"70,5", "70.5"}) {
        // 70.5 kg at 175 cm is 70.5 / 1.75² = 70.5 / 3.0625, about 23.02. It shows as "23,0" and
        // lies within 18,5–24,9, so both spellings of the weight must give the same category line.
        ASSERT_EQ(driver.applyAll({QStringLiteral("1010=") + QLatin1String(weight),
                                   QStringLiteral("1012=175"), QStringLiteral("calculate")}),
                  QString());
        EXPECT_EQ(bmi->findChild<QLabel*>(QStringLiteral("static_1110"))->text(), QStringLiteral("23,0"))
            << weight;
        EXPECT_EQ(categoryLine(*bmi, 1110),
                  QStringLiteral("Normalgewicht (WHO-Klasse Erwachsene 18,5–24,9)"));
    }
    // "1,500" under a comma locale is one and a half, and not asked about.
    ASSERT_EQ(driver.applyAll({QStringLiteral("1010=1,500"), QStringLiteral("calculate")}), QString());
    // Looks for this one word and does not expect an empty line, so other hints about a weight of
    // 1.5 do not matter here.
    EXPECT_FALSE(hintLine(*bmi).contains(QStringLiteral("Dezimalkomma"))) << hintLine(*bmi).toStdString();

    // The sex list of an equation, the list's names and the find line.
    const std::unique_ptr<CalculatorForm> crcl = FormDriver::open(2);
    ASSERT_TRUE(crcl);
    EXPECT_EQ(entries(*crcl, 1047), (QStringList{"männlich", "weiblich"}));
    EXPECT_EQ(entries(*crcl, 2001), (QStringList{"Aktuell", "Ideal", "Angepasst"}));
    const QStringList labels = [&] {
        QStringList texts;
        for (const platform::ControlTemplate& c : crcl->dialogTemplate().controls)
            texts << c.text;
        return texts;
    }();
    EXPECT_TRUE(labels.contains(QStringLiteral("Geschlecht:"))) << labels.join(u'|').toStdString();
    EXPECT_GE(rowOf(QStringLiteral("Kreatinin-Clearance (Cockcroft)")), 0);
    // The row has to be found by its German word, by the spelling the catalogue stores
    // ("Cockroft") and by the corrected one.
    for (const char* query : {"Kreatinin", "Cockroft", "Cockcroft"}) {
        view().setFindText(QString::fromUtf8(query));
        EXPECT_GE(rowOf(QStringLiteral("Kreatinin-Clearance (Cockcroft)")), 0) << query;
    }
    view().setFindText(QString());
}

// Under large icons every German name is whole in its two lines, or keeps its closing "(...)" whole;
// no two names look the same.
TEST_F(LanguageWindow, GermanNamesKeepWhatTellsThemApart)
{
    useLanguage("de_DE.UTF-8");
    start();
    view().setStyle(platform::ListViewStyle::LargeIcon);
    // Lets the view lay itself out in the new style first, since the item widths are read below.
    QApplication::processEvents();
    const QFont font = view().currentView()->font();
    QStringList shown;
    // With no rows the loop would check nothing and the test would pass.
    ASSERT_GT(view().itemCount(), 40);
    for (int row = 0; row < view().itemCount(); ++row) {
        const QString name = view().itemText(row, 0);
        const QStringList lines =
            platform::ListControl::labelLines(name, font, view().itemRect(row).width() - 6);
        // A line broken after a hyphen joins without a blank.
        const QString joined = lines.join(QLatin1Char(' ')).remove(QLatin1Char(' '));
        // For "Kreatinin-Clearance (Cockcroft)" this is 20, so if the name is cut, the shown text
        // must still end in "(Cockcroft)". Without a bracket it is -1, and then only the whole
        // name will do.
        const qsizetype open = name.lastIndexOf(QLatin1Char('('));
        const bool whole = joined == QString(name).remove(QLatin1Char(' '));
        const bool tailWhole = open > 0 && name.endsWith(QLatin1Char(')')) &&
                               joined.endsWith(name.mid(open).remove(QLatin1Char(' ')));
        EXPECT_TRUE(whole || tailWhole)
            << name.toStdString() << " shows as " << lines.join(u'|').toStdString();
        shown << lines.join(u'|');
    }
    // removeDuplicates() shortens the list as soon as two names show alike, so the size is taken
    // beforehand.
    const qsizetype all = shown.size();
    shown.removeDuplicates();
    EXPECT_EQ(shown.size(), all) << shown.join(QStringLiteral(", ")).toStdString();
}

TEST_F(LanguageWindow, EnglishCorrectsTheSpellingWhileTheFileKeepsIt)
{
    useLanguage("en_GB.UTF-8");
    start();
    const std::unique_ptr<CalculatorForm> crcl = FormDriver::open(2);
    ASSERT_TRUE(crcl);
    EXPECT_EQ(crcl->dialogTemplate().caption, QStringLiteral("Cockcroft to Estimate Clearance"));
    const std::unique_ptr<CalculatorForm> bmi = FormDriver::open(0);
    EXPECT_EQ(entries(*bmi, 1013), (QStringList{"cm", "in", "feet", "m"}));
    const auto paintedTexts = [](const CalculatorForm& form) {
        QStringList texts;
        for (const platform::ControlTemplate& c : form.dialogTemplate().controls)
            texts << c.text;
        return texts;
    };
    EXPECT_TRUE(paintedTexts(*bmi).contains(QStringLiteral("+kg/m²")));
    // The form opened here lives until the end of the statement, which is enough because
    // paintedTexts returns its own list of strings.
    EXPECT_TRUE(paintedTexts(*FormDriver::open(2)).contains(QStringLiteral("+Estimated Clearance:")));

    // The list shows the corrected name; the catalogue and the file it saves keep the handheld's.
    const QString shown = QStringLiteral("Estimated Clearance of Creatinine (Cockcroft)");
    const QString stored = QStringLiteral("Estimated Clearance of Creatinine (Cockroft)");
    EXPECT_GE(rowOf(shown), 0);
    EXPECT_EQ(rowOf(stored), -1);
    EXPECT_EQ(entry(2).name, stored);
    QString error;
    // The save goes to the catalogue's usual path, so its folder is created first; mkpath also
    // succeeds when it already exists.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(dataFile()).absolutePath()));
    ASSERT_TRUE(m_app->document()->OnSaveDocument(dataFile(), &error)) << error.toStdString();
    const QByteArray file = readFile(dataFile());
    // Gives the text's UTF-16 code units as raw bytes, two for each, to search the saved file
    // without parsing it. Neither spelling contains the other, so the two checks below are
    // independent.
    const auto utf16 = [](const QString& text) {
        return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    };
    EXPECT_TRUE(file.contains(utf16(stored)));
    EXPECT_FALSE(file.contains(utf16(shown)));
}

} // namespace
