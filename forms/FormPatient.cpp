// The patient's values between forms: a form opens with the values other forms calculated with, in
// its own units and marked as carried, and its own Calculate hands back what it used.
#include "forms/CalculatorForm.h"

#include "catalogue/Calculators.h"
#include "formulas/History.h"
#include "formulas/ResultRecord.h"
#include "platform/core/DisplayText.h"
#include "platform/core/MessageBox.h"
#include "quantities/NumberText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTime>
#include <algorithm>
#include <cmath>

namespace {

// A tint and italics: seen at a glance, and the text keeps its contrast.
const char* const kCarriedStyle = "QLineEdit { background-color: #E3ECFA; font-style: italic; }";
const char* const kCarriedListStyle = "QComboBox { font-style: italic; }";

} // namespace

// Finds the catalogue entry whose form class and template id both match; the first match wins.
int CalculatorForm::catalogueId() const
{
    // Every score shares one form class: its template tells them apart.
    for (const CalculatorDescriptor& calculator : kCalculators)
        if (qstrcmp(calculator.formClass, GetRuntimeClass()->className) == 0 &&
            calculator.templateId == dialogTemplate().id)
            return calculator.id;
    // A form outside the catalogue is still usable: calculatorName() falls back to its caption,
    // and resultRecord() stores this -1 as the calculator id.
    return -1;
}

QString CalculatorForm::calculatorName() const
{
    // The name the calculator list shows, which some forms' captions shorten or misspell.
    if (const CalculatorDescriptor* calculator = FindCalculator(catalogueId()))
        return QString::fromLatin1(calculator->name);
    // Only a form with no catalogue entry gets here. A caption of nothing but spaces counts as
    // missing, and the window title stands in for it.
    return dialogTemplate().caption.trimmed().isEmpty() ? windowTitle() : dialogTemplate().caption;
}

// The note carryIn() stored for the control, such as "from Creatinine clearance, 14:05", or an
// empty string when the control holds the form's own value.
QString CalculatorForm::carriedFrom(int id) const
{
    const auto it = m_carried.find(id);
    return it == m_carried.end() ? QString() : it->second;
}

// The style depends on m_carried, so the id must be in the map before this is asked. A list needs
// its own style because a Qt rule reaches only the widget type its selector names.
QString CalculatorForm::carriedStyle(int id) const
{
    if (!m_carried.count(id))
        return {};
    return QString::fromLatin1(qobject_cast<QComboBox*>(item(id)) ? kCarriedListStyle : kCarriedStyle);
}

// Joins the box's own description and its carried note, so "mg/dl" becomes "mg/dl, from Creatinine
// clearance, 14:05". Either part alone is returned without the comma.
QString CalculatorForm::describedInput(const InputSpec& input, const QString& description) const
{
    const QString carried = carriedFrom(input.edit);
    if (carried.isEmpty())
        return description;
    return description.isEmpty() ? carried : description + QStringLiteral(", ") + carried;
}

