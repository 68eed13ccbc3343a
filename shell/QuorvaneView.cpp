#include "shell/QuorvaneView.h"

#include "calculators/FormRegistry.h"
#include "catalogue/CatalogueCheck.h"
#include "catalogue/CatalogueRanking.h"
#include "catalogue/QuorvaneDoc.h"
#include "interpretation/CHTML.h"
#include "platform/core/DeviceFs.h"
#include "platform/core/DisplayText.h"
#include "platform/core/SettingsStore.h"
#include "platform/ui/ColourScheme.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/HighContrast.h"
#include "platform/ui/ResourceModule.h"
#include "properties/CPropertiesOfDlg.h"
#include "resources/Resources.h"
#include "shell/InterpretationPath.h"
#include "shell/Settings.h"
#include "skins/CSkinsSelection.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <algorithm>
#include <utility>

using platform::ListViewStyle;
using platform::SettingsStore;

namespace {

constexpr int kLargeIconStrip = 135;
constexpr int kSmallIconStrip = 137;
constexpr int kLargeIconWidth = 48;
constexpr int kSmallIconWidth = 16;
constexpr int kImageListGrowth = 10;

// The standard text first, then which file and why.
QString cannotSaveText(const QString& refusal)
{
    return CQuorvaneView::tr("%1 The catalogue cannot be saved: %2.")
        .arg(platform::Document::invalidFilenameText(), refusal);
}

// An entry's text as the list shows it: a built-in name or system in the window's language (the
// file keeps the handheld's text), anything the user wrote as written.
QString shown(const QString& stored)
{
    return display::text(display::kCatalogue, stored);
}

QString entryText(const dlgPref& entry, int column)
{
    switch (column) {
    case 0:
        return shown(entry.name);
    case 1:
        return shown(entry.system);
    case 2:
        return shown(entry.comment);
    default:
        return QString();
    }
}

const dlgPref& entryOf(quintptr data)
{
    return *reinterpret_cast<const dlgPref*>(data);
}

// Name, system and comment, one to a line; blank ones left out.
QString entryToolTip(const dlgPref& entry)
{
    QStringList lines;
    for (const QString* text : {&entry.name, &entry.system, &entry.comment})
        if (!text->trimmed().isEmpty())
            lines << shown(*text);
    return lines.join(QLatin1Char('\n'));
}

FindRank rankOf(const dlgPref& entry, const QString& findText)
{
    // The words on the screen and those in the file both find it ("Cockcroft", "Cockroft", "Kreatinin").
    return std::max(
        RankCalculator(entry.id, findText, entry.name, entry.system, entry.comment),
        RankCalculator(entry.id, findText, shown(entry.name), shown(entry.system), shown(entry.comment)));
}

} // namespace

