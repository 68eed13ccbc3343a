// The frame's side of what a result means: plausibility hints with a coloured frame round the box,
// the out-of-date mark, the category line under each result, the Working... window and Copy Result.

#include "forms/CalculatorForm.h"
#include "forms/ResultMeaning.h"
#include "formulas/WorkingSteps.h"
#include "platform/core/DisplayText.h"
#include "platform/ui/ColourScheme.h"
#include "quantities/NumberText.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>

namespace {

// The frame round a box whose value is implausible: the abnormal colour, readable on every skin.
const char* const kImplausibleStyle = "QLineEdit { border: 2px solid #B3261E; }";

// A widget's own palette dimmed: the text of an out-of-date result, fainter than a current one and
// still 4.5:1 on the field it stands in.
void dim(QWidget* widget, bool outOfDate)
{
    if (!widget)
        return;
    widget->setPalette(QPalette());
    if (outOfDate) {
        QPalette palette = widget->palette();
        const QColor field = palette.color(widget->backgroundRole());
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
            palette.setColor(role, platform::FadedText(palette.color(role), field));
        widget->setPalette(palette);
    }
    widget->setAccessibleDescription(
        outOfDate ? CalculatorForm::tr("Out of date: an input changed after Calculate") : QString());
    // The high-contrast style sheet, which a palette does not change, has a rule of its own for it.
    if (widget->property("quorvaneOutOfDate").toBool() != outOfDate) {
        widget->setProperty("quorvaneOutOfDate", outOfDate);
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
}

} // namespace

const Result* CalculatorForm::inputRecord(const InputSpec& input) const
{
    for (const UnitList& list : m_declaration.unitLists)
        if (list.listId == input.unitList)
            return list.record;
    for (const SwitchedUnitList& list : m_declaration.switchedUnitLists)
        if (list.listId == input.unitList)
            return switchedRecord(list);
    return nullptr;
}

QString CalculatorForm::unitText(const InputSpec& input) const
{
    if (const Result* record = inputRecord(input)) {
        const int unit = record->selectedUnit;
        return unit >= 0 && unit < int(record->unitNames.size()) ? record->unitNames[std::size_t(unit)]
                                                                 : QString();
    }
    if (input.unitList != 0)
        return itemText(input.unitList);
    return input.plausible ? QString::fromUtf16(input.plausible->fixedUnit) : QString();
}

void CalculatorForm::setUpMeaning()
{
    // Checks on focus-out, and the out-of-date mark once any input or choice changes.
    for (const Control& control : controls()) {
        QWidget* widget = control.widget;
        if (!widget || !control.tpl)
            continue;
        const int id = control.tpl->id;
        const bool isResult = std::any_of(m_declaration.results.begin(), m_declaration.results.end(),
                                          [id](const ResultSpec& r) { return r.field == id; });
        if (isResult)
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            connect(edit, &QLineEdit::textChanged, this, [this, id] {
                inputChanged(id);
                updateOutOfDate();
            });
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            connect(combo, &QComboBox::currentIndexChanged, this, [this, id] {
                inputChanged(id);
                updateOutOfDate();
            });
        else if (auto* check = qobject_cast<QCheckBox*>(widget))
            connect(check, &QCheckBox::toggled, this, [this] { updateOutOfDate(); });
        else if (auto* picker = qobject_cast<QDateTimeEdit*>(widget))
            connect(picker, &QDateTimeEdit::dateTimeChanged, this, [this] { updateOutOfDate(); });
    }
    for (const InputSpec& input : m_declaration.inputs)
        if (QWidget* edit = item(input.edit))
            edit->installEventFilter(this);

    for (const ResultSpec& result : m_declaration.results) {
        if (!result.category)
            continue;
        const auto found = std::find_if(controls().begin(), controls().end(), [&result](const Control& c) {
            return c.tpl && c.tpl->id == result.field;
        });
        if (found == controls().end())
            continue;
        auto* line = new CategoryLine(clientArea());
        line->setObjectName(QStringLiteral("category%1").arg(result.field));
        QFont font = line->font();
        font.setPixelSize(std::max(9, found->rect.height() * 9 / 21));
        line->setFont(font);
        // Under the result, from its left edge to the form's right margin: two short lines.
        const int left = found->rect.left();
        // A scrolled form's client area is narrower by its scroll bar.
        const int right = std::min(kClientWidth, clientArea()->width()) - 6;
        // Two lines, or three where nothing stands below it that soon: long categories wrap.
        const int top = found->rect.bottom() + 2;
        int room = clientArea()->height() - top;
        const auto below = [&](const QRect& r) {
            if (r.left() < right && left < r.right() && r.top() >= top)
                room = std::min(room, r.top() - top - 1);
        };
        for (const Control& other : controls())
            if (&other != &*found && !(other.widget && other.widget == m_numberPad))
                below(other.rect);
        if (!m_numberPad->isHidden()) {
            LayoutNumberPad(clientArea()->width(), clientArea()->height(), m_declaration.numberPad);
            below(m_numberPad->geometry());
        }
        const int spacing = lineSpacingOf(font);
        const int height = (room >= 3 * spacing + 2 ? 3 : 2) * spacing + 2;
        line->setGeometry(left, top, right - left, height);
        m_categoryLines.push_back({result.field, line});
    }
}

bool CalculatorForm::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl+C in a box copies the text marked in it; with nothing marked it copies the result.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* box = qobject_cast<QLineEdit*>(watched);
        if (box && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && !box->hasSelectedText())
            return true;
    }
    if (event->type() == QEvent::FocusOut) {
        for (const InputSpec& input : m_declaration.inputs) {
            if (item(input.edit) != watched || !isRead(input))
                continue;
            // The hints of other inputs stay; this input's range hint is renewed.
            m_hints.erase(std::remove_if(m_hints.begin(), m_hints.end(),
                                         [&input](const Hint& h) {
                                             return h.item == input.edit &&
                                                    (h.kind == HintKind::Implausible ||
                                                     h.kind == HintKind::Impossible);
                                         }),
                          m_hints.end());
            checkPlausible(input);
            markImplausible();
            showHints();
        }
    }
    return platform::Dialog::eventFilter(watched, event);
}