// Fills the inputs first, then the choices, and last records where each list stands. carryOut()
// relies on that record, so it has to be taken after the carried entries are set.
void CalculatorForm::carryIn()
{
    const PatientSet& patient = SessionPatient();
    const auto mark = [this](int id, const PatientValue& value) {
        const QString note =
            tr("from %1, %2").arg(value.source, value.time.time().toString(QStringLiteral("HH:mm")));
        // Stored before the widget is styled, because carriedStyle() looks the id up in this map.
        m_carried[id] = note;
        if (QWidget* widget = item(id)) {
            widget->setToolTip(note);
            widget->setAccessibleDescription(note);
            widget->setStyleSheet(carriedStyle(id));
        }
    };
    for (const InputSpec& input : m_declaration.inputs) {
        // With sharing off, every lookup gives null and nothing is filled, but the loop at the end
        // still records the lists.
        const PatientValue* value = patient.sharing ? patient.find(input.kind()) : nullptr;
        auto* edit = item<QLineEdit>(input.edit);
        // A box that already has text keeps it and is not marked as carried.
        if (!value || !edit || !edit->text().trimmed().isEmpty())
            continue;
        // The record decides how the base value becomes a number in this box: no record means a
        // fixed unit, a record with a unit selected gives that unit's factor, and a record without
        // one gives nothing to convert with.
        const Result* record = inputRecord(input);
        QString text;
        if (!record) {
            // A fixed unit is the kind's base unit times the box's factor.
            const bool same =
                std::fabs(double(TextToFloat(value->text)) - value->base) <= 1e-4 * std::fabs(value->base);
            // The typed text is reused only when it has no unit name, this box is in the base unit
            // and the text agrees with the base value within 1 part in 10,000. For a base of 80
            // the margin is 0.008, so "80.005" is kept and "80.1" is replaced by text made from
            // the base.
            text = value->unit.isEmpty() && same && input.baseFactor == 1.0
                       ? value->text
                       : CarriedText(value->base, input.baseFactor);
        } else if (record->hasUnit(record->selectedUnit)) {
            const auto unit = std::size_t(record->selectedUnit);
            // The text as typed when it is in this unit and says the same number (a patient file
            // edited by hand may not).
            const double typed = double(TextToFloat(value->text)) / double(record->factors[unit]);
            const bool same = std::fabs(typed - value->base) <= 1e-4 * std::fabs(value->base);
            // Reusing the text keeps the digits as the user typed them. Another unit, or a text
            // that disagrees with the base, is written afresh from the base and this unit's
            // factor.
            text = record->unitNames[unit] == value->unit && same
                       ? value->text
                       : CarriedText(value->base, record->factors[unit]);
        } else {
            // Without a selected unit no number would have a meaning here, so the box stays empty.
            continue;
        }
        edit->setText(DisplayNumbers(text));
        // Marked after the text is set, so the mark stands even if a handler reacting to the new
        // text calls dropCarried().
        mark(input.edit, *value);
    }
    for (const ChoiceSpec& choice : m_declaration.choices) {
        const PatientValue* value = patient.sharing ? patient.find(choice.patientKind) : nullptr;
        // The comparison is strict: with tickedBelow at 60, a value of 59.9 ticks the box and 60
        // clears it. Both outcomes are marked as carried, since both come from the patient's
        // value.
        if (auto* box = item<QCheckBox>(choice.control); value && box && choice.tickedBelow > 0.0) {
            box->setChecked(value->base < choice.tickedBelow);
            mark(choice.control, *value);
            continue;
        }
        auto* list = item<QComboBox>(choice.control);
        if (!value || !list)
            continue;
        // Matched by the entry's text, which is what carryOut() stores for a list; an index would
        // mean something else in a list with other entries. A text this list lacks leaves it
        // untouched and unmarked.
        const int entry = list->findText(value->text);
        if (entry < 0)
            continue;
        list->setCurrentIndex(entry);
        mark(choice.control, *value);
    }
    // The starting point for carryOut(): a list still at this index was not changed by the user,
    // so its entry is not handed on as the patient's.
    for (const ChoiceSpec& choice : m_declaration.choices)
        if (const auto* list = item<QComboBox>(choice.control))
            m_choicesAtOpen[choice.control] = list->currentIndex();
}