CQuorvaneView::CQuorvaneView(CQuorvaneDoc& document, QWidget* parent)
    : platform::ListControl(parent)
    , m_document(document)
{
    setObjectName(QStringLiteral("calculatorList"));
    setAccessibleName(tr("Calculators"));
    // The view that has the focus is what a reader announces.
    for (QAbstractItemView* view : findChildren<QAbstractItemView*>(Qt::FindDirectChildrenOnly))
        view->setAccessibleName(tr("Calculators"));

    const QString section = settings::section();
    // A style code the list does not have is a damaged setting: the default serves instead.
    m_viewStyle =
        SettingsStore::readInt(section, settings::viewStyleKey(), settings::kDefaultViewStyle, 0, 3);
    m_favoritesOnly = SettingsStore::readInt(section, settings::displayFavoriteKey(),
                                             settings::kDefaultDisplayFavorite) != 0;
    m_numberPadEnabled = SettingsStore::readInt(section, settings::enableNumberPadKey(),
                                                settings::kDefaultEnableNumberPad) != 0;
    m_iconPath = SettingsStore::readString(section, settings::iconPathKey(), settings::defaultIconPath());
    m_backgroundPath =
        SettingsStore::readString(section, settings::backgroundPathKey(), settings::defaultBackgroundPath());
    m_programPath =
        SettingsStore::readString(section, settings::programPathKey(), settings::defaultProgramPath());
    // File names are appended to the folder directly; an installer that left off the separator
    // still means the folder.
    if (m_programPath.isEmpty())
        m_programPath = settings::defaultProgramPath();
    else if (!m_programPath.endsWith(QLatin1Char('\\')) && !m_programPath.endsWith(QLatin1Char('/')))
        m_programPath += QLatin1Char('\\');
    // A folder named in the settings that is not there, or that the program could never have
    // written, is a mistyped or damaged setting: said once, and no folder is ever made from it.
    if (m_programPath.compare(settings::defaultProgramPath(), Qt::CaseInsensitive) != 0) {
        const bool writable =
            !platform::DeviceFs::plannedWritePath(m_programPath + settings::dataFileName()).isEmpty();
        const QString found = platform::DeviceFs::resolveForReading(m_programPath);
        if (!writable || found.isEmpty() || !QFileInfo(found).isDir()) {
            m_startNotes << (writable ? CQuorvaneView::tr(
                                            "The program folder %1 does not exist; using the default.")
                                            .arg(m_programPath)
                                      : QStringLiteral("The program folder \"%1\" is not a path the program "
                                                       "writes; using the default.")
                                            .arg(m_programPath));
            m_programPath = settings::defaultProgramPath();
        }
    }
    m_dataFilePath = m_programPath + settings::dataFileName();

    setTextProvider([](quintptr entry, int column) { return entryText(entryOf(entry), column); });
    setToolTipProvider([](quintptr entry) { return entryToolTip(entryOf(entry)); });
    connect(this, &ListControl::tapped, this, &CQuorvaneView::onTapped);
    connect(this, &ListControl::returnPressed, this, &CQuorvaneView::onReturnPressed);
    connect(this, &ListControl::contextMenuRequested, this, &CQuorvaneView::onContextMenu);
    connect(this, &ListControl::columnClicked, this, &CQuorvaneView::SortByColumn);
}

CQuorvaneView::~CQuorvaneView()
{
    // Forms still open are closed as their Exit would, while the document is still there.
    CloseForms();
}

void CQuorvaneView::ApplyLook()
{
    // The desktop is asked once; the skins each time they change.
    if (!m_desktopLook)
        m_desktopLook = platform::ChooseDesktopLook(platform::ReadDesktopSettings());
    platform::SetDarkPalette(m_desktopLook->dark);
    platform::SetHighContrast(platform::IsHighContrastSkin(m_backgroundPath) ||
                              platform::IsHighContrastSkin(m_iconPath) || m_desktopLook->highContrast);
}

QString CQuorvaneView::formBackgroundSkin() const
{
    // High contrast asked for by the desktop, over a tinted skin: forms show no picture; nor with
    // the dark palette, as the skins' pictures are light.
    if (platform::IsHighContrast() ? !platform::IsHighContrastSkin(m_backgroundPath)
                                   : platform::IsDarkPalette())
        return QString();
    return m_backgroundPath;
}

void CQuorvaneView::OnInitialUpdate()
{
    for (const QString& note : std::exchange(m_startNotes, {}))
        platform::Document::Report(note);
    ApplyLook();
    LoadIconSkin(m_iconPath);
    checkBackgroundSkin();
    applyViewStyle();
    const int w = width();
    insertColumn(0, tr("Formula"), w * 3 / 4);
    insertColumn(1, tr("System"), w / 3);
    insertColumn(2, tr("Comment"), w / 3);
    // Detailed List: the names and systems whole; the comment takes what is left.
    setColumnsSizedToContents(2);

    loadCatalogue();
    FillList();
    // The first calculator is current and marked so: Enter opens it, a reader names it.
    if (itemCount() > 0 && selectedRows().isEmpty()) {
        selectItem(0);
        setSelectionMark(0);
    }
}

