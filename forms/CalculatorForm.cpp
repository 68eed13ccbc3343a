#include "forms/CalculatorForm.h"

#include "forms/FocusFrame.h"
#include "forms/FormAccessibility.h"
#include "forms/ResultMeaning.h"
#include "platform/core/DisplayText.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/HighContrast.h"
#include "platform/ui/PickListSearch.h"
#include "quantities/NumberText.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <algorithm>

namespace {

const platform::DialogTemplate& templateOf(int id)
{
    static const platform::DialogTemplate missing;
    const platform::DialogTemplate* found = FindDialogTemplate(id);
    return found ? *found : missing;
}

CalculatorForm::InterpretationViewer& viewer()
{
    static CalculatorForm::InterpretationViewer installed;
    return installed;
}

// Two lines of the dialog font: room for two hints without covering anything.
constexpr int kHintLines = 2;

// The units of a record as the window's list shows them.
QStringList shownUnitNamesOf(const Result& record)
{
    QStringList names;
    for (const QString& name : UnitNamesOf(record))
        names << display::text(display::kList, name);
    return names;
}

// A list entry as the window shows it; the entry's data keeps the handheld's own text.
void addShownEntry(QComboBox& combo, const QString& entry)
{
    combo.addItem(display::text(display::kList, entry), entry);
}

} // namespace

CalculatorForm::CalculatorForm(int templateId, QWidget* parent)
    : CalculatorForm(templateOf(templateId), parent)
{
}

CalculatorForm::CalculatorForm(const platform::DialogTemplate& dialogTemplate, QWidget* parent)
    : platform::Dialog(dialogTemplate, parent)
    , m_numberPad(new CNumberPad(clientArea()))
    , m_hintLine(new QLabel)
    , m_focusFrame(new FocusFrame(this))
{
    InstallFormAccessibility();
    // The pad exists (and its window class is registered) before the template is instantiated;
    // declare() binds it to its control.
    m_numberPad->hide();

    // Under the client area, above the command bar: the form keeps its size and nothing is hidden,
    // with the pad shown or not.
    m_hintLine->setObjectName(QStringLiteral("hintLine"));
    m_hintLine->setFont(clientArea()->font());
    m_hintLine->setWordWrap(true);
    m_hintLine->setTextFormat(Qt::PlainText);
    m_hintLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_hintLine->setContentsMargins(3, 0, 3, 0);
    m_hintLine->setAccessibleName(tr("Hints"));
    MarkHintLine(m_hintLine);
    const int lineHeight = lineSpacingOf(m_hintLine->font());
    setFooter(m_hintLine, kHintLines * lineHeight + 4);
    // The form's painting covers every pixel of the client area (picture, fill or gradient): Qt need
    // not fill it first, at the opening or under every cursor blink.
    clientArea()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Maximised or made larger, the form keeps the handheld's screen in the middle of the window.
    setCentredContent(true);
}

void CalculatorForm::declare(Declaration declaration)
{
    m_declaration = std::move(declaration);
    // The words the window names boxes by (hints, the copy record, screen readers) are shown ones.
    for (InputSpec& input : m_declaration.inputs)
        input.label = display::text(display::kLabel, input.label);
    for (ResultSpec& result : m_declaration.results) {
        result.label = display::text(display::kLabel, result.label);
        result.unit = display::text(display::kList, result.unit);
    }
    for (ChoiceSpec& choice : m_declaration.choices)
        choice.label = display::text(display::kLabel, choice.label);
    bindControl(m_declaration.numberPad, m_numberPad);
    for (const int id : m_declaration.padTargets)
        addNotificationHandler(platform::Notify::SetFocus, id,
                               [this, id] { m_numberPad->SetTarget(item(id)); });
    for (const UnitList& list : m_declaration.unitLists)
        addNotificationHandler(platform::Notify::SelChange, list.listId,
                               [this, list] { onUnitPicked(list); });
    for (const SwitchedUnitList& list : m_declaration.switchedUnitLists) {
        addNotificationHandler(platform::Notify::SelChange, list.choiceList,
                               [this, list] { fillSwitchedList(list); });
        addNotificationHandler(platform::Notify::SelChange, list.listId,
                               [this, list] { onSwitchedUnitPicked(list); });
    }
}