// Offers the form's inputs, results and changed lists to the session's patient. Each loop skips
// what it cannot vouch for and goes on, so one unusable box does not hold back the others.
void CalculatorForm::carryOut()
{
    PatientSet& patient = SessionPatient();
    if (!patient.sharing)
        return;
    // Read once, so everything handed out by one Calculate bears the same time.
    const QDateTime now = QDateTime::currentDateTime();
    const QString source = calculatorName();
    for (const InputSpec& input : m_declaration.inputs) {
        const PatientKind kind = input.kind();
        // A value that was carried in is not handed back, so it keeps the source and time of the
        // form it was first entered in. Once typed over, dropCarried() has removed its mark and it
        // counts as this form's own.
        if (kind == PatientKind::None || m_carried.count(input.edit) || !isRead(input))
            continue;
        // Only a value the form took as it stands: no hint of any kind about the box.
        const bool doubted = std::any_of(m_hints.begin(), m_hints.end(), [&input](const Hint& h) {
            // A hint can concern two boxes, and then both are held back.
            return h.item == input.edit || h.other == input.edit;
        });
        const QString text = fieldText(input.edit).trimmed();
        const NumberReading reading = ReadNumberText(text);
        // Zero and negative numbers are held back too. Written as !(x > 0) so that a NaN also
        // fails the test.
        if (doubted || reading.shape != TextShape::Plain || reading.tooLarge || !(reading.value > 0.0f))
            continue;
        const Result* record = inputRecord(input);
        // Without a record there are no factors for the other entries of a unit list. Only the
        // first entry is in the unit baseFactor applies to, as in ScoreForm, which lists the
        // item's own unit first.
        if (!record && input.unitList != 0 && listSelection(input.unitList) > 0)
            continue;
        // The reverse of carryIn(): dividing by the box's factor gives the base value, so 170 in a
        // box with factor 100 is stored as 1.7. The typed text goes along for forms that can show
        // it unchanged.
        PatientValue value{.base = double(reading.value) / input.baseFactor,
                           .text = text,
                           .unit = {},
                           .source = source,
                           .time = now};
        if (record) {
            if (!record->hasUnit(record->selectedUnit))
                continue;
            const auto unit = std::size_t(record->selectedUnit);
            // Replaces the base worked out above, since the selected unit's own factor applies
            // here: 176.8 with a factor of 88.4 is stored as 2.0.
            value.base = double(reading.value) / double(record->factors[unit]);
            value.unit = record->unitNames[unit];
        }
        patient.set(kind, std::move(value));
    }
    // Results pass the same number tests as inputs, read from the text on screen, so the value
    // handed on has the rounding the user saw.
    for (const ResultSpec& result : m_declaration.results) {
        if (result.patientKind == PatientKind::None || doubtful(result.field))
            continue;
        const QString text = itemText(result.field).trimmed();
        const NumberReading reading = ReadNumberText(text);
        if (reading.shape != TextShape::Plain || reading.tooLarge || !(reading.value > 0.0f))
            continue;
        // A result without a unit list is taken to be in the base unit already; one with a list is
        // converted below.
        PatientValue value{
            .base = double(reading.value), .text = text, .unit = {}, .source = source, .time = now};
        if (result.unitList) {
            const auto list =
                std::find_if(m_declaration.unitLists.begin(), m_declaration.unitLists.end(),
                             [&result](const UnitList& l) { return l.listId == result.unitList; });
            // A list that is not declared, or has no unit selected, leaves the number without a
            // known unit, so it is not handed out.
            if (list == m_declaration.unitLists.end() || !list->record->hasUnit(list->record->selectedUnit))
                continue;
            const auto unit = std::size_t(list->record->selectedUnit);
            value.base = double(reading.value) / double(list->record->factors[unit]);
            value.unit = list->record->unitNames[unit];
        }
        patient.set(result.patientKind, std::move(value));
    }
    for (const ChoiceSpec& choice : m_declaration.choices) {
        auto* list = item<QComboBox>(choice.control);
        // Skips lists with nothing picked, carried entries and entries unchanged since opening.
        // carryIn() must have run before this, as it records the opening indexes.
        if (!list || list->currentIndex() < 0 || m_carried.count(choice.control) ||
            m_choicesAtOpen[choice.control] == list->currentIndex())
            continue;
        // A list entry has no number, so the base is 0 and the text alone carries the choice.
        patient.set(choice.patientKind,
                    {.base = 0.0, .text = list->currentText(), .unit = {}, .source = source, .time = now});
    }
}

// Takes the id of the control the user changed, which may be a unit list; then every box measured
// in that list's unit loses its mark as well.
void CalculatorForm::dropCarried(int id)
{
    // A box typed over, or its unit picked again, holds the form's own value from now on.
    std::vector<int> ids{id};
    for (const InputSpec& input : m_declaration.inputs)
        if (input.unitList != 0 && input.unitList == id)
            ids.push_back(input.edit);
    for (const int carried : ids) {
        // Nothing to clear for a control that was not carried. Erasing first also means
        // carriedFrom() is already empty when the box is described again below.
        if (!m_carried.erase(carried))
            continue;
        if (QWidget* widget = item(carried)) {
            widget->setToolTip(QString());
            widget->setStyleSheet(QString());
            widget->setAccessibleDescription(QString());
        }
        for (const InputSpec& input : m_declaration.inputs)
            if (input.edit == carried)
                describeInput(input); // back to its unit alone
    }
}