bool CQuorvaneView::holdCatalogue(const QString& target)
{
    if (m_hold.holds() && m_hold.path() == target)
        return true;
    if (m_hold.hold(target) != platform::FileHold::Result::HeldByOther)
        return true; // held, or no lock can be made where no save can be made either
    m_heldElsewhere = CQuorvaneView::tr("The catalogue %1 is open in another Quorvane (%2).")
                          .arg(QDir::toNativeSeparators(target), m_hold.holder());
    return false;
}

void CQuorvaneView::loadCatalogue()
{
    // Held before it is read: another program's save cannot come between the read and the hold.
    const QString target = platform::DeviceFs::plannedWritePath(m_dataFilePath);
    if (!target.isEmpty() && QFileInfo(target).absoluteDir().exists() && !holdCatalogue(target))
        return;
    const QString dataFile = platform::DeviceFs::resolveForReading(m_dataFilePath);
    // A folder in its place is said by the refusal below; a FIFO or a device by the load.
    if (!dataFile.isEmpty() && QFileInfo::exists(dataFile) && !QFileInfo(dataFile).isDir()) {
        QString error;
        if (!m_document.OnOpenDocument(dataFile, &error)) // what was read stands over the defaults
            platform::Document::Report(error);
        platform::Document::RemoveStaleTemporaries(dataFile);
    } else {
        m_document.OnNewDocument();
    }
    // Saves go to the user folder: a file read from the install folder is not the one watched.
    if (!target.isEmpty() && m_document.WatchedPath() != target)
        m_document.Watch(target);
    m_outsideChangesSeen = m_document.OutsideChangesTaken();
    // A data file that can never be saved is said at once, not first when a form closes.
    const QString refusal = platform::DeviceFs::writeRefusal(m_dataFilePath);
    if (!refusal.isEmpty())
        platform::Document::Report(cannotSaveText(refusal));
}

void CQuorvaneView::applyViewStyle()
{
    setStyle(static_cast<ListViewStyle>(m_viewStyle));
}

void CQuorvaneView::setViewStyle(int style)
{
    m_viewStyle = style;
    applyViewStyle();
    SaveSettings();
}

bool CQuorvaneView::OnCommand(int command)
{
    switch (command) {
    case cmd::LargeIcon:
        setViewStyle(int(ListViewStyle::LargeIcon));
        return true;
    case cmd::SmallIcon:
        setViewStyle(int(ListViewStyle::SmallIcon));
        return true;
    case cmd::List:
        setViewStyle(int(ListViewStyle::List));
        return true;
    case cmd::DetailedList:
        setViewStyle(int(ListViewStyle::Report));
        return true;
    case cmd::Favorites:
        m_favoritesOnly = !m_favoritesOnly;
        SaveSettings();
        FillList();
        return true;
    case cmd::NumberPad:
        m_numberPadEnabled = !m_numberPadEnabled;
        SaveSettings();
        return true;
    case cmd::Skins:
        SelectSkins();
        return true;
    case cmd::Properties:
        if (dlgPref* entry = selectionMarkEntry())
            EditProperties(*entry);
        return true;
    case cmd::Interpretation:
        if (const dlgPref* entry = selectionMarkEntry())
            ShowInterpretation(*entry);
        return true;
    default:
        return false;
    }
}

bool CQuorvaneView::IsCommandChecked(int command) const
{
    switch (command) {
    case cmd::LargeIcon:
        return m_viewStyle == int(ListViewStyle::LargeIcon);
    case cmd::SmallIcon:
        return m_viewStyle == int(ListViewStyle::SmallIcon);
    case cmd::List:
        return m_viewStyle == int(ListViewStyle::List);
    case cmd::DetailedList:
        return m_viewStyle == int(ListViewStyle::Report);
    case cmd::Favorites:
        return m_favoritesOnly;
    case cmd::NumberPad:
        return m_numberPadEnabled;
    default:
        return false;
    }
}

