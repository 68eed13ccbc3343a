// forms/: the calculator dialog frame and the number pad. Everything the calculator forms share
// lives here: what the opener hands in and reads back, the menu bar, unit lists, the number pad's
// binding and placement, painting of the background and the labels, Exit and Interpretation...
//
// How a calculator form is written
// --------------------------------
// A form derives from CalculatorForm and says, as data, what differs between forms; the frame does
// the rest. The worked example is the body mass index form (calculators/BMIDlg.*):
//
//     class BMIDlg : public CalculatorForm {
//     public:
//         explicit BMIDlg(QWidget* parent = nullptr);
//         const platform::RuntimeClass* GetRuntimeClass() const override;
//         static const platform::RuntimeClass classBMIDlg;
//
//         WeightResult weight; // the records behind the unit lists
//         HeightResult height;
//
//     private:
//         void OnCalculate() override;                       // the frame routes Calculate and Reset
//         void OnReset() override;
//     };
//
//     namespace ctl = idc::BMIDlg; // the template's control ids, resources/BodySizeIds.h
//
//     BMIDlg::BMIDlg(QWidget* parent)
//         : CalculatorForm(102, parent)                     // dialog template 102
//     {
//         declare({
//             .numberPad = ctl::NumberPad,                  // the pad's control
//             .padTargets = {ctl::Weight, ctl::Height},     // boxes that bind the pad on focus
//             .unitLists = {{ctl::WeightUnits, weight}, {ctl::HeightUnits, height}}, // fill order
//             .savedSlots = {weight, height},               // slot 0, slot 1: the member behind each
//             .inputs = {                                   // every edit box, in screen order
//                 {.edit = 1010, .unitList = 1011, .label = "Weight", .feeds = {1110}},
//                 {.edit = 1012, .unitList = 1013, .label = "Height", .feeds = {1110}},
//             },
//         });
//     }
//
//     void BMIDlg::OnCalculate()
//     {
//         // Read texts, call the pure computation, show what it returns (nothing empties the field).
//         showResult(ctl::Result, BodyMassIndex(fieldText(ctl::Weight), weight.selectedUnit,
//                                               fieldText(ctl::Height), height.selectedUnit));
//     }
//
//     void BMIDlg::OnReset() { clearFields({ctl::Weight, ctl::Height}); }
//
// Rules of the pattern:
// - Control ids are named once, in the dialog's enum in resources/<Group>Ids.h, and used by the
//   template table, the form and the tests alike; a bare number is a mistake waiting to happen.
// - Records are plain members; a unit list names its record, a saved slot names its member: a record
//   (its selectedUnit, valid for the record's units), any int32 selection with its number of choices,
//   `{equationIndex, 3}`, or a yes/no flag, `SavedSlot::flag(bunChosen)` (non-zero reads as 1).
//   Slots are numbered in declaration order.
// - A unit list of a result names the result field as well, `{1094, correctedCalcium, 1117}`: picking
//   a unit while a result shows runs Calculate at once, so the number always matches its unit.
// - Every list of a form is a pick list: it shows one of its entries, never typed text. The keys pick
//   entries (arrows, first letter, Alt+Down or F4 opens the list) through the same handler as a tap.
// - `inputs` names every edit box in screen order with its unit list, its label in plain words and
//   the results it feeds. An input that feeds results is required: when its text reads as 0 (empty,
//   not a number, or 0) Calculate empties those results and the hint line names the input. An input
//   with no `feeds` is optional (empty counts as 0); its `uses` names the results it enters. Text that
//   is not a plain number ("12abc", "1.2.3") empties the results that use the box, and a value no
//   patient has (`plausible`'s hard limits, or a check between two inputs) does the same; the hint
//   line says why. A unit of the box typed after the number ("5 kg") is taken. The frame does all of
//   this around the form's own Calculate; the form just computes and shows.
// - Every input, choice and result has a `label`; screen readers and quorvane-cli name the
//   control by it ("Plasma creatinine", `plasma-creatinine=1.2`), never by the text painted near
//   it. `.name` keeps an older script name where the label's words differ (`gender` for "Sex"); a
//   box without a unit list names the unit painted beside it in `.unit`.
// - A box's patient kind (what is carried in from other forms) is its plausible range's unless the
//   input names `.patientKind`; a sex list is carried when its `choices` row names
//   `PatientKind::Sex`.
// - The computation is a free function in formulas/ (a source pair named like the form's, QtCore
//   only), taking texts and indices and returning the text or nothing; it never sees a widget.
// - Other lists (an equation or gender list) are filled in OnInitForm(), which runs after the frame
//   has filled the unit lists; their handlers go in the message map with platform::onNotify.
// - Picking a unit of an input only stores its index; nothing is recomputed until Calculate.
// - Give the form its row in catalogue/Calculators.h and register it beside its run-time class:
//   `const FormRegistration registration(BMIDlg::classBMIDlg, &makeForm<BMIDlg>);`.
// - Handlers use the helpers below: fieldText (the 19 characters the device reads), showResult,
//   clearFields, listSelection, addListEntries, selectListEntry; item<T>(id) for anything else.
//   Results go through showResult (a result whose required input is missing stays empty); a
//   result that cannot be computed for another reason shows "N/A".
//
// Opening a form (the calculator list and quorvane-cli, through calculators/FormRegistry.h):
//
//     std::unique_ptr<CalculatorForm> form = CreateCalculatorForm(entry.id, parent);
//     PrepareCalculatorForm(*form, {entry.savedChoices, numberPadEnabled, entry.backgroundId,
//                                   backgroundSkinPath, pagePath});
//     form->DoModal();                               // the result is not looked at
//     form->CopyBackSavedChoices(entry.savedChoices); // however the form was closed
//
// Tests drive the modal run with platform::ScopedModalRunner and platform::runSteps, or call
// create() and use the form without running it.
#pragma once