// Gathers what is on screen into one record, used for printing and for the history row.
ResultRecord CalculatorForm::resultRecord() const
{
    ResultRecord record;
    record.calculatorId = catalogueId();
    record.copy.calculator = calculatorName();
    // After a Calculate these are the inputs saved at that time, not the boxes as they stand now,
    // so the results stay paired with the numbers they came from.
    record.copy.inputs = m_calculated ? m_calculatedInputs : inputValues();
    const std::vector<std::pair<int, Category>> shown = shownCategories();
    for (const ResultSpec& result : m_declaration.results) {
        // Stays empty for a result with no category shown.
        QString category;
        for (const auto& [field, line] : shown)
            if (field == result.field)
                category = line.text;
        record.copy.results.push_back(
            {result.label, itemText(result.field), resultUnit(result.field), category});
        // Kept in step with copy.results: the same index in both lists is the same result.
        record.resultFields.push_back(result.field);
    }
    for (const Hint& hint : m_hints)
        record.copy.warnings << hint.text;
    if (m_outOfDate)
        record.copy.warnings << tr(
            "The inputs on screen changed after this result was calculated; the inputs "
            "listed are those it was calculated from.");
    // The time of the Calculate, not of the print.
    record.copy.when = m_calculated ? m_calculatedTime : QDateTime::currentDateTime();
    record.copy.program = QStringLiteral("Quorvane");
    record.copy.version = QCoreApplication::applicationVersion();
    record.working = m_working.lines();
    return record;
}

// One printer shared by all forms, returned by reference so that it can be installed from outside.
// Callers must test it before calling, as OnPrintResult() does.
CalculatorForm::RecordPrinter& CalculatorForm::recordPrinter()
{
    static RecordPrinter printer;
    return printer;
}

void CalculatorForm::OnPrintResult()
{
    const ResultRecord record = resultRecord();
    // One result with text is enough to print; only when all are blank is the user told to
    // calculate first.
    const bool shown = std::any_of(record.copy.results.begin(), record.copy.results.end(),
                                   [](const CopyRecord::Value& v) { return !v.value.trimmed().isEmpty(); });
    if (!shown) {
        platform::MessageBox(tr("Nothing calculated yet: choose Calculate first."), calculatorName());
        return;
    }
    if (recordPrinter())
        recordPrinter()(this, {record});
}

// Reads the saved inputs and time of the last Calculate, so it must run after those are stored.
void CalculatorForm::addHistoryRow()
{
    const auto joined = [](const QString& label, const QString& value, const QString& unit) {
        QString text = label + u' ' + value;
        if (!unit.isEmpty())
            text += u' ' + unit;
        return text;
    };
    QStringList inputs;
    for (const CopyRecord::Value& input : m_calculatedInputs)
        if (!input.value.trimmed().isEmpty())
            inputs << joined(input.label, input.value.trimmed(), display::text(display::kList, input.unit));
    QStringList results;
    QStringList categories;
    const std::vector<std::pair<int, Category>> shown = shownCategories();
    for (const ResultSpec& result : m_declaration.results) {
        const QString text = itemText(result.field).trimmed();
        // A result left blank is dropped together with its category, so the row lists only what
        // was worked out.
        if (text.isEmpty())
            continue;
        results << joined(result.label, text, resultUnit(result.field));
        for (const auto& [field, category] : shown)
            if (field == result.field)
                categories << result.label + QStringLiteral(": ") + category.text;
    }
    // A Calculate that shows no result leaves the history as it was, including an earlier row from
    // this same form.
    if (results.isEmpty())
        return;
    QString record = copyRecordText();
    if (!m_working.lines().isEmpty())
        record += QStringLiteral("\n") + tr("Working:") + QStringLiteral("\n") +
                  m_working.lines().join(u'\n') + QStringLiteral("\n");
    const QString separator = QStringLiteral("; ");
    HistoryRow row{.time = m_calculatedTime,
                   .calculator = calculatorName(),
                   .inputs = inputs.join(separator),
                   .results = results.join(separator),
                   .categories = categories.join(separator),
                   .record = record,
                   .result = resultRecord(),
                   .source = m_historySource};
    // A form that sums as it is answered calculates at every change: while its row is the newest,
    // the change updates it, so one answered score is one row.
    ResultHistory& history = SessionHistory();
    // The source tells whether the newest row is this form's own. If another form has added a row
    // since, this one gets a new row and the older one stays.
    if (m_historyUpdatesRow && !history.isEmpty() && history.rows().back().source == m_historySource)
        history.replaceNewest(std::move(row));
    else
        history.add(std::move(row));
}
