#include "cli/FormNames.h"

#include "calculators/FormRegistry.h"
#include "catalogue/CatalogueSynonyms.h"
#include "platform/core/DisplayText.h"
#include "platform/core/JsonText.h"
#include "translations/Translation.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>

namespace {

// The declared calculators that have a form, in id order.
std::vector<int> calculatorIds()
{
    std::vector<int> ids;
    for (const CalculatorDescriptor& c : kCalculators)
        if (FindCalculatorForm(c.id))
            ids.push_back(c.id);
    return ids;
}

QJsonValue idOrNull(int id)
{
    return id ? QJsonValue(id) : QJsonValue(QJsonValue::Null);
}

// The corrected English the window shows for a form's word ("Estimated Clearance" for the template's
// "Estimated Clearence"), or the word itself. Template labels end in a colon.
QString correctedLabel(const QString& label)
{
    if (const QString c = CorrectedEnglish(display::kLabel, label); c != label)
        return c;
    const QString withColon = label + QLatin1Char(':');
    if (const QString c = CorrectedEnglish(display::kTemplate, withColon); c != withColon)
        return c.endsWith(QLatin1Char(':')) ? c.chopped(1) : c;
    return CorrectedEnglish(display::kTemplate, label);
}

// Whether a script's `name` calls a control: by its declared name, or by the words of its label as
// the handheld spells them or as the window does.
bool calls(const QString& declared, const QString& label, const QString& name)
{
    return declared == name || NameOf(label) == name || NameOf(correctedLabel(label)) == name;
}

const QString kUnitSuffix = QStringLiteral("-unit");

// Whether `name` calls the unit list of a result: its name, or its label's words, then "-unit".
bool callsUnitOf(const FormWords::Result& result, const QString& name)
{
    return name.endsWith(kUnitSuffix) && calls(result.name, result.label, name.chopped(kUnitSuffix.size()));
}

int findEntryAsSpelt(const QStringList& entries, const QString& text);

// The index of `text` among `entries`, as typed by a script: case and blanks against dashes ignored,
// the handheld's spelling or the window's ("in" for "inchs"); -1 for none, or for first words that
// more than one entry begins with.
int findEntry(const QStringList& entries, const QString& text)
{
    if (const int index = findEntryAsSpelt(entries, text); index >= 0)
        return index;
    QStringList corrected;
    for (const QString& entry : entries)
        corrected << CorrectedEnglish(display::kList, entry);
    return corrected == entries ? -1 : findEntryAsSpelt(corrected, text);
}

int findEntryAsSpelt(const QStringList& entries, const QString& text)
{
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].compare(text, Qt::CaseInsensitive) == 0)
            return i;
    for (int i = 0; i < entries.size(); ++i)
        if (NameOf(entries[i]) == NameOf(text))
            return i;
    // The first words of one entry alone: "mosteller" for "Mosteller et al".
    int found = -1;
    for (int i = 0; i < entries.size(); ++i) {
        if (!NameOf(entries[i]).startsWith(NameOf(text) + QLatin1Char('-')))
            continue;
        if (found >= 0)
            return -1;
        found = i;
    }
    return found;
}

QString listed(const QStringList& names)
{
    return names.isEmpty() ? QStringLiteral("(none)") : names.join(QStringLiteral(", "));
}

} // namespace

QString CalculatorName(int id)
{
    const CalculatorDescriptor* c = FindCalculator(id);
    return c ? QString::fromUtf8(c->name) : QString();
}

QString CalculatorSystem(int id)
{
    const CalculatorDescriptor* c = FindCalculator(id);
    return c ? QString::fromUtf8(c->system) : QString();
}

