// The commands on one entry: its properties sheet, its page, the popup, and which forms save.
#include "tests/shell/ShellFixture.h"

#include "calculators/FormRegistry.h"
#include "catalogue/QuorvaneDoc.h"
#include "interpretation/CHTML.h"
#include "platform/ui/GridCtrl.h"
#include "platform/ui/ListControl.h"
#include "properties/CPropertiesOfDlg.h"
#include "resources/NewEquationIds.h"
#include "resources/Resources.h"
#include "shell/QuorvaneView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

CQuorvaneDoc loadedCatalogue(const QString& path)
{
    CQuorvaneDoc doc;
    doc.OnNewDocument();
    EXPECT_TRUE(doc.OnOpenDocument(path));
    return doc;
}

// Replaces the text of a grid cell through its in-place editor and ends the edit with Enter.
void editCell(platform::CGridCtrl& grid, int row, int column, const QString& text)
{
    ASSERT_TRUE(grid.EditCell(row, column));
    QLineEdit* edit = nullptr;
    if (auto* combo = grid.viewport()->findChild<QComboBox*>())
        edit = combo->lineEdit();
    else
        edit = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(edit);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
    // The closed editor goes now, so that the next edit finds only its own.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class EntryCommands : public ShellFixture {
protected:
    // Runs "Properties..." on the entry called `name` with `step` driving the sheet.
    void editProperties(const QString& name, Step step)
    {
        view().selectItem(rowOf(name));
        onNextDialog(std::move(step));
        ASSERT_TRUE(choose(cmd::Properties));
    }
};

TEST_F(EntryCommands, TheGridShowsTheEntryAndTheNameCellCannotBeEdited)
{
    start();
    entry(19).comment = QStringLiteral("heart rate corrected");
    editProperties(QStringLiteral("QTc"), [](platform::Dialog& dialog) {
        auto& sheet = dynamic_cast<CPropertiesOfDlg&>(dialog);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Properties"));
        ASSERT_EQ(sheet.pageCount(), 3);
        EXPECT_EQ(sheet.tabs()->tabText(0), QStringLiteral("Properties"));
        EXPECT_EQ(sheet.tabs()->tabText(1), QStringLiteral("Icon"));
        EXPECT_EQ(sheet.tabs()->tabText(2), QStringLiteral("Background"));
        EXPECT_EQ(sheet.activePageIndex(), 0);
        platform::CGridCtrl& grid = sheet.propertiesPage().gridControl();
        ASSERT_EQ(grid.GetRowCount(), 5);
        ASSERT_EQ(grid.GetColumnCount(), 2);
        const char* labels[] = {"Properties", "Name", "Type", "Comment", "Favorite"};
        for (int row = 0; row < 5; ++row) {
            EXPECT_EQ(grid.GetItemText(row, 0), QString::fromLatin1(labels[row]));
            EXPECT_TRUE(grid.IsCellFixed(row, 0));
        }
        EXPECT_EQ(grid.GetItemText(0, 1), QStringLiteral("Value"));
        EXPECT_EQ(grid.GetItemText(1, 1), QStringLiteral("QTc"));
        EXPECT_EQ(grid.GetItemText(2, 1), QStringLiteral("Cardiology"));
        EXPECT_EQ(grid.GetItemText(3, 1), QStringLiteral("heart rate corrected"));
        EXPECT_EQ(grid.GetItemText(4, 1), QStringLiteral("No"));
        EXPECT_FALSE(grid.EditCell(1, 1));
        EXPECT_TRUE(grid.IsCellEditable(3, 1));
        // The grid fills the page.
        EXPECT_EQ(grid.geometry(), sheet.propertiesPage().clientArea()->rect());
    });
    EXPECT_EQ(entry(19).name, QStringLiteral("QTc"));
}

TEST_F(EntryCommands, EditsShowInTheListAndAreInTheDataFileWhenTheSheetCloses)
{
    start();
    editProperties(QStringLiteral("QTc"), [](platform::Dialog& dialog) {
        platform::CGridCtrl& grid = dynamic_cast<CPropertiesOfDlg&>(dialog).propertiesPage().gridControl();
        editCell(grid, 3, 1, QStringLiteral("check K+"));
        editCell(grid, 2, 1, QStringLiteral("ECG"));
        editCell(grid, 4, 1, QStringLiteral("Yes"));
        // Closed as cancelled: the edits count all the same.
    });
    EXPECT_EQ(entry(19).comment, QStringLiteral("check K+"));
    EXPECT_EQ(entry(19).system, QStringLiteral("ECG"));
    EXPECT_EQ(entry(19).favorite, 1);
    EXPECT_EQ(view().itemText(rowOf(QStringLiteral("QTc")), 2), QStringLiteral("check K+"));
    ASSERT_TRUE(QFileInfo::exists(dataFile()));
    const CQuorvaneDoc saved = loadedCatalogue(dataFile());
    EXPECT_EQ(saved.entry(19).comment, QStringLiteral("check K+"));
    EXPECT_EQ(saved.entry(19).favorite, 1);

    // A new start shows them.
    start();
    EXPECT_EQ(view().itemText(rowOf(QStringLiteral("QTc")), 1), QStringLiteral("ECG"));
}