void CQuorvaneView::UpdateCommandBar(platform::CommandBar& bar) const
{
    for (int command :
         {cmd::LargeIcon, cmd::SmallIcon, cmd::List, cmd::DetailedList, cmd::Favorites, cmd::NumberPad})
        bar.setChecked(command, IsCommandChecked(command));
}

void CQuorvaneView::FillList()
{
    deleteAllItems();
    applyViewStyle();
    // The calculators, the newer ones among them once their form is built; the spare slots after
    // them are never listed.
    for (int slot = 0; slot < CQuorvaneDoc::kBuiltInCount; ++slot) {
        dlgPref& entry = m_document.entry(slot);
        if (slot >= CQuorvaneDoc::kCalculatorCount && !FindCalculatorForm(slot))
            continue;
        if (m_favoritesOnly && entry.favorite != 1)
            continue;
        if (!m_findText.isEmpty() && rankOf(entry, m_findText).match == FindMatch::None)
            continue;
        insertItem(entry.iconIndex, reinterpret_cast<quintptr>(&entry));
    }
    SortByColumn(0);
    if (m_findText.trimmed().isEmpty())
        return;
    // The best matches first, so that a whole word ("ag") goes before a word it begins ("Age") and
    // the calculator a word usually means before the others it names ("crcl"); by name among equals.
    const QString query = m_findText;
    sortItems([&query](quintptr a, quintptr b) {
        const FindRank ra = rankOf(entryOf(a), query);
        const FindRank rb = rankOf(entryOf(b), query);
        return ra == rb ? 0 : (ra > rb ? -1 : 1);
    });
    if (itemCount() > 0) {
        selectItem(0);
        ensureVisible(0);
    }
}

void CQuorvaneView::setFindText(const QString& text)
{
    if (text == m_findText)
        return;
    const dlgPref* selected = m_findText.trimmed().isEmpty() ? nullptr : selectionMarkEntry();
    m_findText = text;
    FillList();
    if (!m_findText.trimmed().isEmpty() || !selected)
        return;
    for (int row = 0; row < itemCount(); ++row) {
        if (entryAt(row) == selected) {
            selectItem(row);
            ensureVisible(row);
        }
    }
}

void CQuorvaneView::OpenSelected()
{
    onReturnPressed();
}

void CQuorvaneView::SortByColumn(int column)
{
    sortItems([column](quintptr a, quintptr b) {
        return QString::compare(entryText(entryOf(a), column), entryText(entryOf(b), column),
                                Qt::CaseInsensitive);
    });
}

void CQuorvaneView::reportSkinProblem(const QString& kind, const QString& path,
                                      std::initializer_list<int> ids, const QString& consequence,
                                      QString* last)
{
    // Said once per skin and cause: without it, missing pictures would not say why.
    const QString problem = path.isEmpty() ? QString() : platform::ResourceModule::problemOf(path, ids);
    if (!problem.isEmpty() && problem != *last)
        platform::Document::Report(
            CQuorvaneView::tr("The %1 %2 cannot be used: %3 %4").arg(kind, path, problem, consequence));
    *last = problem;
}

void CQuorvaneView::checkBackgroundSkin()
{
    reportSkinProblem(CQuorvaneView::tr("background skin"), m_backgroundPath, {},
                      CQuorvaneView::tr("Forms show no background picture."), &m_backgroundProblem);
}