#include "forms/CNumberPad.h"
#include "forms/FormPainting.h"
#include "formulas/Category.h"
#include "formulas/CopyRecord.h"
#include "formulas/FormulaResult.h"
#include "formulas/History.h"
#include "formulas/InputHints.h"
#include "formulas/Patient.h"
#include "formulas/Plausibility.h"
#include "formulas/ResultRecord.h"
#include "formulas/Working.h"
#include "platform/ui/Dialog.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "resources/Resources.h"

#include <QDateTime>
#include <QKeySequence>
#include <QPointer>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

class FocusFrame;
class QLabel;
class CategoryLine;

class CalculatorForm : public platform::Dialog {
    Q_OBJECT
public:
    static constexpr int kSavedChoiceCount = 10;

    // One edit box of the form (declared in screen order).
    struct InputSpec {
        int edit = 0;             // the edit box
        int unitList = 0;         // the list of its unit; 0 when the unit is fixed
        QString label{};          // plain words: "Weight", "Plasma creatinine"
        std::vector<int> feeds{}; // results that cannot be computed without it; empty: optional
        // What a patient can have, in the base unit of the record behind `unitList` (or in the
        // range's fixed unit); null: not checked.
        const PlausibleRange* plausible = nullptr;
        // An optional input: the results it enters when given (emptied when its text is refused);
        // empty: every result.
        std::vector<int> uses{};
        // Which of the patient's values the box holds, carried from form to form; by default the
        // kind of its plausible range. PatientKind::None for a box that is no value of the patient
        // (a target haematocrit).
        PatientKind patientKind = PatientKind::ByRange;
        // A box without a record: the number it shows per unit of its kind's base unit (a MAP in
        // mmHg of a kind held in kPa: 7.501). A box whose list of units has no record carries only
        // while that list shows its first unit.
        double baseFactor = 1.0;
        // The unit written beside a box without a unit list ("Years"); empty: its plausible
        // range's unit, if any.
        QString unit{};
        // What quorvane-cli calls it (`age=60`) where that is not the words of `label`: scripts and
        // batch files keep the names they were written with. Its label's words are taken too.
        QString name{};
        // A box that one mode alone uses (an ideal weight while the actual weight is chosen): read
        // only while `choice` (a list, or a check box with 1 for ticked) shows one of `picks`;
        // otherwise it is neither checked, named, recorded nor carried, whatever it holds.
        struct ReadWhile {
            int choice = 0; // 0: always read
            std::vector<int> picks{};
        };
        ReadWhile readWhile{};
        bool required() const { return !feeds.empty(); }
        PatientKind kind() const
        {
            return patientKind == PatientKind::ByRange ? KindOfRange(plausible) : patientKind;
        }
    };