struct FavoriteCase {
    const char* name;
    int stored;
    const char* shown;
    const char* typed; // null: leave the cell alone
    int written;
};

void PrintTo(const FavoriteCase& c, std::ostream* os)
{
    *os << c.name;
}

class EntryFavorite : public EntryCommands, public ::testing::WithParamInterface<FavoriteCase> {};

TEST_P(EntryFavorite, IsShownAndWrittenBack)
{
    const FavoriteCase& c = GetParam();
    start();
    entry(5).favorite = c.stored;
    QString shown;
    editProperties(QStringLiteral("Serum Anion Gap"), [&](platform::Dialog& dialog) {
        platform::CGridCtrl& grid = dynamic_cast<CPropertiesOfDlg&>(dialog).propertiesPage().gridControl();
        shown = grid.GetItemText(4, 1);
        if (c.typed)
            editCell(grid, 4, 1, QString::fromLatin1(c.typed));
    });
    EXPECT_EQ(shown, QString::fromLatin1(c.shown));
    EXPECT_EQ(entry(5).favorite, c.written);
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryFavorite,
                         ::testing::Values(FavoriteCase{"One", 1, "Yes", nullptr, 1},
                                           FavoriteCase{"Zero", 0, "No", nullptr, 0},
                                           FavoriteCase{"TwoIsYesAndBecomesOne", 2, "Yes", nullptr, 1},
                                           FavoriteCase{"LowerCaseNoIsAFavourite", 0, "No", "no", 1},
                                           FavoriteCase{"ExactNoIsNot", 1, "Yes", "No", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntryCommands, TheIconPageChoosesAPictureOnlyWithSelect)
{
    start();
    const int before = entry(19).iconIndex; // 1
    editProperties(QStringLiteral("QTc"), [](platform::Dialog& dialog) {
        auto& sheet = dynamic_cast<CPropertiesOfDlg&>(dialog);
        sheet.SetActivePage(1);
        CSelectYourIcon& page = sheet.iconPage();
        ASSERT_TRUE(page.isCreated());
        platform::ListControl* icons = page.iconList();
        ASSERT_EQ(icons->itemCount(), 8);
        EXPECT_EQ(icons->selectionMark(), 1);
        EXPECT_EQ(icons->itemText(0, 0), QString());
        // The preview sits right of "Using this Icon:" and inside the page.
        const QRect text = page.item(CSelectYourIcon::kUsingText)->geometry();
        EXPECT_GT(page.previewPoint().x(), text.right());
        EXPECT_LE(page.previewPoint().x() + 48, page.clientArea()->width());
        EXPECT_EQ(icons->geometry().width(), text.left() - 3);
        icons->selectItem(6);
        EXPECT_EQ(page.GetChosenIndex(), 1); // a tap only selects
        QTest::mouseClick(page.item<QPushButton>(CSelectYourIcon::kSelectButton), Qt::LeftButton);
        EXPECT_EQ(page.GetChosenIndex(), 6);
    });
    EXPECT_NE(before, 6);
    EXPECT_EQ(entry(19).iconIndex, 6);
    EXPECT_EQ(view().itemImage(rowOf(QStringLiteral("QTc"))), 6);
}

TEST_F(EntryCommands, TheBackgroundPageBrowsesAroundAndOnlyUseThisImageChooses)
{
    start();
    editProperties(QStringLiteral("QTc"), [](platform::Dialog& dialog) {
        auto& sheet = dynamic_cast<CPropertiesOfDlg&>(dialog);
        sheet.SetActivePage(2);
        CSelectYourBackground& page = sheet.backgroundPage();
        EXPECT_EQ(page.position(), 0); // 139 is the first number
        EXPECT_EQ(page.shownNumber(), 139);
        EXPECT_FALSE(page.shownImage().bitmap.isNull());
        auto* next = page.item<QPushButton>(CSelectYourBackground::kNextButton);
        auto* previous = page.item<QPushButton>(CSelectYourBackground::kPreviousButton);
        for (int i = 0; i < 7; ++i)
            QTest::mouseClick(next, Qt::LeftButton);
        EXPECT_EQ(page.position(), 0);
        QTest::mouseClick(previous, Qt::LeftButton);
        EXPECT_EQ(page.position(), 6);
        EXPECT_EQ(page.shownNumber(), 145);
        EXPECT_EQ(page.GetChosenNumber(), 139); // browsing alone chooses nothing
        QTest::mouseClick(previous, Qt::LeftButton);
        QTest::mouseClick(page.item<QPushButton>(CSelectYourBackground::kUseButton), Qt::LeftButton);
        EXPECT_EQ(page.GetChosenNumber(), 144);
        // The buttons keep to the corners.
        const QSize client = page.clientArea()->size();
        EXPECT_EQ(next->geometry().bottomRight(), QPoint(client.width() - 11, client.height() - 11));
        EXPECT_EQ(previous->geometry().bottomLeft(), QPoint(10, client.height() - 11));
    });
    EXPECT_EQ(entry(19).backgroundId, 144);
}

TEST_F(EntryCommands, ABackgroundNotOnOfferIsShownAndBrowsingStartsAtTheFirst)
{
    start();
    entry(19).backgroundId = 150;
    editProperties(QStringLiteral("QTc"), [](platform::Dialog& dialog) {
        auto& sheet = dynamic_cast<CPropertiesOfDlg&>(dialog);
        sheet.SetActivePage(2);
        CSelectYourBackground& page = sheet.backgroundPage();
        EXPECT_EQ(page.shownNumber(), 150);
        EXPECT_EQ(page.position(), 0);
        QTest::mouseClick(page.item<QPushButton>(CSelectYourBackground::kNextButton), Qt::LeftButton);
        EXPECT_EQ(page.shownNumber(), 140);
    });
    EXPECT_EQ(entry(19).backgroundId, 150);
}

TEST_F(EntryCommands, ThePopupActsOnTheEntryUnderThePoint)
{
    start();
    const int row = rowOf(QStringLiteral("Body Surface Area"));
    view().ensureVisible(row);
    QApplication::processEvents();
    const QPoint point = view().itemRect(row).center();

    onNextDialog({});
    contextMenuAt(point, cmd::Open);
    onNextDialog({});
    contextMenuAt(point, cmd::PopupInterpretation);
    onNextDialog({});
    contextMenuAt(point, cmd::PopupProperties);
    contextMenuAt(point, 0); // dismissed
    ASSERT_EQ(dialogsRun().size(), 3u);
    EXPECT_TRUE(dialogsRun()[0].startsWith(QStringLiteral("BSADlg")));
    EXPECT_TRUE(dialogsRun()[1].startsWith(QStringLiteral("CHTML")));
    EXPECT_TRUE(dialogsRun()[2].endsWith(QStringLiteral("CPropertiesOfDlg")));
}

TEST_F(EntryCommands, ThePopupOnEmptySpaceDoesNothing)
{
    writeSettings("[Version%201.2]\nViewStyle=1\n");
    start();
    // Below the last row of the report, once scrolled to the end.
    view().ensureVisible(view().itemCount() - 1);
    ASSERT_TRUE(view().hitTest(QPoint(view().width() / 2, view().height() - 2)) < 0 ||
                view().hitTest(QPoint(view().width() - 2, 2)) < 0);
    const QPoint empty = view().hitTest(QPoint(view().width() - 2, 2)) < 0
                             ? QPoint(view().width() - 2, 2)
                             : QPoint(view().width() / 2, view().height() - 2);
    for (int command : {cmd::Open, cmd::PopupInterpretation, cmd::PopupProperties})
        contextMenuAt(empty, command);
    EXPECT_TRUE(dialogsRun().empty());
    EXPECT_FALSE(QFileInfo::exists(dataFile()));
}

TEST_F(EntryCommands, TheAnionGapFormsDoNotRewriteTheDataFileAndTheOthersDo)
{
    start();
    for (int id : {4, 5}) {
        ASSERT_TRUE(CreateCalculatorForm(id)) << "form " << id << " is not there";
        onNextDialog({});
        view().OpenCalculator(id);
    }
    EXPECT_EQ(dialogsRun().size(), 2u);
    EXPECT_FALSE(QFileInfo::exists(dataFile()));

    entry(19).comment = QStringLiteral("saved with the next form");
    onNextDialog({});
    view().OpenCalculator(3);
    ASSERT_TRUE(QFileInfo::exists(dataFile()));
    EXPECT_EQ(loadedCatalogue(dataFile()).entry(19).comment, QStringLiteral("saved with the next form"));
}

TEST_F(EntryCommands, EveryFormKeepsTheSlotsOfTheOpenerTable)
{
    // Slots per calculator id, as the opener hands them in and copies them back.
    for (const CalculatorDescriptor& c : kCalculators) {
        std::unique_ptr<CalculatorForm> form = CreateCalculatorForm(c.id);
        ASSERT_TRUE(form) << "form " << c.id << " is not there";
        EXPECT_EQ(form->savedSlotCount(), c.savedSlots) << "id " << c.id;
    }
}

TEST_F(EntryCommands, ASavedChoiceComesBackHoweverTheFormIsClosed)
{
    start();
    entry(1).savedChoices = {1, 2, 1, 7, 7, 7, 7, 7, 7, 7};
    onNextDialog([](platform::Dialog& form) {
        EXPECT_EQ(form.itemText(1011), QStringLiteral("lb"));
        ASSERT_TRUE(form.pickListEntry(1013, 0));
    });
    view().OpenCalculator(1);
    EXPECT_EQ(entry(1).savedChoices[0], 1);
    EXPECT_EQ(entry(1).savedChoices[1], 0);
    EXPECT_EQ(entry(1).savedChoices[2], 1);
    EXPECT_EQ(entry(1).savedChoices[3], 7); // beyond the form's slots: untouched
}

// A newer calculator in the list: with its properties, under the favourites filter, and its units
// handed back when its form closes.
TEST_F(EntryCommands, ANewerEntryIsListedFilteredOpenedAndKeepsItsUnits)
{
    start();
    const int row = rowOf(QStringLiteral("eGFR (CKD-EPI 2021)"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(view().itemText(row, 1), QStringLiteral("Nephrology"));
    EXPECT_EQ(view().itemImage(row), 2);
    EXPECT_GE(rowOf(QStringLiteral("PaO2 FiO2 Ratio")), 0);

    entry(23).favorite = 1;
    ASSERT_TRUE(choose(cmd::Favorites));
    ASSERT_EQ(view().itemCount(), 1);
    EXPECT_EQ(view().itemText(0, 0), QStringLiteral("eGFR (CKD-EPI 2021)"));

    entry(23).savedChoices = {2, 1, 7, 7, 7, 7, 7, 7, 7, 7};
    onNextDialog([](platform::Dialog& form) {
        EXPECT_EQ(form.itemText(idc::CCkdEpi2021::CreatinineUnit),
                  QStringLiteral("mg/dl")); // the saved creatinine unit
        EXPECT_EQ(form.itemText(idc::CCkdEpi2021::AcrUnits), QStringLiteral("mg/mmol"));
        ASSERT_TRUE(form.pickListEntry(idc::CCkdEpi2021::CreatinineUnit, 0));
    });
    view().OpenCalculator(23);
    EXPECT_EQ(entry(23).savedChoices[0], 0);
    EXPECT_EQ(entry(23).savedChoices[1], 1);
    EXPECT_EQ(entry(23).savedChoices[2], 7);
    EXPECT_EQ(loadedCatalogue(dataFile()).entry(23).savedChoices[0], 0);
}

struct UnsafeName {
    const char* label;
    const char* name;
};

class EntryPagePath : public EntryCommands, public ::testing::WithParamInterface<UnsafeName> {};

TEST_P(EntryPagePath, NeverLeavesTheProgramFolder)
{
    // A page the name would reach if it were joined unchecked.
    ASSERT_TRUE(writeFile(userFile(QStringLiteral("secret/secret.htm")), "secret"));
    ASSERT_TRUE(writeFile(userFile(QStringLiteral("Program Files/Quorvane/a/b/a/b.htm")), "deeper"));
    start();
    entry(19).name = QString::fromLatin1(GetParam().name);
    view().FillList();
    QString shown;
    onNextDialog([&shown](platform::Dialog& dialog) { shown = dynamic_cast<CHTML&>(dialog).pageText; });
    view().ShowInterpretation(entry(19));
    EXPECT_EQ(shown, QStringLiteral("Unable to read file"));
}

INSTANTIATE_TEST_SUITE_P(Names, EntryPagePath,
                         ::testing::Values(UnsafeName{"Up", "..\\..\\secret"}, UnsafeName{"DotDot", ".."},
                                           UnsafeName{"Backslash", "a\\b"}, UnsafeName{"Slash", "a/b"},
                                           UnsafeName{"Root", "\\secret"}, UnsafeName{"Drive", "C:secret"},
                                           UnsafeName{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(EntryCommands, AMissingPageShowsThatItCannotBeRead)
{
    start();
    entry(19).name = QStringLiteral("No Such Page");
    QString shown;
    onNextDialog([&shown](platform::Dialog& dialog) { shown = dynamic_cast<CHTML&>(dialog).pageText; });
    view().ShowInterpretation(entry(19));
    EXPECT_EQ(shown, QStringLiteral("Unable to read file"));
}

} // namespace