const platform::MessageMap* CalculatorForm::GetMessageMap() const
{
    static const platform::MessageMap messages(
        nullptr, {
                     platform::onCommand(cmd::Calculate, &CalculatorForm::OnCalculate),
                     platform::onCommand(cmd::Reset, &CalculatorForm::OnReset),
                     platform::onCommand(cmd::Exit, &CalculatorForm::OnExit),
                     platform::onCommand(cmd::FormInterpretation, &CalculatorForm::OnInterpretation),
                     platform::onCommand(cmd::Working, &CalculatorForm::OnWorking),
                     platform::onCommand(cmd::CopyResult, &CalculatorForm::OnCopyResult),
                     platform::onCommand(cmd::PrintResult, &CalculatorForm::OnPrintResult),
                 });
    return &messages;
}

void CalculatorForm::LoadBackground(int bitmapId, const QString& skinPath)
{
    ::LoadBackground(backgroundImage, bitmapId, skinPath);
}

void CalculatorForm::HandInSavedChoices(const SavedChoices& saved)
{
    for (std::size_t k = 0; k < m_declaration.savedSlots.size() && k < saved.size(); ++k) {
        const SavedSlot& slot = m_declaration.savedSlots[k];
        const std::int32_t value = saved[k];
        if (slot.isFlag)
            *slot.member = value != 0 ? 1 : 0;
        else if (slot.zeroOpensIn >= 0 && value == 0)
            *slot.member = slot.zeroOpensIn;
        else if (slot.zeroOpensIn >= 0 && value == slot.count())
            *slot.member = 0;
        else
            *slot.member = value >= 0 && value < slot.count() ? value : 0;
    }
}

void CalculatorForm::CopyBackSavedChoices(SavedChoices& saved) const
{
    for (std::size_t k = 0; k < m_declaration.savedSlots.size() && k < saved.size(); ++k) {
        const SavedSlot& slot = m_declaration.savedSlots[k];
        saved[k] = slot.zeroOpensIn >= 0 && *slot.member == 0 ? slot.count() : *slot.member;
    }
}

CalculatorForm::InterpretationViewer CalculatorForm::setInterpretationViewer(InterpretationViewer v)
{
    InterpretationViewer previous = std::move(viewer());
    viewer() = std::move(v);
    return previous;
}

bool CalculatorForm::OnInitDialog()
{
    platform::Dialog::OnInitDialog();
    CreateMenuBar(res::FormMenu);
    colourHintStrip();
    if (!numberPadEnabled) {
        m_numberPad->setEnabled(false);
        m_numberPad->hide();
    }
    for (const UnitList& list : m_declaration.unitLists)
        fillUnitList(list);
    OnInitForm();
    // After the form's set-up: the choice list has its entries and its pick by now.
    for (const SwitchedUnitList& list : m_declaration.switchedUnitLists)
        fillSwitchedList(list);
    carryIn();
    setUpMeaning();
    applyTabOrder();
    nameControls();
    // The first control of the Tab order takes the focus, which binds the pad when it is an edit box.
    const std::vector<QWidget*> chain = tabChain();
    if (chain.empty())
        return true;
    chain.front()->setFocus(Qt::OtherFocusReason);
    return false;
}

const std::vector<CalculatorForm::CommandKey>& CalculatorForm::CommandKeys()
{
    static const std::vector<CommandKey> keys{
        {cmd::Exit, QKeySequence(Qt::Key_Escape)},
        {cmd::FormInterpretation, QKeySequence(Qt::Key_F1)},
        {cmd::Reset, QKeySequence(Qt::CTRL | Qt::Key_R)},
        {cmd::CopyResult, QKeySequence(Qt::CTRL | Qt::Key_C)},
    };
    return keys;
}

void CalculatorForm::keyPressEvent(QKeyEvent* event)
{
    // Reached only when the control with the focus did not take the key: an open list takes its
    // Enter itself.
    const Qt::KeyboardModifiers others = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && others == Qt::NoModifier) {
        event->accept();
        sendCommand(cmd::Calculate);
        return;
    }
    platform::Dialog::keyPressEvent(event);
}

std::vector<int> CalculatorForm::resultFields() const
{
    // A form that declares its inputs shows its results in the other edit boxes, if not in statics.
    const auto isInput = [this](int id) {
        return std::any_of(m_declaration.inputs.begin(), m_declaration.inputs.end(),
                           [id](const InputSpec& input) { return input.edit == id; }) ||
               std::find(m_declaration.padTargets.begin(), m_declaration.padTargets.end(), id) !=
                   m_declaration.padTargets.end();
    };
    std::vector<int> ids;
    for (const Control& control : controls()) {
        const platform::ControlTemplate& c = *control.tpl;
        if (!control.widget || c.id == platform::kNoId)
            continue;
        if ((c.kind == platform::ControlKind::Static && c.style.testFlag(platform::ControlStyle::Border)) ||
            (c.kind == platform::ControlKind::Edit && !m_declaration.inputs.empty() && !isInput(c.id)))
            ids.push_back(c.id);
    }
    return ids;
}

