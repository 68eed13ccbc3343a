// quorvane-cli calc and batch: the real calculator forms, driven headless. A form is constructed and
// prepared as the calculator list does it, initialised without being shown, given the steps of one
// case, closed with Exit, and printed as one JSON line.

#include "cli/Commands.h"

#include "calculators/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

namespace {

using SavedChoices = CalculatorForm::SavedChoices;

struct CaseResult {
    QByteArray json; // the printed object, when the case ran
    QString error;   // why it did not
};

// A JSON string literal, escaped by Qt's own writer.
QByteArray quoted(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

std::optional<int> parseInt(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Sets a control from one ITEM=VALUE step; the error text when the step does not fit the control.
QString applySetting(CalculatorForm& form, int id, const QString& value)
{
    QWidget* widget = form.item(id);
    if (!widget)
        return QStringLiteral("form %1 has no item %2").arg(form.dialogTemplate().id).arg(id);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->selectAll();
        edit->insert(value); // as typed: replaces the whole text
        return QString();
    }
    if (qobject_cast<QComboBox*>(widget)) {
        if (value.startsWith(QLatin1Char('#'))) {
            const std::optional<int> index = parseInt(value.mid(1));
            if (!index)
                return QStringLiteral("'%1' is not an entry number of list %2").arg(value).arg(id);
            if (!form.pickListEntry(id, *index))
                return QStringLiteral("list %1 has no entry %2").arg(id).arg(*index);
            return QString();
        }
        // Every list of a form is a pick list: nothing can be typed into it.
        return QStringLiteral("list %1 takes #N, not '%2'").arg(id).arg(value);
    }
    if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        if (value != QLatin1String("on") && value != QLatin1String("off"))
            return QStringLiteral("check box %1 takes on or off, not '%2'").arg(id).arg(value);
        if (check->isChecked() != (value == QLatin1String("on")))
            check->click();
        return QString();
    }
    if (auto* picker = qobject_cast<QDateTimeEdit*>(widget)) {
        const QDateTime when = QDateTime::fromString(value, Qt::ISODate);
        if (!when.isValid() || value.size() != 19)
            return QStringLiteral("date picker %1 takes YYYY-MM-DDTHH:MM:SS, not '%2'").arg(id).arg(value);
        picker->setDateTime(when);
        return QString();
    }
    return QStringLiteral("item %1 cannot be set").arg(id);
}

QByteArray describe(const CalculatorForm& form, int id, const SavedChoices& saved)
{
    QJsonObject fields;
    QByteArray lists;
    QJsonObject checks;
    std::vector<std::pair<int, const QComboBox*>> combos;
    for (const platform::Dialog::Control& control : form.controls()) {
        const int item = control.tpl->id;
        if (item == platform::kNoId || !control.widget)
            continue;
        const QString key = QString::number(item);
        if (const auto* edit = qobject_cast<const QLineEdit*>(control.widget))
            fields.insert(key, edit->text());
        else if (const auto* label = qobject_cast<const QLabel*>(control.widget);
                 label && control.tpl->kind == platform::ControlKind::Static && !label->isHidden())
            fields.insert(key, label->text());
        else if (const auto* combo = qobject_cast<const QComboBox*>(control.widget))
            combos.emplace_back(item, combo);
        else if (const auto* check = qobject_cast<const QCheckBox*>(control.widget))
            checks.insert(key, check->isChecked());
    }
    std::sort(combos.begin(), combos.end(), [](const auto& a, const auto& b) {
        return QString::number(a.first) < QString::number(b.first);
    });
    for (const auto& [item, combo] : combos) {
        QJsonArray entries;
        for (int i = 0; i < combo->count(); ++i)
            entries.append(combo->itemText(i));
        if (!lists.isEmpty())
            lists += ',';
        lists += quoted(QString::number(item)) + ":{\"text\":" + quoted(combo->currentText()) +
                 ",\"sel\":" + QByteArray::number(combo->currentIndex()) +
                 ",\"items\":" + QJsonDocument(entries).toJson(QJsonDocument::Compact) + '}';
    }
    QByteArray savedText;
    for (const std::int32_t v : saved)
        savedText += (savedText.isEmpty() ? "" : ",") + QByteArray::number(v);
    QJsonArray hints;
    for (const CalculatorForm::Hint& hint : form.hints())
        hints.append(QJsonObject{{QStringLiteral("item"), hint.item},
                                 {QStringLiteral("kind"), CalculatorForm::hintKindName(hint.kind)},
                                 {QStringLiteral("text"), hint.text}});

    return "{\"id\":" + QByteArray::number(id) +
           ",\"fields\":" + QJsonDocument(fields).toJson(QJsonDocument::Compact) + ",\"lists\":{" + lists +
           "},\"checks\":" + QJsonDocument(checks).toJson(QJsonDocument::Compact) + ",\"saved\":[" +
           savedText + "],\"hints\":" + QJsonDocument(hints).toJson(QJsonDocument::Compact) + "}";
}

CaseResult runFormCase(int id, const SavedChoices& saved, const QStringList& steps)
{
    std::unique_ptr<CalculatorForm> form = CreateCalculatorForm(id);
    if (!form)
        return {{}, QStringLiteral("unknown calculator id %1").arg(id)};
    FormOpening opening;
    opening.savedChoices = saved;
    opening.numberPadEnabled = true;
    PrepareCalculatorForm(*form, opening);
    form->create();

    bool calculated = false;
    for (const QString& step : steps) {
        if (step == QLatin1String("calculate")) {
            form->sendCommand(cmd::Calculate);
            calculated = true;
            continue;
        }
        if (step == QLatin1String("reset")) {
            form->sendCommand(cmd::Reset);
            continue;
        }
        const qsizetype equals = step.indexOf(QLatin1Char('='));
        const std::optional<int> item = equals > 0 ? parseInt(step.left(equals)) : std::nullopt;
        if (!item)
            return {{}, QStringLiteral("unknown step '%1'").arg(step)};
        const QString error = applySetting(*form, *item, step.mid(equals + 1));
        if (!error.isEmpty())
            return {{}, error};
    }
    if (!calculated)
        form->sendCommand(cmd::Calculate);

    form->sendCommand(cmd::Exit);
    QCoreApplication::sendPostedEvents(); // the close request among them
    SavedChoices out = saved;
    form->CopyBackSavedChoices(out);
    return {describe(*form, id, out), QString()};
}

CaseResult runCase(int id, const SavedChoices& saved, const QStringList& steps)
{
    CaseResult result = runFormCase(id, saved, steps);
    // All posted events, not only the form's, once the form is gone: Qt drops the entries of
    // destroyed objects from its posted-event list only when everything is delivered, and each
    // widget's destruction walks that list, so a batch would slow down case by case.
    QCoreApplication::sendPostedEvents();
    return result;
}

// "S0,S1,..." into the ten slots (missing ones 0); nothing when it does not parse.
std::optional<SavedChoices> parseSaved(const QString& text)
{
    SavedChoices saved{};
    if (text.isEmpty())
        return saved;
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() > int(saved.size()))
        return std::nullopt;
    for (qsizetype k = 0; k < parts.size(); ++k) {
        const std::optional<int> v = parseInt(parts[k].trimmed());
        if (!v)
            return std::nullopt;
        saved[std::size_t(k)] = *v;
    }
    return saved;
}