void CQuorvaneView::LoadIconSkin(const QString& path)
{
    m_largeImages = platform::ImageList();
    m_smallImages = platform::ImageList();
    const QImage large = platform::ResourceModule::loadBitmap(path, kLargeIconStrip);
    const QImage small = platform::ResourceModule::loadBitmap(path, kSmallIconStrip);
    if (large.isNull() || small.isNull())
        reportSkinProblem(CQuorvaneView::tr("icon skin"), path, {kLargeIconStrip, kSmallIconStrip},
                          CQuorvaneView::tr("The list shows no pictures."), &m_skinProblem);
    else
        m_skinProblem.clear();
    if (!large.isNull())
        m_largeImages = platform::ImageList::fromStrip(large, kLargeIconWidth, platform::ImageList::Magenta,
                                                       kImageListGrowth);
    if (!small.isNull())
        m_smallImages = platform::ImageList::fromStrip(small, kSmallIconWidth, platform::ImageList::Magenta,
                                                       kImageListGrowth);
    setImageLists(m_largeImages, m_smallImages);
}

void CQuorvaneView::SaveSettings()
{
    const QString section = settings::section();
    SettingsStore::writeInt(section, settings::displayFavoriteKey(), m_favoritesOnly ? 1 : 0);
    SettingsStore::writeInt(section, settings::enableNumberPadKey(), m_numberPadEnabled ? 1 : 0);
    SettingsStore::writeInt(section, settings::viewStyleKey(), m_viewStyle);
    SettingsStore::writeString(section, settings::iconPathKey(), m_iconPath);
    SettingsStore::writeString(section, settings::backgroundPathKey(), m_backgroundPath);
}

dlgPref* CQuorvaneView::entryAt(int row) const
{
    if (row < 0 || row >= itemCount())
        return nullptr;
    return reinterpret_cast<dlgPref*>(itemData(row));
}

dlgPref* CQuorvaneView::selectionMarkEntry() const
{
    return entryAt(selectionMark());
}

QString CQuorvaneView::interpretationPath(const dlgPref& entry) const
{
    return InterpretationPath(m_programPath, entry);
}

void CQuorvaneView::onTapped(const QPoint& point)
{
    if (const dlgPref* entry = entryAt(hitTest(point)))
        OpenCalculator(entry->id);
}

void CQuorvaneView::onReturnPressed()
{
    if (const dlgPref* entry = selectionMarkEntry())
        OpenCalculator(entry->id);
}

void CQuorvaneView::saveCatalogue()
{
    m_document.SetModifiedFlag(true);
    QString refusal;
    const QString target = platform::DeviceFs::resolveForWriting(m_dataFilePath, &refusal);
    if (target.isEmpty()) {
        platform::Document::Report(cannotSaveText(refusal));
        return;
    }
    // A folder made by this save has no lock yet; one another program holds is not written.
    if (!holdCatalogue(target)) {
        platform::Document::Report(CQuorvaneView::tr("%1 %2 This window's changes are not saved.")
                                       .arg(platform::Document::failedToSaveText(), m_heldElsewhere));
        return;
    }
    QString error;
    if (!m_document.OnSaveDocument(target, &error))
        platform::Document::Report(error);
    if (m_document.OutsideChangesTaken() != m_outsideChangesSeen) {
        m_outsideChangesSeen = m_document.OutsideChangesTaken();
        FillList(); // another program's names and pictures
    }
}

void CQuorvaneView::onContextMenu(const QPoint& globalPoint)
{
    // With no entry to act on (the Menu key, nothing selected), the program's Menu opens instead.
    if (selectedRows().isEmpty()) {
        if (auto* bar = window()->findChild<platform::CommandBar*>())
            bar->openMenu();
        return;
    }
    const platform::MenuTemplate* menu = FindMenuTemplate(res::EntryPopup);
    if (!menu || menu->items.empty())
        return;
    const int command = platform::trackPopupMenu(menu->items.front(), globalPoint, this);
    // The command acts on the entry under the point where the menu was asked for.
    dlgPref* entry = entryAt(hitTest(mapFromGlobal(globalPoint)));
    if (!entry || command == 0)
        return;
    switch (command) {
    case cmd::Open:
        OpenCalculator(entry->id);
        break;
    case cmd::PopupInterpretation:
        ShowInterpretation(*entry);
        break;
    case cmd::PopupProperties:
        EditProperties(*entry);
        break;
    default:
        break;
    }
}