CalculatorChoice ChooseCalculator(const QString& argument)
{
    bool isNumber = false;
    const int number = argument.toInt(&isNumber);
    if (isNumber)
        return {number, FindCalculatorForm(number) ? QString()
                                                   : QStringLiteral("unknown calculator id %1").arg(number)};

    QStringList known;
    for (const int id : calculatorIds()) {
        if (NameOf(CalculatorName(id)) == NameOf(argument) ||
            NameOf(CorrectedEnglish(display::kCatalogue, CalculatorName(id))) == NameOf(argument))
            return {id, QString()};
        known << QStringLiteral("%1 %2").arg(id).arg(CalculatorName(id));
    }
    std::vector<int> usable;
    for (const int id : calculatorIds()) {
        const QStringList& aliases = CatalogueSynonyms(id);
        if (std::any_of(aliases.begin(), aliases.end(),
                        [&](const QString& alias) { return NameOf(alias) == NameOf(argument); }))
            usable.push_back(id);
    }
    if (usable.size() == 1)
        return {usable.front(), QString()};
    if (usable.size() > 1) {
        QStringList which;
        for (const int id : usable)
            which << QStringLiteral("%1 %2").arg(id).arg(CalculatorName(id));
        return {-1, QStringLiteral("'%1' names more than one calculator: %2; give the id or the name")
                        .arg(argument, which.join(QStringLiteral(", ")))};
    }
    return {-1, QStringLiteral("no calculator is called '%1'; the calculators are: %2")
                    .arg(argument, known.join(QStringLiteral(", ")))};
}

QByteArray DescribeFormJson(int id, const CalculatorForm& form, const FormWords& words)
{
    const auto named = [](QJsonObject object, const QString& label, const QString& name) {
        object.insert(QStringLiteral("label"), label);
        object.insert(QStringLiteral("name"), name);
        return object;
    };
    QJsonArray inputs;
    for (const FormWords::Input& in : words.inputs) {
        QJsonObject o = named({{QStringLiteral("edit"), in.edit}}, in.label, in.name);
        o.insert(QStringLiteral("unitList"), idOrNull(in.unitList));
        const QStringList units = in.unitList ? ListEntries(form, in.unitList)
                                              : (in.unit.isEmpty() ? QStringList() : QStringList{in.unit});
        o.insert(QStringLiteral("units"), QJsonArray::fromStringList(units));
        // The unit the list shows at opening, which need not be its first (MAP opens in mmHg).
        if (in.unitList) {
            const auto* combo = qobject_cast<const QComboBox*>(form.item(in.unitList));
            o.insert(QStringLiteral("unit"), combo ? combo->currentText() : QString());
        }
        inputs.append(o);
    }
    QJsonArray lists;
    for (const FormWords::List& list : words.lists) {
        QJsonObject o = named({{QStringLiteral("list"), list.list}}, list.label, list.name);
        o.insert(QStringLiteral("entries"), QJsonArray::fromStringList(ListEntries(form, list.list)));
        lists.append(o);
    }
    QJsonArray checks;
    for (const FormWords::Check& check : words.checks)
        checks.append(named({{QStringLiteral("check"), check.check}}, check.label, check.name));
    QJsonArray dates;
    for (const FormWords::Date& date : words.dates)
        dates.append(named({{QStringLiteral("picker"), date.picker}}, date.label, date.name));
    QJsonArray results;
    for (const FormWords::Result& result : words.results) {
        QJsonObject o = named({{QStringLiteral("item"), result.item}}, result.label, result.name);
        o.insert(QStringLiteral("unitList"), idOrNull(result.unitList));
        if (result.unitList) {
            const auto* combo = qobject_cast<const QComboBox*>(form.item(result.unitList));
            o.insert(QStringLiteral("unit"), combo ? combo->currentText() : QString());
            o.insert(QStringLiteral("units"), QJsonArray::fromStringList(ListEntries(form, result.unitList)));
        } else {
            o.insert(QStringLiteral("unit"), result.unit);
        }
        results.append(o);
    }
    // Members in a fixed, readable order rather than QJsonObject's sorted one.
    const auto compact = [](const QJsonArray& a) { return QJsonDocument(a).toJson(QJsonDocument::Compact); };
    return "{\"id\":" + QByteArray::number(id) + ",\"name\":" + JsonText(CalculatorName(id)) +
           ",\"system\":" + JsonText(CalculatorSystem(id)) + ",\"inputs\":" + compact(inputs) +
           ",\"lists\":" + compact(lists) + ",\"checks\":" + compact(checks) +
           ",\"dates\":" + compact(dates) + ",\"results\":" + compact(results) + '}';
}