int calcUsage()
{
    std::fputs(
        "Usage: quorvane-cli calc ID [--saved S0,S1,...] [STEP ...]\n"
        "  STEP: ITEM=TEXT | ITEM=#N | ITEM=on | ITEM=off | ITEM=YYYY-MM-DDTHH:MM:SS | calculate | reset\n",
        stderr);
    return 2;
}

// One case of the batch input, or why it is not one.
CaseResult runBatchLine(const QByteArray& line)
{
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(line, &parseError);
    if (!doc.isObject())
        return {{}, QStringLiteral("not a JSON object: %1").arg(parseError.errorString())};
    const QJsonObject object = doc.object();
    const QJsonValue idValue = object.value(QLatin1String("id"));
    if (!idValue.isDouble() || idValue.toDouble() != double(idValue.toInt()))
        return {{}, QStringLiteral("\"id\" must be a whole number")};
    SavedChoices saved{};
    const QJsonArray savedArray = object.value(QLatin1String("saved")).toArray();
    if (savedArray.size() > qsizetype(saved.size()))
        return {{}, QStringLiteral("\"saved\" holds at most 10 numbers")};
    for (qsizetype k = 0; k < savedArray.size(); ++k) {
        if (!savedArray[k].isDouble())
            return {{}, QStringLiteral("\"saved\" must hold numbers")};
        saved[std::size_t(k)] = savedArray[k].toInt();
    }
    QStringList steps;
    for (const QJsonValue& step : object.value(QLatin1String("steps")).toArray()) {
        if (!step.isString())
            return {{}, QStringLiteral("\"steps\" must hold texts")};
        steps << step.toString();
    }
    return runCase(idValue.toInt(), saved, steps);
}

} // namespace

int runCalcCommand(const QStringList& args)
{
    if (args.isEmpty())
        return calcUsage();
    const std::optional<int> id = parseInt(args.first());
    if (!id) {
        std::fprintf(stderr, "quorvane-cli: '%s' is not a calculator id\n", qPrintable(args.first()));
        return 2;
    }
    QStringList steps = args.mid(1);
    SavedChoices saved{};
    if (!steps.isEmpty() && steps.first() == QLatin1String("--saved")) {
        if (steps.size() < 2)
            return calcUsage();
        const std::optional<SavedChoices> parsed = parseSaved(steps[1]);
        if (!parsed) {
            std::fprintf(stderr, "quorvane-cli: bad --saved list '%s'\n", qPrintable(steps[1]));
            return 2;
        }
        saved = *parsed;
        steps = steps.mid(2);
    }
    const CaseResult result = runCase(*id, saved, steps);
    if (!result.error.isEmpty()) {
        std::fprintf(stderr, "quorvane-cli: %s\n", qPrintable(result.error));
        return 2;
    }
    std::fwrite(result.json.constData(), 1, std::size_t(result.json.size()), stdout);
    std::fputc('\n', stdout);
    return 0;
}

int runBatchCommand(const QStringList& args)
{
    if (!args.isEmpty()) {
        std::fputs("Usage: quorvane-cli batch < CASES (one JSON object a line)\n", stderr);
        return 2;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        const QByteArray bytes = QByteArray::fromStdString(line).trimmed();
        if (bytes.isEmpty())
            continue;
        const CaseResult result = runBatchLine(bytes);
        const QByteArray out =
            result.error.isEmpty() ? result.json : "{\"error\":" + quoted(result.error) + '}';
        std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout);
        std::fputc('\n', stdout);
    }
    std::fflush(stdout);
    return 0;
}
