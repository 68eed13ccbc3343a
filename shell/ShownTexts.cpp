#include "shell/ShownTexts.h"

#include "calculators/FormDriver.h"
#include "catalogue/Calculators.h"
#include "formulas/History.h"
#include "formulas/Patient.h"
#include "formulas/Scores.h"
#include "platform/core/DisplayText.h"
#include "resources/Resources.h"

#include <QCoreApplication>
#include <QTranslator>
#include <set>

namespace {

// Answers nothing and notes every question.
class RecordingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (context && sourceText)
            m_seen.insert({QString::fromUtf8(context), QString::fromUtf8(sourceText)});
        return QString();
    }
    bool isEmpty() const override { return false; }

    std::set<ShownText> seen() const { return m_seen; }

private:
    mutable std::set<ShownText> m_seen;
};

void lookUpMenu(const platform::MenuItem& item)
{
    display::text(display::kMenu, item.text);
    for (const platform::MenuItem& sub : item.items)
        lookUpMenu(sub);
}

// Every category a result can show: its category function over the numbers a result can be, in
// each unit its list offers (the QTc and A–a categories name their unit).
void lookUpCategories(const CalculatorForm& form, FormDriver& driver)
{
    for (const CalculatorForm::ResultSpec& result : form.results()) {
        if (!result.category)
            continue;
        std::set<QString> texts;
        const auto sample = [&] {
            for (int tenth = -500; tenth <= 10000; ++tenth)
                if (const std::optional<Category> c = result.category(tenth / 10.0))
                    texts.insert(c->text);
            for (int value = 1000; value <= 20000; value += 5)
                if (const std::optional<Category> c = result.category(value))
                    texts.insert(c->text);
        };
        sample();
        for (int unit = 0; result.unitList != 0 && unit < 8; ++unit)
            if (driver
                    .apply(
                        QStringLiteral("%1=#%2").arg(QString::number(result.unitList), QString::number(unit)))
                    .isEmpty())
                sample();
        for (const QString& text : texts)
            display::textWithNumbers(display::kCategory, text);
    }
}

void showCalculator(const CalculatorDescriptor& row)
{
    display::text(display::kCatalogue, QString::fromUtf8(row.name));
    display::text(display::kCatalogue, QString::fromUtf8(row.system));
    std::unique_ptr<CalculatorForm> form = FormDriver::open(row.id);
    if (!form)
        return;
    FormDriver driver(*form);
    driver.apply(QStringLiteral("calculate"));
    lookUpCategories(*form, driver);
    // A score's bands, those that hang on one item's points too ("3 in one") and no sum reaches.
    if (const score::Definition* definition = score::FindScore(QString::fromUtf8(row.name)))
        for (const score::Sum& sum : definition->sums)
            for (const score::SumCategory& band : sum.categories)
                display::textWithNumbers(display::kCategory, band.category.text);
    // Each entry of each list and each check box, as a user tries them: lists that follow a pick
    // (BUN or urea), hints that name a choice, results that appear only with one.
    for (const platform::ControlTemplate& c : form->dialogTemplate().controls) {
        if (c.id == platform::kNoId)
            continue;
        if (c.kind == platform::ControlKind::ComboBox) {
            for (int entry = 0; entry < 12; ++entry)
                if (driver.apply(QStringLiteral("%1=#%2").arg(QString::number(c.id), QString::number(entry)))
                        .isEmpty())
                    driver.apply(QStringLiteral("calculate"));
        } else if (c.kind == platform::ControlKind::CheckBox) {
            for (const char* state : {"on", "off"})
                if (driver.apply(QStringLiteral("%1=%2").arg(QString::number(c.id), QLatin1String(state)))
                        .isEmpty())
                    driver.apply(QStringLiteral("calculate"));
        }
    }
    driver.apply(QStringLiteral("reset"));
    form.reset();
    // The worked example, on a form opened with its saved choices.
    CalculatorForm::SavedChoices saved{};
    std::size_t k = 0;
    for (const std::int32_t value : row.example.saved)
        if (k < saved.size())
            saved[k++] = value;
    QStringList steps;
    for (const char* step : row.example.steps)
        steps << QString::fromUtf8(step);
    const auto calculateExample = [&](const QString& change) {
        form = FormDriver::open(row.id, saved);
        FormDriver example(*form);
        example.applyAll(steps);
        if (!change.isEmpty())
            example.apply(change);
        example.apply(QStringLiteral("calculate"));
        form->copyRecordText();
    };
    calculateExample(QString());
    // Each box of the example emptied, unreadable, zero, negative and far too large: the hints, the
    // working of a result that cannot be, and what a result shows instead of a number.
    const std::vector<platform::ControlTemplate> controls = form->dialogTemplate().controls;
    for (const platform::ControlTemplate& c : controls)
        if (c.kind == platform::ControlKind::Edit && c.id != platform::kNoId)
            for (const char* text : {"", "5..5", "0", "-3", "99999"})
                calculateExample(QStringLiteral("%1=%2").arg(c.id).arg(QLatin1String(text)));
}

bool hasLetter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace

std::vector<ShownText> CollectShownTexts()
{
    // The forms fill in and remember the patient's values; the user's session stays as it was.
    const PatientSet patient = SessionPatient();
    const ResultHistory history = SessionHistory();
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    for (const int menu : {res::MainMenu, res::FormMenu, res::EntryPopup})
        if (const platform::MenuTemplate* t = FindMenuTemplate(menu))
            for (const platform::MenuItem& item : t->items)
                lookUpMenu(item);
    for (const CalculatorDescriptor& row : kCalculators)
        showCalculator(row);
    QCoreApplication::removeTranslator(&recorder);
    SessionPatient() = patient;
    SessionHistory() = history;
    std::vector<ShownText> texts;
    for (const ShownText& text : recorder.seen())
        if (hasLetter(text.source))
            texts.push_back(text);
    return texts;
}

QByteArray ShownTextListing(const std::vector<ShownText>& texts)
{
    const auto literal = [](const QString& text) {
        QByteArray out = "\"";
        for (const char c : text.toUtf8()) {
            if (c == '"' || c == '\\')
                out += '\\';
            if (c == '\n')
                out += "\\n";
            else
                out += c;
        }
        return out + '"';
    };
    QByteArray listing = "// Written by quorvane-texts for lupdate: the texts the window builds from data.\n"
                         "#include <QtGlobal>\n\n"
                         "[[maybe_unused]] static const char* const kShownTexts[] = {\n";
    for (const ShownText& text : texts)
        listing += "    QT_TRANSLATE_NOOP(" + literal(text.context) + ", " + literal(text.source) + "),\n";
    listing += "};\n";
    return listing;
}