StepTranslation TranslateStep(const CalculatorForm& form, const FormWords& words, const QString& step)
{
    const qsizetype equals = step.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return {{step}, QString()}; // calculate, reset, or what the step parser refuses
    const QString key = step.left(equals);
    const QString value = step.mid(equals + 1);
    bool isNumber = false;
    key.toInt(&isNumber);
    if (isNumber)
        return {{step}, QString()};

    const QString name = NameOf(key);
    for (const FormWords::Input& in : words.inputs) {
        if (!calls(in.name, in.label, name))
            continue;
        const qsizetype colon = value.lastIndexOf(QLatin1Char(':'));
        if (colon < 0)
            return {{QStringLiteral("%1=%2").arg(in.edit).arg(value)}, QString()};
        const QString unit = value.mid(colon + 1);
        const QString amount = value.left(colon);
        if (!in.unitList) {
            if (!in.unit.isEmpty() && in.unit.compare(unit, Qt::CaseInsensitive) == 0)
                return {{QStringLiteral("%1=%2").arg(in.edit).arg(amount)}, QString()};
            return {{},
                    QStringLiteral("%1 is always in %2, not '%3'")
                        .arg(name, in.unit.isEmpty() ? QStringLiteral("one unit") : in.unit, unit)};
        }
        const QStringList units = ListEntries(form, in.unitList);
        const int index = findEntry(units, unit);
        if (index < 0)
            return {{},
                    QStringLiteral("%1 has no unit '%2'; its units are: %3").arg(name, unit, listed(units))};
        return {{QStringLiteral("%1=#%2").arg(in.unitList).arg(index),
                 QStringLiteral("%1=%2").arg(in.edit).arg(amount)},
                QString()};
    }
    const auto pick = [&](int list, const QString& what) -> StepTranslation {
        if (value.startsWith(QLatin1Char('#')))
            return {{QStringLiteral("%1=%2").arg(list).arg(value)}, QString()};
        const QStringList entries = ListEntries(form, list);
        const int index = findEntry(entries, value);
        if (index < 0)
            return {{},
                    QStringLiteral("%1 has no entry '%2'; its entries are: %3")
                        .arg(what, value, listed(entries))};
        return {{QStringLiteral("%1=#%2").arg(list).arg(index)}, QString()};
    };
    for (const FormWords::List& list : words.lists)
        if (calls(list.name, list.label, name))
            return pick(list.list, name);
    for (const FormWords::Result& result : words.results)
        if (result.unitList && callsUnitOf(result, name))
            return pick(result.unitList, name);
    for (const FormWords::Check& check : words.checks)
        if (calls(check.name, check.label, name))
            return {{QStringLiteral("%1=%2").arg(check.check).arg(value)}, QString()};
    for (const FormWords::Date& date : words.dates)
        if (calls(date.name, date.label, name))
            return {{QStringLiteral("%1=%2").arg(date.picker).arg(value)}, QString()};

    QStringList names;
    for (const FormWords::Input& in : words.inputs)
        names << in.name;
    for (const FormWords::List& list : words.lists)
        names << list.name;
    for (const FormWords::Result& result : words.results)
        if (result.unitList && !names.contains(result.name + kUnitSuffix))
            names << result.name + kUnitSuffix;
    for (const FormWords::Check& check : words.checks)
        names << check.name;
    for (const FormWords::Date& date : words.dates)
        names << date.name;
    return {{},
            QStringLiteral("the form has nothing called '%1'; its names are: %2").arg(key, listed(names))};
}
