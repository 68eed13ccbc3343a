#include "cli/FormNames.h"

#include "calculators/FormRegistry.h"
#include "catalogue/CatalogueSynonyms.h"
#include "platform/core/JsonText.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>

namespace {

using platform::ControlKind;
using platform::ControlTemplate;

// A combo box's template height is that of its dropped list; on screen it is one row.
constexpr int kComboUnits = 12;
// How far apart a label and its control may be when the label stands above it.
constexpr int kAboveGap = 14;
// Rows of a template overlap a little where labels wrap; less than this is another row.
constexpr int kMinOverlap = 3;

QRect screenRect(const ControlTemplate& c)
{
    const int height = c.kind == ControlKind::ComboBox ? std::min(c.cy, kComboUnits) : c.cy;
    return QRect(c.x, c.y, c.cx, height);
}

int overlap(int a0, int a1, int b0, int b1)
{
    return std::min(a1, b1) - std::max(a0, b0);
}

int rowOverlap(const QRect& a, const QRect& b)
{
    return overlap(a.y(), a.y() + a.height(), b.y(), b.y() + b.height());
}

// A painted text that names or qualifies a control: not a separator line and not empty.
bool isWords(const ControlTemplate& c)
{
    const QString text = c.text.trimmed();
    return c.isLabel() && !text.isEmpty() && text != QLatin1String("-");
}

// "+Estimated Clearence:" -> "Estimated Clearence"; "Black?" -> "Black".
QString cleanLabel(QString text)
{
    text = text.simplified();
    if (text.startsWith(QLatin1Char('+')))
        text.remove(0, 1);
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char('?')))
        text.chop(1);
    return text.trimmed();
}

class Layout {
public:
    explicit Layout(const CalculatorForm& form)
    {
        for (const platform::Dialog::Control& control : form.controls())
            m_controls.push_back(control.tpl);
    }

    // The words on the control's row to its left, the nearest row first.
    const ControlTemplate* labelLeft(const ControlTemplate& c) const
    {
        const QRect r = screenRect(c);
        const ControlTemplate* best = nullptr;
        int bestOverlap = 0;
        for (const ControlTemplate* l : m_controls) {
            if (!isWords(*l) || l->x + l->cx > r.x() + 2)
                continue;
            const int o = rowOverlap(screenRect(*l), r);
            if (o < kMinOverlap)
                continue;
            if (!best || o > bestOverlap || (o == bestOverlap && l->x + l->cx > best->x + best->cx)) {
                best = l;
                bestOverlap = o;
            }
        }
        return best;
    }

    // The words just above the control, over the same columns.
    const ControlTemplate* labelAbove(const ControlTemplate& c) const
    {
        const QRect r = screenRect(c);
        const ControlTemplate* best = nullptr;
        for (const ControlTemplate* l : m_controls) {
            const int bottom = l->y + l->cy;
            if (!isWords(*l) || bottom > r.y() + 2 || r.y() - bottom > kAboveGap ||
                overlap(l->x, l->x + l->cx, r.x(), r.x() + r.width()) <= 0)
                continue;
            if (!best || bottom > best->y + best->cy)
                best = l;
        }
        return best;
    }

    // The nearest control or words to the right on the same row.
    const ControlTemplate* nextRight(const ControlTemplate& c) const
    {
        const QRect r = screenRect(c);
        const ControlTemplate* best = nullptr;
        for (const ControlTemplate* n : m_controls) {
            if (n == &c || n->x < r.x() + r.width() - 2 || rowOverlap(screenRect(*n), r) < kMinOverlap)
                continue;
            if (n->kind == ControlKind::Static && n->isLabel() && !isWords(*n))
                continue;
            if (n->kind == ControlKind::Custom || n->kind == ControlKind::Picture)
                continue;
            if (!best || n->x < best->x)
                best = n;
        }
        return best;
    }

    // The nearest control to the left on the same row, with nothing but space between.
    const ControlTemplate* controlLeft(const ControlTemplate& c) const
    {
        const QRect r = screenRect(c);
        const ControlTemplate* best = nullptr;
        for (const ControlTemplate* n : m_controls) {
            if (n == &c || n->isLabel() || n->x + n->cx > r.x() + 2 ||
                rowOverlap(screenRect(*n), r) < kMinOverlap)
                continue;
            if (!best || n->x > best->x)
                best = n;
        }
        return best;
    }

    // Whether `words` is the label of the control to its right ("Sex:" before the sex list), so
    // not the unit of the control to its left.
    bool namesAControl(const ControlTemplate& words) const
    {
        if (!words.text.trimmed().endsWith(QLatin1Char(':')))
            return false; // a unit has no colon
        const ControlTemplate* next = nextRight(words);
        return next && !next->isLabel() && labelLeft(*next) == &words;
    }

    // The top of the lowest rule line ("-" painted across the form), or -1.
    int lowestRule() const
    {
        int y = -1;
        for (const ControlTemplate* c : m_controls)
            if (c->isLabel() && c->text.trimmed() == QLatin1String("-"))
                y = std::max(y, c->y);
        return y;
    }