namespace {

// Screen order of two template rectangles: by line (centres within a third of a line apart), then
// left to right.
bool standsBefore(const QRect& a, const QRect& b)
{
    constexpr int kSameLine = 4; // dialog units
    if (std::abs(a.center().y() - b.center().y()) > kSameLine)
        return a.center().y() < b.center().y();
    return a.x() < b.x();
}

// Where a control stands on the screen: a list's template height is that of its open list.
QRect screenRect(const platform::ControlTemplate& c)
{
    constexpr int kListRowUnits = 12;
    const QRect r = c.unitRect();
    return c.kind == platform::ControlKind::ComboBox
               ? QRect(r.x(), r.y(), r.width(), std::min(r.height(), kListRowUnits))
               : r;
}

bool takesTab(const QWidget* w)
{
    return w && !w->isHidden() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

} // namespace

std::vector<QWidget*> CalculatorForm::tabChain() const
{
    struct Group {
        QRect where; // of its first control, in dialog units
        std::vector<QWidget*> widgets;
    };
    const auto rectOf = [this](int id) {
        for (const Control& control : controls())
            if (control.tpl->id == id)
                return screenRect(*control.tpl);
        return QRect();
    };
    std::vector<int> placed;
    const auto take = [this, &placed](Group& group, int id) {
        QWidget* w = item(id);
        if (id == 0 || !takesTab(w) || std::find(placed.begin(), placed.end(), id) != placed.end())
            return;
        placed.push_back(id);
        group.widgets.push_back(w);
    };

    std::vector<Group> values;
    for (const InputSpec& input : m_declaration.inputs) {
        Group group{rectOf(input.edit), {}};
        take(group, input.edit);
        take(group, input.unitList);
        values.push_back(std::move(group));
    }
    std::vector<Group> results;
    for (const int id : resultFields()) {
        Group group{rectOf(id), {}};
        take(group, id);
        for (const UnitList& list : m_declaration.unitLists)
            if (list.result == id)
                take(group, list.listId);
        for (const ResultSpec& spec : m_declaration.results)
            if (spec.field == id)
                take(group, spec.unitList);
        results.push_back(std::move(group));
    }
    // Every other control stands where it is on the screen among the values.
    for (const Control& control : controls()) {
        if (!control.widget || control.tpl->id == platform::kNoId)
            continue;
        Group group{screenRect(*control.tpl), {}};
        take(group, control.tpl->id);
        if (group.widgets.empty())
            continue;
        const auto before = std::find_if(values.begin(), values.end(),
                                         [&](const Group& g) { return standsBefore(group.where, g.where); });
        values.insert(before, std::move(group));
    }
    std::sort(results.begin(), results.end(),
              [](const Group& a, const Group& b) { return standsBefore(a.where, b.where); });

    std::vector<QWidget*> chain;
    for (const std::vector<Group>* groups : {&values, &results})
        for (const Group& group : *groups)
            chain.insert(chain.end(), group.widgets.begin(), group.widgets.end());
    if (platform::CommandBar* bar = commandBar())
        for (int index = 0; index < 2; ++index)
            if (QAbstractButton* key = bar->button(index); takesTab(key))
                chain.push_back(key);
    return chain;
}

QString CalculatorForm::resultUnit(int id) const
{
    for (const ResultSpec& spec : m_declaration.results)
        if (spec.field == id && (spec.unitList != 0 || !spec.unit.isEmpty()))
            return spec.unitList != 0 ? itemText(spec.unitList) : spec.unit;
    for (const UnitList& list : m_declaration.unitLists)
        if (list.result == id)
            if (const auto* combo = item<QComboBox>(list.listId))
                return combo->currentText();
    // A fixed unit is the nearest label to the right on the result's line.
    QRect self;
    for (const Control& control : controls())
        if (control.tpl->id == id)
            self = control.tpl->unitRect();
    const Control* nearest = nullptr;
    for (const Control& control : controls()) {
        const QRect r = control.tpl->unitRect();
        if (!control.tpl->isLabel() || control.text.isEmpty() || control.text.startsWith(QLatin1Char('-')) ||
            r.x() < self.right() - 1 || std::abs(r.center().y() - self.center().y()) > 4)
            continue;
        if (!nearest || r.x() < nearest->tpl->x)
            nearest = &control;
    }
    return nearest ? platform::LabelAsName(nearest->text) : QString();
}

QString CalculatorForm::resultValue(const QWidget* field, bool withCategory) const
{
    for (const Control& control : controls()) {
        if (control.widget != field)
            continue;
        const QString text = itemText(control.tpl->id).trimmed();
        if (text.isEmpty())
            return text;
        const QString unit = resultUnit(control.tpl->id);
        QString value = unit.isEmpty() ? text : text + QLatin1Char(' ') + unit;
        if (!withCategory)
            return value;
        for (const auto& [id, category] : shownCategories())
            if (id == control.tpl->id && !category.text.isEmpty())
                value += QStringLiteral(", ") + category.text;
        return value;
    }
    return QString();
}

void CalculatorForm::nameControls()
{
    NameFormControls(*this);
    m_announced.assign(resultFields().size(), QString());
    // A pick in any list can change a unit or a result: the readers hear of it.
    for (QComboBox* list : clientArea()->findChildren<QComboBox*>())
        connect(list, &QComboBox::currentIndexChanged, this, [this] { announceChanges(); });
    announceChanges();
}

void CalculatorForm::announceChanges()
{
    if (m_reopening)
        return;
    // Each input describes itself by its unit, which changes with its list.
    for (const InputSpec& input : m_declaration.inputs)
        describeInput(input);
    const std::vector<int> results = resultFields();
    m_announced.resize(results.size());
    QStringList changed;
    for (std::size_t i = 0; i < results.size(); ++i) {
        QWidget* field = item(results[i]);
        const QString value = field ? resultValue(field) : QString();
        if (!field || value == m_announced[i])
            continue;
        m_announced[i] = value;
        // A result in an edit box keeps its number as its text; its description has the unit.
        if (IsResultField(field))
            AnnounceResult(field);
        else
            field->setAccessibleDescription(value);
        if (!value.isEmpty())
            changed << QStringLiteral("%1 %2").arg(field->accessibleName(), value);
    }
    // Read out once, whatever has the focus.
    if (!changed.isEmpty())
        AnnounceToReaders(*this, changed.join(QStringLiteral("; ")));
}

void CalculatorForm::describeInput(const InputSpec& input)
{
    QWidget* edit = item(input.edit);
    if (!edit)
        return;
    // Its hints are read from the hint line: one in the description would outlive a unit pick.
    const auto* list = input.unitList ? item<QComboBox>(input.unitList) : nullptr;
    const QString description = describedInput(input, list ? list->currentText() : FixedUnitOf(edit));
    if (edit->accessibleDescription() != description)
        edit->setAccessibleDescription(description);
}

void CalculatorForm::applyTabOrder()
{
    // A result can be reached from the keyboard, so that its text can be read and copied.
    for (const int id : resultFields())
        if (QWidget* field = item(id))
            field->setFocusPolicy(Qt::TabFocus);
    const std::vector<QWidget*> chain = tabChain();
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void CalculatorForm::OnInitForm() {}

void CalculatorForm::OnCalculate() {}

void CalculatorForm::OnReset() {}

QWidget* CalculatorForm::createControl(const platform::ControlTemplate& control, QWidget* parent)
{
    if (control.kind != platform::ControlKind::ComboBox) {
        QWidget* widget = platform::Dialog::createControl(control, parent);
        // Marked before anything asks for its interface, which is then the result's.
        if (widget && control.kind == platform::ControlKind::Static &&
            control.style.testFlag(platform::ControlStyle::Border))
            MarkResultField(widget);
        return widget;
    }
    // The text part of a drop-down list would let "mg/dxyz" or "30" stand where a unit is shown
    // while another unit is used; a pick list shows only its entries.
    platform::ControlTemplate pickList = control;
    pickList.style |= platform::ControlStyle::DropDownList;
    QWidget* list = platform::Dialog::createControl(pickList, parent);
    if (list) {
        MarkPickList(list);
        platform::InstallPickListSearch(static_cast<QComboBox*>(list));
    }
    return list;
}

bool CalculatorForm::OnCommand(int command)
{
    if (command == cmd::Reset) {
        const bool handled = platform::Dialog::OnCommand(command);
        m_takenUnits.clear();
        m_hints.clear();
        markImplausible();
        showHints();
        updateOutOfDate();
        announceChanges();
        return handled;
    }
    if (command != cmd::Calculate)
        return platform::Dialog::OnCommand(command);
    m_working = Working();
    m_calculating = true;
    checkInputs();
    const bool handled = platform::Dialog::OnCommand(command);
    for (const int id : m_blockedResults)
        setItemText(id, QString());
    // The arithmetic above may have gone on with a value it was not given: say what was not shown.
    for (const Hint& hint : m_hints)
        if (hint.emptied)
            m_working.add(tr("Not shown: %1").arg(hint.text));
    m_blockedResults.clear();
    m_calculating = false;
    markImplausible();
    showHints();
    afterCalculate();
    carryOut();
    addHistoryRow();
    announceChanges();
    return handled;
}

std::vector<int> CalculatorForm::resultsUsing(const InputSpec& input) const
{
    if (input.required())
        return input.feeds;
    if (!input.uses.empty())
        return input.uses;
    std::vector<int> all;
    for (const ResultSpec& result : m_declaration.results)
        all.push_back(result.field);
    return all.empty() ? resultFields() : all;
}

bool CalculatorForm::isRead(const InputSpec& input) const
{
    if (const QWidget* edit = item(input.edit); edit && !edit->isEnabled())
        return false;
    const InputSpec::ReadWhile& when = input.readWhile;
    if (when.choice == 0)
        return true;
    int pick = listSelection(when.choice);
    if (const auto* box = item<QCheckBox>(when.choice))
        pick = box->isChecked() ? 1 : 0;
    return std::find(when.picks.begin(), when.picks.end(), pick) != when.picks.end();
}

void CalculatorForm::block(const InputSpec& input)
{
    for (const int result : resultsUsing(input))
        if (std::find(m_blockedResults.begin(), m_blockedResults.end(), result) == m_blockedResults.end())
            m_blockedResults.push_back(result);
}

bool CalculatorForm::takeTypedUnit(const InputSpec& input, const NumberReading& reading)
{
    // Only a list the frame fills is switched: a form's own list (a mode) may convert the box.
    const Result* record = input.unitList != 0 ? inputRecord(input) : nullptr;
    QStringList names;
    if (record)
        names = UnitNamesOf(*record);
    else if (input.unitList == 0 && input.plausible && *input.plausible->fixedUnit)
        names << QString::fromUtf16(input.plausible->fixedUnit);
    const std::optional<int> unit = TypedUnitOf(reading, names);
    if (!unit)
        return false;
    const QString typed = itemText(input.edit);
    setItemText(input.edit, reading.numberPart);
    const bool switched = record && record->selectedUnit != *unit;
    if (switched) {
        selectListEntry(input.unitList, *unit);
        if (Result* switchedTo = switchedRecord(input.unitList))
            switchedTo->selectedUnit = *unit;
        else
            pickUnit(input.unitList);
    }
    const Hint hint{input.edit, HintKind::NotANumber,
                    TypedUnitHint(input.label, typed, reading, names[*unit], switched)};
    m_hints.push_back(hint);
    std::erase_if(m_takenUnits, [&input](const TakenUnit& t) { return t.hint.item == input.edit; });
    m_takenUnits.push_back({reading.numberPart, hint});
    return true;
}

void CalculatorForm::checkInputs()
{
    m_hints.clear();
    m_blockedResults.clear();
    for (const InputSpec& input : m_declaration.inputs) {
        // A box switched off, or one the mode chosen does not use, is not read.
        if (!isRead(input))
            continue;
        QString text = itemText(input.edit);
        // A unit taken from this box before: its note stays while the box holds that number.
        if (const auto taken =
                std::find_if(m_takenUnits.begin(), m_takenUnits.end(),
                             [&input](const TakenUnit& t) { return t.hint.item == input.edit; });
            taken != m_takenUnits.end()) {
            if (taken->number == text)
                m_hints.push_back(taken->hint);
            else
                m_takenUnits.erase(taken);
        }
        if (const NumberReading reading = ReadNumberText(text);
            reading.shape == TextShape::NotANumber && takeTypedUnit(input, reading))
            text = itemText(input.edit);
        const Result* record = input.unitList != 0 ? inputRecord(input) : nullptr;
        if (const std::optional<InputTextHint> hint = TextHintOf(
                input.label, text, input.required(), record ? shownUnitNamesOf(*record) : QStringList())) {
            if (hint->refuses) {
                refuse(input, hint->kind, hint->text);
                continue;
            }
            m_hints.push_back({input.edit, hint->kind, hint->text});
        }
        checkPlausible(input);
    }
    checkPairs();
}

void CalculatorForm::refuse(const InputSpec& input, HintKind kind, const QString& text, int other)
{
    block(input);
    m_hints.push_back({input.edit, kind, text, other, true});
}

void CalculatorForm::addHint(int item, HintKind kind, const QString& text)
{
    // A form says a choice is missing when it has left its results empty.
    m_hints.push_back({item, kind, text, 0, kind == HintKind::Missing});
}

void CalculatorForm::showHints()
{
    QStringList lines;
    for (const Hint& hint : m_hints)
        lines << hint.text;
    const QString text = lines.join(QLatin1Char('\n'));
    if (text == m_hintLine->toolTip())
        return;
    // More hints than the line holds: the missing inputs are named together, the others follow.
    QString shown = text;
    if (lines.size() > kHintLines) {
        QStringList missing;
        QStringList others;
        for (const Hint& hint : m_hints) {
            const auto input = std::find_if(m_declaration.inputs.begin(), m_declaration.inputs.end(),
                                            [&hint](const InputSpec& in) { return in.edit == hint.item; });
            if (hint.kind == HintKind::Missing && input != m_declaration.inputs.end())
                missing << input->label;
            else
                others << hint.text;
        }
        if (!missing.isEmpty())
            others.prepend(tr("Missing: %1.").arg(missing.join(QStringLiteral(", "))));
        shown = others.join(QLatin1Char('\n'));
    }
    m_hintLine->setText(DisplayNumbers(shown));
    m_hintLine->setToolTip(DisplayNumbers(text));
    AnnounceHints(m_hintLine);
}

QString CalculatorForm::hintKindName(HintKind kind)
{
    return InputHintKindName(kind);
}

void CalculatorForm::fillUnitList(const UnitList& list)
{
    auto* combo = item<QComboBox>(list.listId);
    if (!combo)
        return;
    for (const QString& name : list.record->unitNames)
        if (!name.isEmpty())
            addShownEntry(*combo, name);
    // The saved unit is the entry shown.
    const int unit = list.record->selectedUnit;
    combo->setCurrentIndex(unit >= 0 && unit < combo->count() ? unit : -1);
}

void CalculatorForm::onUnitPicked(const UnitList& list)
{
    auto* combo = item<QComboBox>(list.listId);
    if (!combo || combo->currentIndex() < 0)
        return;
    list.record->selectedUnit = combo->currentIndex();
    // A result shown in another unit than its list names would be a wrong number: re-express it.
    if (list.result != 0 && !itemText(list.result).isEmpty())
        sendCommand(cmd::Calculate);
    announceChanges();
}

void CalculatorForm::pickUnit(int listId)
{
    for (const UnitList& list : m_declaration.unitLists)
        if (list.listId == listId)
            onUnitPicked(list);
}

Result* CalculatorForm::switchedRecord(const SwitchedUnitList& list) const
{
    if (list.records.empty())
        return nullptr;
    const int choice = listSelection(list.choiceList);
    return choice >= 0 && choice < int(list.records.size()) ? list.records[std::size_t(choice)]
                                                            : list.records.back();
}

Result* CalculatorForm::switchedRecord(int listId) const
{
    for (const SwitchedUnitList& list : m_declaration.switchedUnitLists)
        if (list.listId == listId)
            return switchedRecord(list);
    return nullptr;
}

void CalculatorForm::fillSwitchedList(const SwitchedUnitList& list)
{
    auto* combo = item<QComboBox>(list.listId);
    Result* record = switchedRecord(list);
    if (!combo || !record)
        return;
    keepUnitOfTypedNumber(
        list, combo->currentData().isValid() ? combo->currentData().toString() : combo->currentText(),
        *record);
    // The records have different units (urea has one that urea nitrogen lacks) and the field is
    // read in the chosen record's unit, so the list always offers and shows that record's units.
    combo->clear();
    for (const QString& name : record->unitNames)
        if (!name.isEmpty())
            addShownEntry(*combo, name);
    const int unit = record->selectedUnit;
    combo->setCurrentIndex(unit >= 0 && unit < combo->count() ? unit : -1);
}

void CalculatorForm::keepUnitOfTypedNumber(const SwitchedUnitList& list, const QString& shownUnit,
                                           Result& record)
{
    // Switching what a typed number is (BUN or urea) never silently changes the unit it was typed
    // in: the new record takes the unit of the same name, and a number whose unit the new record
    // lacks is removed rather than read in another unit.
    if (shownUnit.isEmpty())
        return;
    for (const InputSpec& input : m_declaration.inputs) {
        if (input.unitList != list.listId || itemText(input.edit).trimmed().isEmpty())
            continue;
        const auto same = std::find(record.unitNames.begin(), record.unitNames.end(), shownUnit);
        if (same != record.unitNames.end() && same - record.unitNames.begin() < record.unitCount())
            record.selectedUnit = int(same - record.unitNames.begin());
        else
            setItemText(input.edit, QString());
    }
}

void CalculatorForm::switchUnitList(int listId)
{
    for (const SwitchedUnitList& list : m_declaration.switchedUnitLists)
        if (list.listId == listId)
            fillSwitchedList(list);
}

void CalculatorForm::onSwitchedUnitPicked(const SwitchedUnitList& list)
{
    Result* record = switchedRecord(list);
    const int picked = listSelection(list.listId);
    if (!record || picked < 0 || picked >= record->unitCount())
        return;
    record->selectedUnit = picked;
}

QString CalculatorForm::fieldText(int id) const
{
    return itemText(id).left(kFieldReadLength);
}

void CalculatorForm::showResult(int id, const ShownResult& result)
{
    const std::optional<QString>& text = result.text;
    // No previous result ever stays beside new inputs: nothing empties the field.
    const bool blocked =
        std::find(m_blockedResults.begin(), m_blockedResults.end(), id) != m_blockedResults.end();
    setItemText(id, text && !blocked ? DisplayNumbers(display::resultText(*text)) : QString());
}

void CalculatorForm::clearFields(std::initializer_list<int> ids)
{
    for (const int id : ids)
        setItemText(id, QString());
}

int CalculatorForm::listSelection(int id) const
{
    const auto* combo = item<QComboBox>(id);
    return combo ? combo->currentIndex() : -1;
}

void CalculatorForm::addListEntries(int id, const QStringList& entries)
{
    if (auto* combo = item<QComboBox>(id))
        for (const QString& entry : entries)
            addShownEntry(*combo, entry);
}

void CalculatorForm::selectListEntry(int id, int index)
{
    if (auto* combo = item<QComboBox>(id))
        combo->setCurrentIndex(index);
}

void CalculatorForm::CreateMenuBar(int menuId)
{
    const platform::MenuTemplate* menu = FindMenuTemplate(menuId);
    if (!menu)
        return;
    auto* bar = new platform::CommandBar;
    bar->loadMenu(*menu);
    setCommandBar(bar);
    // The menu shows each key beside its command; the form holds the actions as well, so that the
    // keys work while the menu is closed.
    for (const CommandKey& key : CommandKeys()) {
        if (QAction* action = bar->commandAction(key.command)) {
            action->setShortcut(key.key);
            action->setShortcutContext(Qt::WindowShortcut);
            addAction(action);
        }
    }
}

void CalculatorForm::OnSize(int cx, int cy)
{
    LayoutNumberPad(cx, cy, m_declaration.numberPad);
}

int CalculatorForm::lineSpacingOf(const QFont& font)
{
    static QHash<QString, int> measured; // by font key
    const QString key = font.key();
    auto found = measured.constFind(key);
    if (found == measured.constEnd())
        found = measured.insert(key, QFontMetrics(font).lineSpacing());
    return *found;
}

void CalculatorForm::OnPaint(QPainter& painter)
{
    m_canvas.paint(painter, *this, backgroundImage, paintArea());
}

void CalculatorForm::PaintForm(QPainter& painter, const BackgroundImage& image)
{
    ::PaintForm(painter, *this, image);
}

void CalculatorForm::LayoutNumberPad(int cx, int cy, int padId)
{
    ::LayoutNumberPad(*this, cx, cy, padId);
}

void CalculatorForm::colourHintStrip()
{
    // The high-contrast look keeps its own colours.
    if (platform::IsHighContrast())
        return;
    const QColor surface = BackgroundEdgeColour(backgroundImage);
    QPalette palette = m_hintLine->palette();
    palette.setColor(QPalette::Window, surface);
    palette.setColor(QPalette::WindowText, surface.lightnessF() > 0.5 ? Qt::black : Qt::white);
    m_hintLine->setPalette(palette);
    m_hintLine->setAutoFillBackground(true);
}

void CalculatorForm::OnExit()
{
    PostCloseRequest();
}

void CalculatorForm::OnInterpretation()
{
    if (viewer())
        viewer()(QString(interpretationPath), windowTitle(), this);
}

CalculatorForm::WidgetState CalculatorForm::stateOf(QWidget* widget)
{
    WidgetState state;
    state.widget = widget;
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        state.text = edit->text();
    else if (const auto* label = qobject_cast<const QLabel*>(widget))
        state.text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        state.text = button->text();
        state.checked = button->isChecked();
    } else if (const auto* picker = qobject_cast<const QDateTimeEdit*>(widget))
        state.when = picker->dateTime();
    state.toolTip = widget->toolTip();
    state.styleSheet = widget->styleSheet();
    state.accessibleName = widget->accessibleName();
    state.accessibleDescription = widget->accessibleDescription();
    state.enabled = widget->isEnabled();
    state.hidden = widget->isHidden();
    return state;
}

void CalculatorForm::putBack(const WidgetState& state)
{
    QWidget* widget = state.widget;
    // As the opening left it, not as a user's change: no handler runs.
    const QSignalBlocker quiet(widget);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(state.text); // also the cursor, the selection and the undo history
    else if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text() != state.text)
            label->setText(state.text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text() != state.text)
            button->setText(state.text);
        button->setChecked(state.checked);
    } else if (auto* picker = qobject_cast<QDateTimeEdit*>(widget))
        picker->setDateTime(state.when);
    if (widget->toolTip() != state.toolTip)
        widget->setToolTip(state.toolTip);
    if (widget->styleSheet() != state.styleSheet)
        widget->setStyleSheet(state.styleSheet);
    if (widget->accessibleName() != state.accessibleName)
        widget->setAccessibleName(state.accessibleName);
    if (widget->accessibleDescription() != state.accessibleDescription)
        widget->setAccessibleDescription(state.accessibleDescription);
    if (widget->isEnabled() != state.enabled)
        widget->setEnabled(state.enabled);
    if (widget->isHidden() != state.hidden)
        widget->setHidden(state.hidden);
}