void CQuorvaneView::OpenCalculator(int id)
{
    if (CalculatorForm* open = openForm(id)) {
        open->showNormal();
        open->raise();
        open->activateWindow();
        emit formOpened(id);
        return;
    }
    const CalculatorFormEntry* row = FindCalculatorForm(id);
    if (!row)
        return;
    // No parent: a window of its own, which the list's window neither covers nor carries along.
    std::unique_ptr<CalculatorForm> made = CreateCalculatorForm(id, nullptr);
    if (!made)
        return; // a calculator whose form is not there opens nothing
    CalculatorForm& form = *made;
    m_forms[id] = std::move(made);
    dlgPref& entry = m_document.entry(id);

    FormOpening opening;
    opening.savedChoices = entry.savedChoices;
    opening.numberPadEnabled = m_numberPadEnabled;
    opening.backgroundId = entry.backgroundId;
    opening.backgroundSkin = formBackgroundSkin();
    opening.interpretationPath = interpretationPath(entry);
    // A name the user blanked would leave a blank title bar.
    opening.title =
        entry.name.trimmed().isEmpty() ? LoadResourceString(res::AppTitleString) : shown(entry.name);
    PrepareCalculatorForm(form, opening);

    // However it is closed (Exit, Escape, the window's close button, the program ending), the
    // choices come back.
    connect(&form, &QDialog::finished, this, [this, id] { formClosed(id); });
    form.create();
    placeWindow(form);
    emit formOpened(id);
    form.ShowModeless(); // a runner may have closed it again by now
}

CalculatorForm* CQuorvaneView::openForm(int id) const
{
    const auto found = m_forms.find(id);
    return found == m_forms.end() ? nullptr : found->second.get();
}

std::vector<CalculatorForm*> CQuorvaneView::openForms() const
{
    std::vector<CalculatorForm*> forms;
    for (const auto& [id, form] : m_forms)
        forms.push_back(form.get());
    return forms;
}

void CQuorvaneView::CloseForms()
{
    // Each close saves; a form's close takes it out of the table.
    while (!m_forms.empty()) {
        CalculatorForm* form = m_forms.begin()->second.get();
        form->EndDialog(platform::Dialog::kResultCancel);
        if (!m_forms.empty() && m_forms.begin()->second.get() == form)
            formClosed(m_forms.begin()->first); // never shown, so never finished
    }
}

void CQuorvaneView::formClosed(int id)
{
    const auto found = m_forms.find(id);
    if (found == m_forms.end())
        return;
    std::unique_ptr<CalculatorForm> form = std::move(found->second);
    m_forms.erase(found);
    form->CopyBackSavedChoices(m_document.entry(id).savedChoices);
    // Inside its own close: it goes once the close is over.
    form.release()->deleteLater();
    takeFocusBack();

    const CalculatorFormEntry* row = FindCalculatorForm(id);
    if (row && row->savesCatalogue)
        saveCatalogue();
}