    // One result field and what the frame shows about it besides its number.
    struct ResultSpec {
        int field = 0;
        QString label{};  // "BMI", for the copy record and the category line's accessible name
        QString unit{};   // the fixed unit shown beside it, or
        int unitList = 0; // the list that names its unit
        // The accepted interpretation of the number as shown; none for a result without one.
        std::function<std::optional<Category>(double shown)> category{};
        // For a result with a unit list: the entry of the category's own unit. The category is then
        // given the number as that unit shows it, whatever unit the list shows, so that it never
        // depends on the unit picked. -1: the number as shown.
        int categoryUnit = -1;
        // Which of the patient's values the result is, handed to the next form (a MAP, a GCS).
        PatientKind patientKind = PatientKind::None;
        // quorvane-cli's name for it, as for an input; its unit list is "<name>-unit".
        QString name{};
    };
    const std::vector<ResultSpec>& results() const { return m_declaration.results; }

    // A list, check box or date picker that is no unit list (a sex, a race, an equation, a date):
    // the copy record names what it shows, as every input decides the result.
    struct ChoiceSpec {
        int control = 0;
        QString label{}; // "Sex", "Black race"
        // A pick list that holds one of the patient's values (the sex), carried by its entry's text;
        // or a check box ticked by a carried value below `tickedBelow` (a GCS under 15).
        PatientKind patientKind = PatientKind::None;
        double tickedBelow = 0.0;
        // A list that opens unpicked, as no entry is a safe default (a region, an infusate).
        bool opensUnpicked = false;
        // quorvane-cli's name for it, as for an input (`gender=female` for the list labelled "Sex").
        QString name{};
    };
    const std::vector<ChoiceSpec>& choices() const { return m_declaration.choices; }
    // The calculator's name for the copy record and the Working... window: the template's caption,
    // or the window's title where the caption is blank or the resource editor's "Dialog"; empty
    // when neither names it.
    QString calculatorCaption() const;

    // The category line of each result that shows one: result field id -> category.
    std::vector<std::pair<int, Category>> shownCategories() const;
    // The working of the last Calculate.
    const Working& lastWorking() const { return m_working; }
    // True once an input or a unit changed after the shown results were calculated.
    bool resultsOutOfDate() const { return m_outOfDate; }
    // The plain-text record Copy Result puts on the clipboard.
    QString copyRecordText() const;
    // The same as a record other systems read (an export, a print), with the working.
    ResultRecord resultRecord() const;
    // The calculator table's row of this form, -1 for a form that has none.
    int catalogueId() const;
    const std::vector<InputSpec>& inputs() const { return m_declaration.inputs; }

    // What the hint line says about one input after Calculate (formulas/InputHints.h).
    using HintKind = InputHintKind;
    struct Hint {
        int item; // the edit box, or the list or result field the hint is about
        HintKind kind;
        QString text;
        int other = 0;        // a second box the hint is about (a check between two inputs)
        bool emptied = false; // the results that use the box are empty because of it
    };
    const std::vector<Hint>& hints() const { return m_hints; }
    // "missing", "not-a-number", "implausible", "impossible", "not-applicable": the names quorvane-cli
    // prints.
    static QString hintKindName(HintKind kind);
    // The frame's line under the controls that shows the hints (objectName "hintLine"); screen
    // readers are told when it changes.
    QLabel* hintLine() const { return m_hintLine; }
    using SavedChoices = std::array<std::int32_t, kSavedChoiceCount>;

    // Set by the opener before the form runs.
    BackgroundImage backgroundImage;
    QString interpretationPath;
    bool numberPadEnabled = true;

    void LoadBackground(int bitmapId, const QString& skinPath);

    // The opener's side of the saved choices. Handing in sets the member behind each used slot; a
    // value outside the member's range (a corrupt or foreign data file) becomes 0.
    int savedSlotCount() const { return int(m_declaration.savedSlots.size()); }
    void HandInSavedChoices(const SavedChoices& saved);
    void CopyBackSavedChoices(SavedChoices& saved) const;

    // For a driver that runs case after case on one form (quorvane-cli batch): the form as it
    // opened with `saved` is kept, and restoreOpening puts it back in that state, member by member
    // and widget by widget, for the next case. False when it cannot: the form read something
    // outside it when it opened (the clock, a carried value), or other choices are handed in; the
    // driver then opens a new form.
    void keepOpening(const SavedChoices& saved);
    bool restoreOpening(const SavedChoices& saved);
    // Whether restoreOpening can put the form back: a form whose opening reads the clock, or that
    // keeps a choice of its own in a member its set-up does not set again, says no.
    virtual bool restorable() const { return true; }
    // Whether keepOpening kept the form as it opened (not when it calculated, announced or carried
    // in a value as it opened).
    bool keptOpening() const { return m_opening.has_value(); }

