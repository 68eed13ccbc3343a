/*
 * Turns a form's declaration into plain lists of labels, names and units. ReadFormWords() walks
 * the inputs, choices and results in declared order and looks at the live widgets to sort the
 * choices by type. ListEntries() reads a list's current entries from its widget, so both need the
 * form's controls to exist.
 */
#include "forms/FormWords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>

namespace {

// A name given in the declaration wins over the one derived from the label.
QString nameOf(const QString& declared, const QString& label)
{
    return declared.isEmpty() ? NameOf(label) : declared;
}

} // namespace

// An id that is not a list gives an empty result.
QStringList ListEntries(const CalculatorForm& form, int list)
{
    QStringList entries;
    if (const auto* combo = qobject_cast<const QComboBox*>(form.item(list)))
        for (int i = 0; i < combo->count(); ++i)
            entries << combo->itemText(i);
    return entries;
}

FormWords ReadFormWords(const CalculatorForm& form)
{
    FormWords words;
    for (const CalculatorForm::InputSpec& spec : form.inputs()) {
        // A box with no unit written beside it still has one: the unit its plausible range is in.
        QString unit = spec.unit;
        // Only for a box without a unit list; a unit written in the declaration is kept.
        if (!spec.unitList && unit.isEmpty() && spec.plausible)
            unit = QString::fromUtf16(spec.plausible->fixedUnit);
        words.inputs.push_back({spec.edit, spec.label, nameOf(spec.name, spec.label), spec.unitList,
                                spec.unitList ? QString() : unit});
    }
    for (const CalculatorForm::ChoiceSpec& spec : form.choices()) {
        // A control that is missing or of another type matches none of the casts below and is left
        // out.
        const QWidget* widget = form.item(spec.control);
        const QString name = nameOf(spec.name, spec.label);
        if (qobject_cast<const QComboBox*>(widget))
            words.lists.push_back({spec.control, spec.label, name});
        else if (qobject_cast<const QCheckBox*>(widget))
            words.checks.push_back({spec.control, spec.label, name});
        else if (qobject_cast<const QDateTimeEdit*>(widget))
            words.dates.push_back({spec.control, spec.label, name});
    }
    for (const CalculatorForm::ResultSpec& spec : form.results()) {
        // A unit list may name its result instead of the result naming the list.
        int unitList = spec.unitList;
        // The result's own list takes precedence, then the first list that names this result.
        for (const auto& list : form.declaration().unitLists)
            if (!unitList && list.result == spec.field)
                unitList = list.listId;
        words.results.push_back({spec.field, spec.label, nameOf(spec.name, spec.label), unitList,
                                 unitList ? QString() : spec.unit});
    }
    return words;
}