std::vector<UnitOption> CalculatorForm::unitOptions(const InputSpec& input, int* shown) const
{
    std::vector<UnitOption> units;
    *shown = 0;
    if (const Result* record = inputRecord(input)) {
        for (int i = 0; i < record->unitCount(); ++i)
            units.push_back({record->unitNames[std::size_t(i)], double(record->factors[std::size_t(i)])});
        *shown = record->selectedUnit;
    } else {
        units.push_back({unitText(input), 1.0});
    }
    return units;
}

void CalculatorForm::checkPlausible(const InputSpec& input)
{
    if (!input.plausible)
        return;
    const QString text = itemText(input.edit);
    const NumberReading reading = ReadNumberText(text);
    // Missing and unreadable values have their own hints.
    if (reading.shape != TextShape::Plain || reading.value == 0.0f || reading.tooLarge)
        return;
    int unit = 0;
    const std::vector<UnitOption> units = unitOptions(input, &unit);
    const std::optional<ValueHint> hint =
        CheckValue(*input.plausible, input.label, text, double(reading.value), units, unit);
    if (!hint)
        return;
    if (hint->verdict == ValueVerdict::Impossible && m_calculating)
        refuse(input, HintKind::Impossible, hint->text);
    else
        m_hints.push_back(
            {input.edit,
             hint->verdict == ValueVerdict::Impossible ? HintKind::Impossible : HintKind::Implausible,
             hint->text});
}

