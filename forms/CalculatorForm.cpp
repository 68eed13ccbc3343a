#include "forms/CalculatorForm.h"

#include "platform/ui/CommandBar.h"
#include "quantities/NumberText.h"

#include <QComboBox>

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

QString unitName(const Result& record, int unit)
{
    return unit >= 0 && unit < int(record.unitNames.size()) ? record.unitNames[std::size_t(unit)] : QString();
}

} // namespace

CalculatorForm::CalculatorForm(int templateId, QWidget* parent)
    : platform::Dialog(templateOf(templateId), parent)
    , m_numberPad(new CNumberPad(clientArea()))
{
    // The pad exists (and its window class is registered) before the template is instantiated;
    // declare() binds it to its control.
    m_numberPad->hide();
}

void CalculatorForm::declare(Declaration declaration)
{
    m_declaration = std::move(declaration);
    bindControl(m_declaration.numberPad, m_numberPad);
    for (const int id : m_declaration.padTargets)
        addNotificationHandler(platform::Notify::SetFocus, id,
                               [this, id] { m_numberPad->SetTarget(item(id)); });
    for (const UnitList& list : m_declaration.unitLists)
        addNotificationHandler(platform::Notify::SelChange, list.listId,
                               [this, list] { onUnitPicked(list); });
}

const platform::MessageMap* CalculatorForm::GetMessageMap() const
{
    static const platform::MessageMap map(
        nullptr, {
                     platform::onCommand(cmd::Exit, &CalculatorForm::OnExit),
                     platform::onCommand(cmd::FormInterpretation, &CalculatorForm::OnInterpretation),
                 });
    return &map;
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
        *slot.member = value >= 0 && value < slot.count() ? value : 0;
    }
}

void CalculatorForm::CopyBackSavedChoices(SavedChoices& saved) const
{
    for (std::size_t k = 0; k < m_declaration.savedSlots.size() && k < saved.size(); ++k)
        saved[k] = *m_declaration.savedSlots[k].member;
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
    if (!numberPadEnabled) {
        m_numberPad->setEnabled(false);
        m_numberPad->hide();
    }
    for (const UnitList& list : m_declaration.unitLists)
        fillUnitList(list);
    OnInitForm();
    // The first control that takes the focus gets it, which binds the pad when it is an edit box.
    return true;
}

void CalculatorForm::OnInitForm() {}

void CalculatorForm::fillUnitList(const UnitList& list)
{
    auto* combo = item<QComboBox>(list.listId);
    if (!combo)
        return;
    for (const QString& name : list.record->unitNames)
        if (!name.isEmpty())
            combo->addItem(name);
    // The list shows the saved unit's name; no entry is selected until the user picks one.
    combo->setCurrentIndex(-1);
    combo->setEditText(unitName(*list.record, list.record->selectedUnit));
}

void CalculatorForm::onUnitPicked(const UnitList& list)
{
    auto* combo = item<QComboBox>(list.listId);
    if (!combo || combo->currentIndex() < 0)
        return;
    list.record->selectedUnit = combo->currentIndex();
    combo->setEditText(unitName(*list.record, list.record->selectedUnit));
}

void CalculatorForm::pickUnit(int listId)
{
    for (const UnitList& list : m_declaration.unitLists)
        if (list.listId == listId)
            onUnitPicked(list);
}

QString CalculatorForm::fieldText(int id) const
{
    return itemText(id).left(kFieldReadLength);
}

void CalculatorForm::showResult(int id, const std::optional<QString>& text)
{
    if (text)
        setItemText(id, *text);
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
        combo->addItems(entries);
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
}

void CalculatorForm::OnSize(int cx, int cy)
{
    LayoutNumberPad(cx, cy, m_declaration.numberPad);
}

void CalculatorForm::OnPaint(QPainter& painter)
{
    PaintForm(painter, backgroundImage);
}

void CalculatorForm::PaintForm(QPainter& painter, const BackgroundImage& image)
{
    ::PaintForm(painter, *this, image);
}

void CalculatorForm::LayoutNumberPad(int cx, int cy, int padId)
{
    ::LayoutNumberPad(*this, cx, cy, padId);
}

void CalculatorForm::OnExit()
{
    PostCloseRequest();
}

void CalculatorForm::OnInterpretation()
{
    if (viewer())
        viewer()(QString(interpretationPath), windowTitle());
}