void CalculatorForm::keepOpening(const SavedChoices& saved)
{
    m_opening.reset();
    // A value carried in from the patient is no part of the form's own opening, nor is what it
    // announced.
    if (!restorable() || !m_carried.empty() || m_calculated || HasAnnounced(*this))
        return;
    Opening opening;
    opening.saved = saved;
    for (QWidget* widget : findChildren<QWidget*>())
        opening.widgets.push_back(stateOf(widget));
    opening.hints = m_hints;
    opening.working = m_working;
    opening.focus = focusWidget();
    for (const UnitList& list : m_declaration.unitLists)
        opening.units.emplace_back(list.record, list.record->selectedUnit);
    for (const SwitchedUnitList& list : m_declaration.switchedUnitLists)
        for (Result* record : list.records)
            opening.units.emplace_back(record, record->selectedUnit);
    m_opening = std::move(opening);
}

bool CalculatorForm::restoreOpening(const SavedChoices& saved)
{
    if (!m_opening || m_opening->saved != saved)
        return false;
    // The same widgets as at the opening, or the form is not the one kept (a menu made since).
    ForgetAnnouncements(*this);
    const QList<QWidget*> widgets = findChildren<QWidget*>();
    if (std::size_t(widgets.size()) != m_opening->widgets.size())
        return false;
    for (qsizetype k = 0; k < widgets.size(); ++k)
        if (widgets[k] != m_opening->widgets[std::size_t(k)].widget)
            return false;

    // The frame's state of the last case.
    m_calculated = false;
    m_calculatedState.clear();
    m_calculatedInputs.clear();
    m_calculatedTime = QDateTime();
    m_takenUnits.clear();
    m_blockedResults.clear();
    m_carried.clear();
    m_choicesAtOpen.clear();
    m_historySource = NextHistorySource();
    for (const CategoryRow& row : m_categoryLines)
        row.line->setCategory(std::nullopt, QString());
    updateOutOfDate(); // undims the results

    // Nothing is announced while the form is put back: the opening announced nothing.
    m_reopening = true;
    for (const WidgetState& state : m_opening->widgets)
        putBack(state);
    // The lists and boxes as constructed, then the opening's steps again: the members behind the
    // saved slots, the unit lists, the form's own set-up, which sets the form's other members.
    for (QComboBox* list : findChildren<QComboBox*>()) {
        const QSignalBlocker quiet(list);
        list->clear();
    }
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        const QSignalBlocker quiet(edit);
        edit->clear();
    }
    for (const auto& [record, unit] : m_opening->units)
        record->selectedUnit = unit;
    HandInSavedChoices(saved);
    for (const UnitList& list : m_declaration.unitLists)
        fillUnitList(list);
    OnInitForm();
    for (const SwitchedUnitList& list : m_declaration.switchedUnitLists)
        fillSwitchedList(list);
    for (const WidgetState& state : m_opening->widgets)
        putBack(state);
    m_hints = m_opening->hints;
    m_working = m_opening->working;
    m_reopening = false;
    ForgetAnnouncements(*this);
    carryIn();
    m_announced.assign(resultFields().size(), QString());
    announceChanges();
    if (m_opening->focus)
        m_opening->focus->setFocus(Qt::OtherFocusReason);
    return true;
}
