// What a user of the German window reads, read back from the widgets: a translator that answers each
// text the German file has with that text in full-width letters leaves plain Latin letters only
// where a text never went through the translation system (a working line built in code, a verdict,
// a hint) or has no German. Those are faults when they are English words.
#include "calculators/FormDriver.h"
#include "catalogue/Calculators.h"
#include "forms/ResultMeaning.h"
#include "resources/Resources.h"
#include "tests/common/TestSupport.h"
#include "tests/forms/FrameFixture.h"
#include "translations/Translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// A..Z and a..z moved to their full-width forms; "%1", "%L1", "%n" and tags stay as they are.
QString fullWidth(const QString& source)
{
    QString out;
    out.reserve(source.size());
    bool inTag = false;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == QLatin1Char('%') && i + 1 < source.size() &&
            (source[i + 1] == QLatin1Char('L') || source[i + 1] == QLatin1Char('n'))) {
            out += c;
            out += source[++i];
            continue;
        }
        if (c == QLatin1Char('<') && i + 1 < source.size() &&
            (source[i + 1].isLetter() || source[i + 1] == QLatin1Char('/')))
            inTag = true;
        else if (c == QLatin1Char('>'))
            inTag = false;
        const char16_t u = c.unicode();
        if (!inTag && ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')))
            out += QChar(char16_t(u - u'A' + 0xFF21));
        else
            out += c;
    }
    return out;
}

// Answers what the German file translates, full-width; a text it lacks stays English, as the German
// window shows it (Qt's own button texts included).
class FullWidthTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        if (!sourceText || !m_german || m_german->translate(context, sourceText, disambiguation, n).isEmpty())
            return QString();
        return fullWidth(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }

private:
    std::unique_ptr<QTranslator> m_german = LoadTranslation(QStringLiteral("de"));
};

// Every word of the German translations: a word German writes as English does ("mmol/l", "eGFR",
// "Cockcroft") may stand outside a translated text; any other Latin word there is English.
const std::set<QString>& germanWords()
{
    static const std::set<QString> words = [] {
        std::set<QString> found;
        QFile file(testsupport::sourceDir() + QStringLiteral("/translations/quorvane_de.ts"));
        if (!file.open(QIODevice::ReadOnly))
            return found;
        QXmlStreamReader xml(&file);
        static const QRegularExpression word(QStringLiteral("\\p{L}+"));
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                xml.name() == QLatin1String("translation"))
                for (const QRegularExpressionMatch& m : word.globalMatch(xml.readElementText()))
                    found.insert(m.captured());
        return found;
    }();
    return words;
}

// The Latin words of `text` that German does not write.
QStringList englishWords(QString text)
{
    // A number's exponent is no word: "7.00014e-05".
    static const QRegularExpression exponent(QStringLiteral("(?<=\\d)e[-+]?(?=\\d)"));
    text.remove(exponent);
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    QStringList english;
    for (const QRegularExpressionMatch& m : word.globalMatch(text))
        if (m.captured().contains(latin) && !germanWords().count(m.captured()))
            english << m.captured();
    return english;
}

// The texts a user reads on a form and in its Working window and copied result.
class Reader {
public:
    explicit Reader(const CalculatorDescriptor& row)
        : m_row(row)
    {
    }

    void read(CalculatorForm& form, const QString& state)
    {
        note(QStringLiteral("title"), form.windowTitle(), state);
        for (const platform::ControlTemplate& c : form.dialogTemplate().controls)
            note(QStringLiteral("painted"), c.text, state);
        for (const QLabel* label : form.findChildren<QLabel*>())
            if (label->isVisibleTo(&form))
                note(label->objectName(), label->text(), state);
        for (const QAbstractButton* button : form.findChildren<QAbstractButton*>())
            if (button->isVisibleTo(&form))
                note(button->objectName(), button->text(), state);
        for (const QComboBox* combo : form.findChildren<QComboBox*>())
            for (int i = 0; i < combo->count(); ++i)
                note(combo->objectName(), combo->itemText(i), state);
        note(QStringLiteral("copied result"), form.copyRecordText(), state);
        form.sendCommand(cmd::Working);
        for (WorkingWindow* window : form.findChildren<WorkingWindow*>()) {
            note(QStringLiteral("working title"), window->windowTitle(), state);
            for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
                note(QStringLiteral("working button"), button->text(), state);
            const QString reference = QCoreApplication::translate("Working", "Reference: %1").arg(QString());
            for (const QString& line : window->text().split(QLatin1Char('\n')))
                if (!line.startsWith(reference)) // a citation is names and a journal
                    note(QStringLiteral("working"), line, state);
            delete window;
        }
    }