    CNumberPad* numberPad() const { return m_numberPad; }
    // The background and labels as last painted.
    const FormCanvas& canvas() const { return m_canvas; }
    // What the form declared, for checks of its ids against its template.
    const auto& declaration() const { return m_declaration; }
    int numberPadId() const { return m_declaration.numberPad; }

    // What Interpretation... runs with the page path and the calculator's name; the application
    // installs the page viewer.
    // `owner` is the window the page is about: the viewer blocks it alone, so other forms stay usable.
    using InterpretationViewer =
        std::function<void(const QString& pagePath, const QString& name, QWidget* owner)>;
    static InterpretationViewer setInterpretationViewer(InterpretationViewer viewer);

    const platform::MessageMap* GetMessageMap() const override;

    // The keys of the form's commands, shown beside them in the Options menu. Enter (and keypad
    // Enter) is Calculate when no control (an open list) takes it first.
    struct CommandKey {
        int command;
        QKeySequence key;
    };
    static const std::vector<CommandKey>& CommandKeys();

    // The Tab order, derived from the declaration: each input's box then its unit list, the other
    // controls where they stand among them, then the results (each with its unit list), then the
    // soft keys.
    std::vector<QWidget*> tabChain() const;
    // The result fields: the bordered statics, and the edit boxes that are no declared input.
    std::vector<int> resultFields() const;
    FocusFrame* focusFrame() const { return m_focusFrame; }
    // What a screen reader hears as a result's value: its text, unit and (unless not wanted) its
    // category; empty while it is empty.
    QString resultValue(const QWidget* field, bool withCategory = true) const;
    // The unit a result is shown in: its unit list's entry, or the fixed unit written beside it.
    QString resultUnit(int id) const;
    // "from Body Mass Index, 10:42" while box or list `id` holds a value carried in from another
    // form; empty once it is the form's own.
    QString carriedFrom(int id) const;

protected:
    struct UnitList {
        // `resultField`: the result shown in this list's unit; 0 for a list of an input.
        UnitList(int id, Result& r, int resultField = 0)
            : listId(id)
            , record(&r)
            , result(resultField)
        {
        }
        int listId;
        Result* record;
        int result;
    };

    struct SavedSlot {
        // The record's selected unit, one of its units.
        SavedSlot(Result& r)
            : member(&r.selectedUnit)
            , record(&r)
        {
        }
        // Any other selection, 0 to choices - 1.
        SavedSlot(std::int32_t& m, int choiceCount)
            : member(&m)
            , choices(choiceCount)
        {
        }
        // A yes/no choice: any non-zero value handed in is yes (1).
        static SavedSlot flag(std::int32_t& m)
        {
            SavedSlot slot(m, 2);
            slot.isFlag = true;
            return slot;
        }
        // A unit slot added to the catalogue after its files were written, where 0 means "never
        // saved" and opens in `unit`; unit 0 itself is then written as the unit count (2 for two).
        static SavedSlot unsavedOpensIn(Result& r, int unit)
        {
            SavedSlot slot(r);
            slot.zeroOpensIn = unit;
            return slot;
        }
        int count() const { return record ? record->unitCount() : choices; }

        std::int32_t* member;
        const Result* record = nullptr;
        int choices = 0;
        bool isFlag = false;
        int zeroOpensIn = -1;
    };

    // A unit list whose record follows the pick of another list (the "BUN"/"Urea" switch): while
    // entry k of `choiceList` is picked, records[k] is behind `listId`; with no pick or another
    // entry, the last record. The frame fills it after OnInitForm() and again on every choice.
    struct SwitchedUnitList {
        int listId = 0;
        int choiceList = 0;
        std::vector<Result*> records{};
    };

    struct Declaration {
        // Every member has a default, so a form names only what it has.
        int numberPad = 0;
        std::vector<int> padTargets{};       // edit boxes (or date pickers) that bind the pad on focus
        std::vector<UnitList> unitLists{};   // in fill order
        std::vector<SavedSlot> savedSlots{}; // slot 0 first
        std::vector<InputSpec> inputs{};     // every edit box, in screen order
        std::vector<SwitchedUnitList> switchedUnitLists{};
        std::vector<ResultSpec> results{}; // every result field
        std::vector<ChoiceSpec> choices{}; // in screen order
    };

    CalculatorForm(int templateId, QWidget* parent);
    // A form laid out from data rather than from a template of resources/ (a score form).
    CalculatorForm(const platform::DialogTemplate& dialogTemplate, QWidget* parent);
    // Called once from the form's constructor.
    void declare(Declaration declaration);