void CQuorvaneView::placeWindow(QWidget& form) const
{
    const QWidget* list = window();
    if (!list->isVisible())
        return;
    const QRect frame = list->frameGeometry();
    const QScreen* screen = list->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect(frame.topLeft(), QSize(4096, 4096));
    const QSize size = form.frameGeometry().size();
    // The program's other windows on the screen now.
    std::vector<QRect> shown;
    for (const auto& [id, open] : m_forms)
        if (open.get() != &form && open->isVisible())
            shown.push_back(open->frameGeometry());
    const auto free = [&](const QRect& place) {
        return room.contains(place) && !place.intersects(frame) &&
               std::none_of(shown.begin(), shown.end(),
                            [&place](const QRect& r) { return r.intersects(place); });
    };
    // Side by side: to the right of the list, then to its left, in the first place no window takes;
    // then right of or below another window of the program, then below the list and below them all.
    std::vector<QPoint> places;
    for (int slot = 0; slot < 8; ++slot) {
        places.emplace_back(frame.right() + 1 + slot * size.width(), frame.top());
        places.emplace_back(frame.left() - (slot + 1) * size.width(), frame.top());
    }
    int lowest = frame.bottom();
    for (const QRect& other : shown) {
        places.emplace_back(other.right() + 1, other.top());
        places.emplace_back(other.left(), other.bottom() + 1);
        lowest = std::max(lowest, other.bottom());
    }
    places.emplace_back(frame.left(), frame.bottom() + 1);
    places.emplace_back(frame.left(), lowest + 1);
    for (const QPoint& at : places)
        if (free(QRect(at, size))) {
            form.move(at);
            return;
        }
    // No room left: a step down and right for each form open, as far as the screen goes.
    const auto others = std::count_if(m_forms.begin(), m_forms.end(),
                                      [&form](const auto& open) { return open.second.get() != &form; });
    const int step = 24 * int(others);
    QPoint at(std::max(room.left(), room.right() + 1 - size.width()) - step, frame.top() + step);
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
    at.setX(std::max(room.left(), at.x()));
    form.move(at);
}

void CQuorvaneView::EditProperties(dlgPref& entry)
{
    // The icon page works on its own copy of the pictures.
    const platform::ImageList pictures = m_largeImages;

    // Over the main window, like every other dialog of the program.
    CPropertiesOfDlg sheet(tr("Properties"), window(), 0);
    CPropertiesDlg& grid = sheet.propertiesPage();
    grid.SetName(entry.name);
    grid.SetType(entry.system);
    grid.SetComment(entry.comment);
    grid.SetFavorite(entry.favorite != 0);

    sheet.iconPage().SetImageList(pictures);
    sheet.iconPage().SetChosenIndex(entry.iconIndex);

    const std::vector<int> numbers = CSelectYourBackground::defaultNumbers();
    CSelectYourBackground& background = sheet.backgroundPage();
    background.SetSkinPath(m_backgroundPath);
    background.SetChosenNumber(entry.backgroundId);
    background.SetNumbers(numbers);
    background.SetPosition(CSelectYourBackground::positionOf(numbers, entry.backgroundId));

    sheet.DoModal();
    takeFocusBack();

    // No control characters: a file holding them is taken for a damaged one.
    entry.name = catalogue::WithoutTextProblems(grid.GetName());
    entry.system = catalogue::WithoutTextProblems(grid.GetType());
    entry.comment = catalogue::WithoutTextProblems(grid.GetComment());
    entry.favorite = grid.GetFavorite() ? 1 : 0;
    entry.iconIndex = sheet.iconPage().GetChosenIndex();
    entry.backgroundId = background.GetChosenNumber();

    FillList();
    // Saved at once, so that edits survive closing the program before any form is opened.
    saveCatalogue();
}

void CQuorvaneView::ShowInterpretation(const dlgPref& entry)
{
    CHTML::View(interpretationPath(entry), shown(entry.name), this);
    takeFocusBack();
}

void CQuorvaneView::takeFocusBack()
{
    // Where no window manager gives it back (or one gives it elsewhere), typing would go nowhere.
    window()->activateWindow();
    setFocus(Qt::OtherFocusReason);
    emit focusReturned();
}

void CQuorvaneView::SelectSkins()
{
    CSkinsSelection dialog(window());
    dialog.SetIconPath(m_iconPath);
    dialog.SetBackgroundPath(m_backgroundPath);
    dialog.DoModal(); // a choice counts however the dialog was closed
    takeFocusBack();
    m_iconPath = dialog.GetIconPath();
    m_backgroundPath = dialog.GetBackgroundPath();
    SaveSettings();
    ApplyLook();
    LoadIconSkin(m_iconPath);
    checkBackgroundSkin();
}