void CalculatorForm::checkPairs()
{
    const auto hinted = [this](int edit) {
        return std::any_of(m_hints.begin(), m_hints.end(), [edit](const Hint& h) {
            return h.item == edit && h.kind != HintKind::NotANumber;
        });
    };
    // An input as the checks see it: a plain number that is not 0 and has no hint of its own.
    const auto checked = [this, &hinted](const PlausibleRange* range) -> std::optional<CheckedInput> {
        for (const InputSpec& input : m_declaration.inputs) {
            if (input.plausible != range || !item(input.edit) || !isRead(input) || hinted(input.edit))
                continue;
            const QString text = itemText(input.edit);
            const NumberReading reading = ReadNumberText(text);
            if (reading.shape != TextShape::Plain || reading.value == 0.0f || reading.tooLarge)
                return std::nullopt;
            CheckedInput in{range, input.label, text, double(reading.value), {}, 0};
            in.units = unitOptions(input, &in.unit);
            return in;
        }
        return std::nullopt;
    };
    const auto inputOf = [this](const PlausibleRange* range) {
        return std::find_if(m_declaration.inputs.begin(), m_declaration.inputs.end(),
                            [range](const InputSpec& input) { return input.plausible == range; });
    };
    const auto other = [this, &inputOf](const PlausibleRange& range) -> std::optional<double> {
        const auto input = inputOf(&range);
        if (input == m_declaration.inputs.end() || !isRead(*input))
            return std::nullopt;
        const NumberReading reading = ReadNumberText(itemText(input->edit));
        if (reading.shape != TextShape::Plain || reading.tooLarge)
            return std::nullopt;
        int unit = 0;
        const std::vector<UnitOption> units = unitOptions(*input, &unit);
        if (unit < 0 || unit >= int(units.size()) || units[std::size_t(unit)].factor == 0.0)
            return std::nullopt;
        return double(reading.value) / units[std::size_t(unit)].factor;
    };
    RunCrossChecks(checked, other, [this, &inputOf](const CrossCheck& pair, const QString& hint) {
        const InputSpec& b = *inputOf(pair.against);
        refuse(*inputOf(pair.checked), HintKind::Impossible, hint, b.edit);
        block(b);
    });
}

void CalculatorForm::inputChanged(int id)
{
    // While Calculate writes into boxes the hints it is making stay.
    if (m_calculating)
        return;
    dropCarried(id);
    std::vector<int> about{id};
    for (const InputSpec& input : m_declaration.inputs)
        if (input.unitList == id)
            about.push_back(input.edit);
    // The box still holds the number the frame took a unit from (a form that calculates on every
    // change has already done so by the time this change arrives): that note stays.
    const auto kept = [this, id](const Hint& h) {
        return std::any_of(m_takenUnits.begin(), m_takenUnits.end(), [this, id, &h](const TakenUnit& t) {
            return t.hint.item == id && h.item == id && h.text == t.hint.text && itemText(id) == t.number;
        });
    };
    std::erase_if(m_takenUnits, [this, id, &about](const TakenUnit& t) {
        return std::find(about.begin(), about.end(), t.hint.item) != about.end() &&
               (t.hint.item != id || itemText(id) != t.number);
    });
    // A mode picked that starts or stops reading a box: what was said about the box goes (a unit
    // taken from its number is said again when it is read).
    for (const InputSpec& input : m_declaration.inputs)
        if (input.readWhile.choice == id)
            about.push_back(input.edit);
    const auto gone = std::remove_if(m_hints.begin(), m_hints.end(), [&about, &kept](const Hint& h) {
        if (kept(h))
            return false;
        return std::find(about.begin(), about.end(), h.item) != about.end() ||
               (h.other != 0 && std::find(about.begin(), about.end(), h.other) != about.end());
    });
    if (gone == m_hints.end())
        return;
    m_hints.erase(gone, m_hints.end());
    markImplausible();
    showHints();
}

bool CalculatorForm::doubtful(int resultField) const
{
    for (const Hint& hint : m_hints) {
        if (hint.kind != HintKind::Implausible)
            continue;
        for (const InputSpec& input : m_declaration.inputs) {
            if (input.edit != hint.item && input.edit != hint.other)
                continue;
            const std::vector<int> used = resultsUsing(input);
            if (std::find(used.begin(), used.end(), resultField) != used.end())
                return true;
        }
    }
    return false;
}