    // Form-specific set-up, after the frame has filled the unit lists.
    virtual void OnInitForm();
    // Calculate and Reset, which the frame routes to every form: read the texts, call the pure
    // computation and show what it returns; empty the boxes. A form declares a message map only for
    // handlers of its own (a list that switches units, a check box).
    virtual void OnCalculate();
    virtual void OnReset();
    // What the copy record lists after the typed inputs: a form's choices that are no edit box, the
    // declared `choices` by default (a score lists its items).
    virtual std::vector<CopyRecord::Value> choiceValues() const;

    // A form that calculates at every change (a score) keeps one history row while its row is the
    // newest, instead of one row per change.
    void setHistoryUpdatesRow(bool updates) { m_historyUpdatesRow = updates; }
    // Prints the record of the last Calculate (Options, Print...) through the program's printer.
    void OnPrintResult();

public:
    // What prints records: the program sets its print dialog; unset (quorvane-cli), nothing prints.
    using RecordPrinter = std::function<void(QWidget* parent, const std::vector<ResultRecord>& records)>;
    static RecordPrinter& recordPrinter();

protected:
    // Where Calculate writes the working: the form passes it to its pure computation.
    Working* working() { return &m_working; }
    // The record an input is read into, for its plausible range in the unit shown; the frame finds
    // the record of a declared unit list. A form whose list follows another choice says which.
    virtual const Result* inputRecord(const InputSpec& input) const;

    // For Calculate and Reset.
    QString fieldText(int id) const; // what the device reads of a field: its first 19 characters
    void setFieldText(int id, const QString& text) { setItemText(id, text); }
    // Shows a computed text: a formula's only result, one of its results, or a text. Nothing empties the
    // field, and so does a result whose required input is missing, whatever the text.
    void showResult(int id, const FormulaResult& single) { showResult(id, single.only()); }
    void showResult(int id, const ShownResult& result);
    void clearFields(std::initializer_list<int> ids);
    // Index of the selected entry of a combo box, -1 when none is.
    int listSelection(int id) const;
    // The frame (or the form inside Calculate) is writing into the boxes: a change is not the user's.
    bool calculating() const { return m_calculating; }
    void addListEntries(int id, const QStringList& entries);
    void selectListEntry(int id, int index);
    // The frame's unit-pick step for declared unit list `listId`, for a form whose own handler of
    // that list replaces the frame's.
    void pickUnit(int listId);
    // The record now behind switched unit list `listId`, or null when none is declared.
    Result* switchedRecord(int listId) const;
    // Fills switched unit list `listId` again from the record now behind it, for a form whose own
    // handler of the choice list replaces the frame's.
    void switchUnitList(int listId);
    // A hint of the form's own during Calculate (a choice not made, inputs that contradict each
    // other); shown with the frame's, cleared by the next Calculate or Reset.
    void addHint(int item, HintKind kind, const QString& text);

    bool OnInitDialog() override;
    // Calculate is wrapped in the input checks; Reset clears the hints.
    bool OnCommand(int command) override;
    // Checks an input's plausibility when it loses the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Every list of a form is a pick list.
    QWidget* createControl(const platform::ControlTemplate& control, QWidget* parent) override;
    void OnSize(int cx, int cy) override;
    void OnPaint(QPainter& painter) override;

    void CreateMenuBar(int menuId);
    void PaintForm(QPainter& painter, const BackgroundImage& image);
    void LayoutNumberPad(int cx, int cy, int padId);

    void OnExit();
    void OnInterpretation();
    void OnWorking();
    void OnCopyResult();
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A font's line height, measured once per font: each measuring of a new font object resolves the
    // dialog font's list of families again, and every form measures its hint and category lines.
    static int lineSpacingOf(const QFont& font);
    // The hint strip continues the form's surface: the colour along the background's lower edge,
    // never a grey band of its own between the pad and the soft keys.
    void colourHintStrip();
    void applyTabOrder();
    // Accessible names and descriptions from the declaration; told again when values change.
    void nameControls();
    void announceChanges();
    // An input's description: the unit it is read in.
    void describeInput(const InputSpec& input);
    void fillUnitList(const UnitList& list);
    void onUnitPicked(const UnitList& list);
    Result* switchedRecord(const SwitchedUnitList& list) const;
    void fillSwitchedList(const SwitchedUnitList& list);
    void keepUnitOfTypedNumber(const SwitchedUnitList& list, const QString& shownUnit, Result& record);
    void onSwitchedUnitPicked(const SwitchedUnitList& list);
    // Reads every declared input: the hints, and the results that must stay empty.
    void checkInputs();
    // A number typed with one of the box's own units after it ("1.1 mg/dL"): the box keeps the
    // number and its list shows the unit. False when the text names no unit of the box.
    bool takeTypedUnit(const InputSpec& input, const NumberReading& reading);
    // The results that use an input: those it feeds, or for an optional input every result.
    std::vector<int> resultsUsing(const InputSpec& input) const;
    // Whether Calculate reads the box now: it is enabled, and its choice shows a pick that uses it.
    bool isRead(const InputSpec& input) const;
    void block(const InputSpec& input);
    // Empties the results that use an input, with the hint that says why.
    void refuse(const InputSpec& input, HintKind kind, const QString& text, int other = 0);
    // A box or a list changed: the hints about it go.
    void inputChanged(int id);
    void showHints();