    std::vector<const ControlTemplate*> ofKind(ControlKind kind) const
    {
        std::vector<const ControlTemplate*> out;
        for (const ControlTemplate* c : m_controls)
            if (c->kind == kind && c->id != platform::kNoId && !c->isLabel())
                out.push_back(c);
        // Screen order: by row, then from the left.
        std::stable_sort(out.begin(), out.end(), [](const ControlTemplate* a, const ControlTemplate* b) {
            return a->y != b->y ? a->y < b->y : a->x < b->x;
        });
        return out;
    }

private:
    std::vector<const ControlTemplate*> m_controls;
};

QString labelOf(const Layout& layout, const ControlTemplate& c)
{
    if (const ControlTemplate* l = layout.labelLeft(c))
        return cleanLabel(l->text);
    if (const ControlTemplate* l = layout.labelAbove(c))
        return cleanLabel(l->text);
    return QString();
}

QStringList entriesOf(const CalculatorForm& form, int list)
{
    QStringList entries;
    if (const auto* combo = qobject_cast<const QComboBox*>(form.item(list)))
        for (int i = 0; i < combo->count(); ++i)
            entries << combo->itemText(i);
    return entries;
}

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

// The index of `text` among `entries`, as typed by a script: case and blanks against dashes ignored;
// -1 for none, or for first words that more than one entry begins with.
int findEntry(const QStringList& entries, const QString& text)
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

QString NameOf(const QString& label)
{
    static const QRegularExpression separators(QStringLiteral("[\\s_-]+"));
    QString name = cleanLabel(label).toLower();
    name.replace(separators, QStringLiteral("-"));
    return name;
}