void CalculatorForm::markImplausible()
{
    for (const InputSpec& input : m_declaration.inputs) {
        auto* edit = item<QLineEdit>(input.edit);
        if (!edit)
            continue;
        const auto hint = std::find_if(m_hints.begin(), m_hints.end(), [&input](const Hint& h) {
            return (h.item == input.edit || h.other == input.edit) &&
                   (h.kind == HintKind::Implausible || h.kind == HintKind::Impossible);
        });
        const bool implausible = hint != m_hints.end();
        edit->setStyleSheet(implausible ? QString::fromLatin1(kImplausibleStyle) : carriedStyle(input.edit));
        describeInput(input);
    }
}

QString CalculatorForm::inputState() const
{
    // A box the mode chosen does not read changes no result.
    std::vector<int> unread;
    for (const InputSpec& input : m_declaration.inputs)
        if (input.readWhile.choice != 0 && !isRead(input))
            unread.insert(unread.end(), {input.edit, input.unitList == 0 ? input.edit : input.unitList});
    QString state;
    for (const Control& control : controls()) {
        const QWidget* widget = control.widget;
        if (!widget || !control.tpl)
            continue;
        const int id = control.tpl->id;
        if (std::any_of(m_declaration.results.begin(), m_declaration.results.end(),
                        [id](const ResultSpec& r) { return r.field == id; }) ||
            std::find(unread.begin(), unread.end(), id) != unread.end())
            continue;
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            state += edit->text();
        else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            state += QString::number(combo->currentIndex());
        else if (const auto* check = qobject_cast<const QCheckBox*>(widget))
            state += check->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        else if (const auto* picker = qobject_cast<const QDateTimeEdit*>(widget))
            state += picker->dateTime().toString(Qt::ISODate);
        else
            continue;
        state += QChar(0x1F); // between controls
    }
    return state;
}

std::vector<CopyRecord::Value> CalculatorForm::inputValues() const
{
    std::vector<CopyRecord::Value> values;
    for (const InputSpec& input : m_declaration.inputs)
        if (isRead(input))
            values.push_back({input.label, itemText(input.edit), unitText(input), {}});
    for (CopyRecord::Value& choice : choiceValues())
        values.push_back(std::move(choice));
    return values;
}

std::vector<CopyRecord::Value> CalculatorForm::choiceValues() const
{
    std::vector<CopyRecord::Value> values;
    for (const ChoiceSpec& choice : m_declaration.choices) {
        QString value;
        if (const auto* combo = item<QComboBox>(choice.control))
            value = combo->currentIndex() < 0 ? tr("(not picked)") : combo->currentText();
        else if (const auto* check = item<QCheckBox>(choice.control))
            value = check->isChecked() ? tr("yes") : tr("no");
        else if (const auto* picker = item<QDateTimeEdit>(choice.control))
            value = picker->date().toString(Qt::ISODate);
        values.push_back({choice.label, value, {}, {}});
    }
    return values;
}

QString CalculatorForm::calculatorCaption() const
{
    const auto names = [](const QString& text) {
        return !text.trimmed().isEmpty() && text.trimmed() != QLatin1String("Dialog");
    };
    if (names(dialogTemplate().caption))
        return dialogTemplate().caption;
    return names(windowTitle()) ? windowTitle() : QString();
}

void CalculatorForm::afterCalculate()
{
    m_calculated = true;
    m_calculatedTime = QDateTime::currentDateTime();
    m_calculatedState = inputState();
    m_calculatedInputs = inputValues();
    for (const CategoryRow& row : m_categoryLines) {
        const auto spec = std::find_if(m_declaration.results.begin(), m_declaration.results.end(),
                                       [&row](const ResultSpec& r) { return r.field == row.field; });
        const std::optional<double> shown = ShownNumber(
            spec != m_declaration.results.end() ? textInCategoryUnit(*spec) : itemText(row.field));
        std::optional<Category> category =
            shown && spec != m_declaration.results.end() ? spec->category(*shown) : std::nullopt;
        // A soft hint on an input the result uses: no confident category beside a doubtful number.
        if (shown && doubtful(row.field))
            category = Category{CheckTheInputsText(), Severity::Borderline};
        row.line->setCategory(category, spec != m_declaration.results.end() ? spec->label : QString());
    }
    updateOutOfDate();
}