    // What a result means (CalculatorFormMeaning.cpp).
    void setUpMeaning();
    // The box's units as the plausibility check sees them, and the one shown.
    std::vector<UnitOption> unitOptions(const InputSpec& input, int* shown) const;
    // The range check of one input: adds its hint; an impossible value empties what uses it.
    void checkPlausible(const InputSpec& input);
    // The checks between two inputs (CrossChecks()).
    void checkPairs();
    // The category line of a result while a soft hint applies to an input it uses.
    bool doubtful(int resultField) const;
    void markImplausible();
    void afterCalculate();
    // The shown text of a result as its category's own unit would show it.
    QString textInCategoryUnit(const ResultSpec& result);
    void updateOutOfDate();
    QString inputState() const;
    QString unitText(const InputSpec& input) const;
    // Every input and choice as shown now, for the copy record.
    std::vector<CopyRecord::Value> inputValues() const;

    // The patient's values (FormPatient.cpp): empty boxes filled on opening, used values kept.
    QString calculatorName() const;
    void carryIn();
    void carryOut();
    // A history row for a Calculate that showed a result.
    void addHistoryRow();
    void dropCarried(int id);
    // An input's accessible description with the carried note after it; the carried mark's style
    // sheet, empty for a box that holds its own value.
    QString describedInput(const InputSpec& input, const QString& description) const;
    QString carriedStyle(int id) const;

    // What restoreOpening puts back: every widget of the window as the form opened, and the
    // frame's own state then.
    struct WidgetState {
        QPointer<QWidget> widget;
        QString text;
        QString toolTip;
        QString styleSheet;
        QString accessibleName;
        QString accessibleDescription;
        QDateTime when;
        bool enabled = true;
        bool hidden = false;
        bool checked = false;
    };
    struct Opening {
        SavedChoices saved{};
        std::vector<WidgetState> widgets;
        std::vector<Hint> hints;
        Working working;
        QWidget* focus = nullptr;
        std::vector<std::pair<Result*, int>> units; // the unit behind each list, saved or not
    };
    std::optional<Opening> m_opening;
    bool m_reopening = false; // restoreOpening at work
    static WidgetState stateOf(QWidget* widget);
    static void putBack(const WidgetState& state);

    Declaration m_declaration;
    std::map<int, QString> m_carried; // box or list id -> where its value came from
    // The pick of each patient list as the form opened: a default pick left as it was is no value.
    std::map<int, int> m_choicesAtOpen;
    CNumberPad* m_numberPad;
    FormCanvas m_canvas;
    QLabel* m_hintLine;
    FocusFrame* m_focusFrame;
    std::vector<QString> m_announced; // the result values screen readers were last told
    std::vector<Hint> m_hints;
    // A unit the frame took from the text of a box ("70 years"): its note is said again while the
    // box holds the number it left there.
    struct TakenUnit {
        QString number;
        Hint hint;
    };
    std::vector<TakenUnit> m_takenUnits;
    std::vector<int> m_blockedResults; // during Calculate: results whose required input is missing
    Working m_working;
    struct CategoryRow {
        int field;
        CategoryLine* line;
    };
    std::vector<CategoryRow> m_categoryLines;
    QString m_calculatedState; // the inputs as they were at the last Calculate
    bool m_calculated = false;
    bool m_calculating = false; // the frame or the form writes into boxes: their hints stay
    bool m_outOfDate = false;
    std::vector<CopyRecord::Value> m_calculatedInputs; // the inputs as Calculate read them
    QDateTime m_calculatedTime;                        // when the shown results were calculated
    quint64 m_historySource = NextHistorySource();     // marks this form's history rows
    bool m_historyUpdatesRow = false;
};