    QStringList found() const
    {
        QStringList lines;
        for (const auto& [line, state] : m_found)
            lines << QStringLiteral("%1 (%2)").arg(line, state);
        return lines;
    }

private:
    void note(const QString& where, const QString& text, const QString& state)
    {
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (!englishWords(line).isEmpty() && !line.startsWith(QLatin1String("Quorvane ")))
                m_found.try_emplace(
                    QStringLiteral("%1 %2: %3").arg(QString::fromUtf8(m_row.name), where, line), state);
    }

    const CalculatorDescriptor& m_row;
    std::map<QString, QString> m_found; // each text with the first state that showed it
};

std::unique_ptr<CalculatorForm> openWithExample(const CalculatorDescriptor& row)
{
    CalculatorForm::SavedChoices saved{};
    std::copy(row.example.saved.begin(), row.example.saved.end(), saved.begin());
    std::unique_ptr<CalculatorForm> form = FormDriver::open(row.id, saved);
    if (!form)
        return form;
    FormDriver driver(*form);
    for (const char* step : row.example.steps)
        driver.apply(QString::fromUtf8(step));
    return form;
}

class UntranslatedWords : public ::testing::TestWithParam<int> {};

// The worked example calculated, each list entry picked, and each box with the numbers that bring
// its hints: missing, not a number, zero, negative, far out of range.
TEST_P(UntranslatedWords, NoneOnTheFormItsWorkingOrItsCopy)
{
    const CalculatorDescriptor& row = *FindCalculator(GetParam());
    FullWidthTranslator translator;
    QCoreApplication::installTranslator(&translator);
    Reader reader(row);
    std::unique_ptr<CalculatorForm> form = openWithExample(row);
    ASSERT_NE(form, nullptr);
    reader.read(*form, QStringLiteral("opened"));
    FormDriver(*form).apply(QStringLiteral("calculate"));
    reader.read(*form, QStringLiteral("worked example"));
    const std::vector<platform::ControlTemplate> controls = form->dialogTemplate().controls;
    for (const platform::ControlTemplate& c : controls) {
        if (c.id == platform::kNoId)
            continue;
        QStringList steps;
        if (c.kind == platform::ControlKind::Edit) {
            for (const char* text : {"", "5..5", "0", "-3", "99999"})
                steps << QStringLiteral("%1=%2").arg(c.id).arg(QLatin1String(text));
        } else if (c.kind == platform::ControlKind::ComboBox) {
            for (int entry = 0; entry < 12; ++entry)
                steps << QStringLiteral("%1=#%2").arg(c.id).arg(entry);
        } else if (c.kind == platform::ControlKind::CheckBox) {
            steps << QStringLiteral("%1=on").arg(c.id) << QStringLiteral("%1=off").arg(c.id);
        }
        for (const QString& step : steps) {
            form = openWithExample(row);
            FormDriver driver(*form);
            if (!driver.apply(step).isEmpty())
                continue;
            driver.apply(QStringLiteral("calculate"));
            reader.read(*form, step);
        }
    }
    form.reset();
    QCoreApplication::removeTranslator(&translator);
    ASSERT_GT(germanWords().size(), 500u); // the German file was read
    const QStringList found = reader.found();
    EXPECT_TRUE(found.isEmpty()) << found.size() << " shown texts skip the translation:\n  "
                                 << found.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryForm, UntranslatedWords, ::testing::ValuesIn(frametest::registeredForms()),
                         frametest::formClassName);

} // namespace