QString CalculatorForm::textInCategoryUnit(const ResultSpec& result)
{
    const QString shown = itemText(result.field);
    const auto list = std::find_if(m_declaration.unitLists.begin(), m_declaration.unitLists.end(),
                                   [&result](const UnitList& l) { return l.result == result.field; });
    if (result.categoryUnit < 0 || shown.isEmpty() || list == m_declaration.unitLists.end() ||
        list->record->selectedUnit == result.categoryUnit || !list->record->hasUnit(result.categoryUnit))
        return shown;
    // The form's own calculation, once more in the category's unit; everything it writes is put back.
    std::vector<QString> texts;
    for (const ResultSpec& r : m_declaration.results)
        texts.push_back(itemText(r.field));
    const Working working = m_working;
    const std::vector<Hint> hints = m_hints;
    const int picked = list->record->selectedUnit;
    m_calculating = true;
    list->record->selectedUnit = result.categoryUnit;
    platform::Dialog::OnCommand(cmd::Calculate);
    const QString inUnit = itemText(result.field);
    list->record->selectedUnit = picked;
    for (std::size_t i = 0; i < texts.size(); ++i)
        setItemText(m_declaration.results[i].field, texts[i]);
    m_working = working;
    m_hints = hints;
    m_calculating = false;
    return inUnit;
}

void CalculatorForm::updateOutOfDate()
{
    // Out of date while the inputs differ from those the results were calculated from; changing a
    // value back makes the results current again.
    const bool outOfDate = m_calculated && inputState() != m_calculatedState;
    if (outOfDate == m_outOfDate)
        return;
    m_outOfDate = outOfDate;
    for (const ResultSpec& result : m_declaration.results)
        dim(item(result.field), outOfDate);
    for (const CategoryRow& row : m_categoryLines)
        row.line->setOutOfDate(outOfDate);
    if (outOfDate) {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

std::vector<std::pair<int, Category>> CalculatorForm::shownCategories() const
{
    std::vector<std::pair<int, Category>> shown;
    for (const CategoryRow& row : m_categoryLines)
        if (row.line->category())
            shown.emplace_back(row.field, *row.line->category());
    return shown;
}

QString CalculatorForm::copyRecordText() const
{
    CopyRecord record;
    record.calculator = calculatorCaption();
    record.inputs = m_calculated ? m_calculatedInputs : inputValues();
    // The units as the lists show them ("in", not the record's "inchs").
    for (CopyRecord::Value& input : record.inputs)
        input.unit = display::text(display::kList, input.unit);
    for (const ResultSpec& result : m_declaration.results) {
        QString unit =
            result.unitList != 0 ? itemText(result.unitList) : display::text(display::kList, result.unit);
        QString category;
        for (const CategoryRow& row : m_categoryLines)
            if (row.field == result.field && row.line->category())
                category = row.line->category()->text;
        record.results.push_back({result.label, itemText(result.field), unit, category});
    }
    for (const Hint& hint : m_hints)
        record.warnings << hint.text;
    if (m_outOfDate)
        record.warnings << tr("The inputs on screen changed after this result was calculated; the inputs "
                              "listed are those it was calculated from.");
    record.when = QDateTime::currentDateTime();
    record.program = QStringLiteral("Quorvane");
    record.version = QCoreApplication::applicationVersion();
    return CopyRecordText(record);
}

void CalculatorForm::OnCopyResult()
{
    QApplication::clipboard()->setText(copyRecordText());
}

void CalculatorForm::OnWorking()
{
    QStringList lines;
    if (m_working.lines().isEmpty())
        lines << tr("Nothing calculated yet: choose Calculate first.");
    else if (m_outOfDate)
        lines << tr("Out of date: an input changed after this Calculate.") << QString();
    // Numbers as the window writes them; a citation keeps its own (volume.page, a DOI).
    const QString reference = QCoreApplication::translate("Working", "Reference: %1").arg(QString());
    for (const QString& line : m_working.lines())
        lines << (line.startsWith(reference) ? line : DisplayNumbers(line));
    auto* window = new WorkingWindow(calculatorCaption(), lines, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
}