FormWords ReadFormWords(const CalculatorForm& form)
{
    const Layout layout(form);
    FormWords words;
    std::vector<int> unitLists; // lists that give the unit of an input or a result

    // The unit of a value: a list right beside it, or the words there.
    const auto unitOf = [&](const ControlTemplate& c, int* list, QString* unit) {
        const ControlTemplate* next = layout.nextRight(c);
        if (!next)
            return;
        if (next->kind == ControlKind::ComboBox) {
            *list = next->id;
            unitLists.push_back(next->id);
        } else if (isWords(*next) && !layout.namesAControl(*next)) {
            *unit = cleanLabel(next->text);
        }
    };

    // A few forms show their result in an edit box. Those the form declares as inputs are inputs;
    // without a declaration, a box under the form's lowest rule (the line between the values and
    // the results) is a result.
    const std::vector<CalculatorForm::InputSpec>& declared = form.inputs();
    const int rule = layout.lowestRule();
    const auto isResultBox = [&](const ControlTemplate& edit) {
        if (!declared.empty())
            return std::none_of(declared.begin(), declared.end(),
                                [&](const CalculatorForm::InputSpec& spec) { return spec.edit == edit.id; });
        return rule >= 0 && edit.y >= rule;
    };
    std::vector<const ControlTemplate*> resultFields = layout.ofKind(ControlKind::Static);
    for (const ControlTemplate* edit : layout.ofKind(ControlKind::Edit)) {
        if (isResultBox(*edit)) {
            resultFields.push_back(edit);
            continue;
        }
        FormWords::Input input{edit->id, labelOf(layout, *edit), 0, QString()};
        unitOf(*edit, &input.unitList, &input.unit);
        const ControlTemplate* left = layout.controlLeft(*edit);
        if (!layout.labelLeft(*edit) && left && left->kind == ControlKind::ComboBox) {
            // A list in front of the box says what the box holds ("BUN" or "Urea").
            input.label = entriesOf(form, left->id).join(QStringLiteral(" or "));
        }
        // What the form declares wins over what its layout suggests.
        for (const CalculatorForm::InputSpec& spec : declared) {
            if (spec.edit != edit->id)
                continue;
            if (!spec.label.isEmpty())
                input.label = spec.label;
            if (spec.unitList && spec.unitList != input.unitList) {
                input.unitList = spec.unitList;
                input.unit.clear();
                unitLists.push_back(spec.unitList);
            }
        }
        words.inputs.push_back(input);
    }
    std::stable_sort(resultFields.begin(), resultFields.end(),
                     [](const ControlTemplate* a, const ControlTemplate* b) { return a->y < b->y; });
    for (const ControlTemplate* field : resultFields) {
        FormWords::Result result{field->id, labelOf(layout, *field), 0, QString()};
        unitOf(*field, &result.unitList, &result.unit);
        // What the form declares of a result wins, as for the inputs.
        for (const CalculatorForm::ResultSpec& spec : form.results()) {
            if (spec.field != field->id)
                continue;
            if (!spec.label.isEmpty())
                result.label = spec.label;
            if (spec.unitList || !spec.unit.isEmpty()) {
                result.unitList = spec.unitList;
                result.unit = spec.unit;
                if (spec.unitList)
                    unitLists.push_back(spec.unitList);
            }
        }
        words.results.push_back(result);
    }
    for (const ControlTemplate* combo : layout.ofKind(ControlKind::ComboBox)) {
        if (std::find(unitLists.begin(), unitLists.end(), combo->id) != unitLists.end())
            continue;
        QString label;
        const ControlTemplate* right = layout.nextRight(*combo);
        if (const ControlTemplate* l = layout.labelLeft(*combo))
            label = cleanLabel(l->text);
        else if (right && right->kind == ControlKind::Edit) // it says what that box holds
            label = entriesOf(form, combo->id).join(QStringLiteral(" or ")) + QStringLiteral(" choice");
        else
            label = labelOf(layout, *combo);
        words.lists.push_back({combo->id, label});
    }
    for (const ControlTemplate* check : layout.ofKind(ControlKind::CheckBox)) {
        QString label = cleanLabel(check->text);
        const ControlTemplate* right = layout.nextRight(*check);
        if (label.isEmpty() && right && isWords(*right))
            label = cleanLabel(right->text);
        if (label.isEmpty())
            label = labelOf(layout, *check);
        // A box in front of an input's label switches that input on.
        if (std::any_of(words.inputs.begin(), words.inputs.end(),
                        [&](const FormWords::Input& in) { return NameOf(in.label) == NameOf(label); }))
            label = QStringLiteral("Use ") + label;
        words.checks.push_back({check->id, label});
    }
    for (const ControlTemplate* picker : layout.ofKind(ControlKind::DateTimePicker))
        words.dates.push_back({picker->id, labelOf(layout, *picker)});
    return words;
}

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
        if (NameOf(CalculatorName(id)) == NameOf(argument))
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
    const auto named = [](QJsonObject object, const QString& label) {
        object.insert(QStringLiteral("label"), label);
        object.insert(QStringLiteral("name"), NameOf(label));
        return object;
    };
    QJsonArray inputs;
    for (const FormWords::Input& in : words.inputs) {
        QJsonObject o = named({{QStringLiteral("edit"), in.edit}}, in.label);
        o.insert(QStringLiteral("unitList"), idOrNull(in.unitList));
        const QStringList units = in.unitList ? entriesOf(form, in.unitList)
                                              : (in.unit.isEmpty() ? QStringList() : QStringList{in.unit});
        o.insert(QStringLiteral("units"), QJsonArray::fromStringList(units));
        inputs.append(o);
    }
    QJsonArray lists;
    for (const FormWords::List& list : words.lists) {
        QJsonObject o = named({{QStringLiteral("list"), list.list}}, list.label);
        o.insert(QStringLiteral("entries"), QJsonArray::fromStringList(entriesOf(form, list.list)));
        lists.append(o);
    }
    QJsonArray checks;
    for (const FormWords::Check& check : words.checks)
        checks.append(named({{QStringLiteral("check"), check.check}}, check.label));
    QJsonArray dates;
    for (const FormWords::Date& date : words.dates)
        dates.append(named({{QStringLiteral("picker"), date.picker}}, date.label));
    QJsonArray results;
    for (const FormWords::Result& result : words.results) {
        QJsonObject o{{QStringLiteral("item"), result.item}, {QStringLiteral("label"), result.label}};
        o.insert(QStringLiteral("unitList"), idOrNull(result.unitList));
        if (result.unitList) {
            const auto* combo = qobject_cast<const QComboBox*>(form.item(result.unitList));
            o.insert(QStringLiteral("unit"), combo ? combo->currentText() : QString());
            o.insert(QStringLiteral("units"), QJsonArray::fromStringList(entriesOf(form, result.unitList)));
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
        if (NameOf(in.label) != name)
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
        const QStringList units = entriesOf(form, in.unitList);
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
        const QStringList entries = entriesOf(form, list);
        const int index = findEntry(entries, value);
        if (index < 0)
            return {{},
                    QStringLiteral("%1 has no entry '%2'; its entries are: %3")
                        .arg(what, value, listed(entries))};
        return {{QStringLiteral("%1=#%2").arg(list).arg(index)}, QString()};
    };
    for (const FormWords::List& list : words.lists)
        if (NameOf(list.label) == name)
            return pick(list.list, name);
    for (const FormWords::Result& result : words.results)
        if (result.unitList && NameOf(result.label) + QStringLiteral("-unit") == name)
            return pick(result.unitList, name);
    for (const FormWords::Check& check : words.checks)
        if (NameOf(check.label) == name)
            return {{QStringLiteral("%1=%2").arg(check.check).arg(value)}, QString()};
    for (const FormWords::Date& date : words.dates)
        if (NameOf(date.label) == name)
            return {{QStringLiteral("%1=%2").arg(date.picker).arg(value)}, QString()};

    QStringList names;
    for (const FormWords::Input& in : words.inputs)
        names << NameOf(in.label);
    for (const FormWords::List& list : words.lists)
        names << NameOf(list.label);
    for (const FormWords::Result& result : words.results)
        if (result.unitList)
            names << NameOf(result.label) + QStringLiteral("-unit");
    for (const FormWords::Check& check : words.checks)
        names << NameOf(check.label);
    for (const FormWords::Date& date : words.dates)
        names << NameOf(date.label);
    return {{},
            QStringLiteral("the form has nothing called '%1'; its names are: %2").arg(key, listed(names))};
}
