// The whole program, driven as a user would: the list, its menu, the forms it opens, the dialogs.
#include "tests/shell/ShellFixture.h"

#include "calculators/FormRegistry.h"
#include "catalogue/QuorvaneDoc.h"
#include "interpretation/CHTML.h"
#include "platform/ui/ListControl.h"
#include "resources/Resources.h"
#include "shell/MainFrm.h"
#include "shell/QuorvaneView.h"
#include "tests/common/TestSupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTreeView>
#include <sys/stat.h>

namespace {

// Types `text` into edit box `id` of a form with its number pad, as taps.
void typeWithPad(platform::Dialog& form, int id, const QString& text)
{
    auto* box = form.item<QLineEdit>(id);
    ASSERT_TRUE(box);
    // Focus changes reach the form only while its window is the active one.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(form.isActiveWindow());
    QTest::mouseClick(box, Qt::LeftButton);
    auto* pad = form.clientArea()->findChild<CNumberPad*>();
    ASSERT_TRUE(pad);
    for (QChar c : text) {
        int key = -1;
        for (int k = 0; k < CNumberPad::kKeyCount; ++k)
            if (pad->KeyChar(k) == c.toLatin1())
                key = k;
        ASSERT_GE(key, 0) << "no key for " << c.toLatin1();
        QTest::mouseClick(pad, Qt::LeftButton, {}, pad->KeyRects()[std::size_t(key)].toRect().center());
    }
}

CQuorvaneDoc loadedCatalogue(const QString& path)
{
    CQuorvaneDoc doc;
    doc.OnNewDocument();
    EXPECT_TRUE(doc.OnOpenDocument(path));
    return doc;
}

QStringList iniKeys(const QString& path)
{
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Version 1.2"));
    return ini.childKeys();
}

using Shell = ShellFixture;

TEST_F(Shell, AFirstStartListsTheCalculatorsByNameWithLargeIconsAndWritesNothing)
{
    start();
    ASSERT_EQ(view().itemCount(), CQuorvaneDoc::kBuiltInCount);
    EXPECT_EQ(view().itemText(0, 0), QStringLiteral("Absolute Neutrophil Count"));
    EXPECT_EQ(view().itemText(1, 0), QStringLiteral("Age Calculator"));
    EXPECT_EQ(view().itemText(2, 0), QStringLiteral("Allowable Blood Loss"));
    EXPECT_EQ(view().style(), platform::ListViewStyle::LargeIcon);
    EXPECT_TRUE(view().numberPadEnabled());
    EXPECT_FALSE(view().favoritesOnly());
    EXPECT_EQ(view().largeImageList().count(), 8);
    EXPECT_EQ(view().smallImageList().imageWidth(), 16);
    EXPECT_EQ(view().itemImage(rowOf(QStringLiteral("QTc"))), 1);
    // The check marks follow the settings.
    platform::CommandBar& bar = *m_app->mainFrame()->commandBar();
    EXPECT_TRUE(bar.isChecked(cmd::LargeIcon));
    EXPECT_FALSE(bar.isChecked(cmd::DetailedList));
    EXPECT_TRUE(bar.isChecked(cmd::NumberPad));
    EXPECT_FALSE(bar.isChecked(cmd::Favorites));
    // "New" is there and does nothing.
    EXPECT_TRUE(choose(cmd::New));
    EXPECT_TRUE(dialogsRun().empty());
    stop();
    EXPECT_FALSE(QFileInfo::exists(settingsFile()));
    EXPECT_FALSE(QFileInfo::exists(dataFile()));
    EXPECT_TRUE(m_messages->messages().empty());
}

TEST_F(Shell, TheReportHasItsThreeColumnsSizedFromTheWidth)
{
    start();
    const int w = view().width();
    ASSERT_EQ(view().columnCount(), 3);
    EXPECT_EQ(view().columnHeading(0), QStringLiteral("Formula"));
    EXPECT_EQ(view().columnHeading(1), QStringLiteral("System"));
    EXPECT_EQ(view().columnHeading(2), QStringLiteral("Comment"));
    EXPECT_EQ(w, CMainFrame::kClientWidth);
    EXPECT_EQ(view().columnWidth(0), w * 3 / 4);
    EXPECT_EQ(view().columnWidth(1), w / 3);
    EXPECT_EQ(view().columnWidth(2), w / 3);
}

TEST_F(Shell, ACalculationsUnitIsKeptInTheDataFileAndShownOnTheNextStart)
{
    start();
    onNextDialog([](platform::Dialog& form) {
        typeWithPad(form, 1010, QStringLiteral("70"));
        typeWithPad(form, 1012, QStringLiteral("175"));
        EXPECT_EQ(form.itemText(1010), QStringLiteral("70"));
        ASSERT_TRUE(form.commandBar()->choose(cmd::Calculate));
        EXPECT_EQ(form.itemText(1110), QStringLiteral("22.9"));
        ASSERT_TRUE(form.pickListEntry(1011, 1));
        EXPECT_EQ(form.itemText(1011), QStringLiteral("lb"));
        EXPECT_EQ(form.itemText(1110), QStringLiteral("22.9")); // a unit pick recomputes nothing
        ASSERT_TRUE(form.commandBar()->choose(cmd::Exit));
    });
    tapRow(rowOf(QStringLiteral("Body Mass Index")));
    ASSERT_EQ(dialogsRun().size(), 1u);
    EXPECT_TRUE(dialogsRun().front().startsWith(QStringLiteral("BMIDlg")));
    EXPECT_EQ(entry(0).savedChoices[0], 1);
    ASSERT_TRUE(QFileInfo::exists(dataFile()));
    EXPECT_EQ(loadedCatalogue(dataFile()).entry(0).savedChoices[0], 1);
    EXPECT_FALSE(m_app->document()->IsModified());

    start();
    QString shownUnit;
    onNextDialog([&shownUnit](platform::Dialog& form) { shownUnit = form.itemText(1011); });
    tapRow(rowOf(QStringLiteral("Body Mass Index")));
    EXPECT_EQ(shownUnit, QStringLiteral("lb"));
}

// A close that changed nothing leaves the data file as it is (no new file renamed over it, no flush
// to the disk); a close that changed a choice writes it.
TEST_F(Shell, OnlyAChangedCatalogueIsWrittenAtAClose)
{
    struct Written {
        quint64 inode = 0;
        qint64 modified = 0; // nanoseconds
    };
    const auto written = [this] {
        struct stat info {};
        EXPECT_EQ(::stat(QFile::encodeName(dataFile()).constData(), &info), 0);
        return Written{quint64(info.st_ino), qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
    };
    const auto closeWithUnit = [this](int unit) {
        onNextDialog([unit](platform::Dialog& form) {
            if (unit >= 0) {
                ASSERT_TRUE(form.pickListEntry(1011, unit));
            }
            ASSERT_TRUE(form.commandBar()->choose(cmd::Exit));
        });
        tapRow(rowOf(QStringLiteral("Body Mass Index")));
    };
    start();
    closeWithUnit(-1); // the first close makes the file
    ASSERT_TRUE(QFileInfo::exists(dataFile()));
    const Written first = written();

    closeWithUnit(-1);
    closeWithUnit(0); // the unit it had
    EXPECT_EQ(written().inode, first.inode);
    EXPECT_EQ(written().modified, first.modified);

    closeWithUnit(1);
    EXPECT_NE(written().inode, first.inode);
    EXPECT_EQ(loadedCatalogue(dataFile()).entry(0).savedChoices[0], 1);
    EXPECT_FALSE(m_app->document()->IsModified());

    // Unchanged again after a start: the file read is the one kept.
    start();
    const Written second = written();
    closeWithUnit(-1);
    EXPECT_EQ(written().inode, second.inode);
    EXPECT_EQ(written().modified, second.modified);
    EXPECT_TRUE(m_messages->messages().empty());
}

TEST_F(Shell, TheFormGetsTheBackgroundThePadSettingAndThePagePath)
{
    writeSettings("[Version%201.2]\nEnableNumberPad=0\n");
    start();
    bool padShown = true;
    QString page;
    bool hasBackground = false;
    onNextDialog([&](platform::Dialog& dialog) {
        auto& form = dynamic_cast<CalculatorForm&>(dialog);
        padShown = form.numberPad() && form.numberPad()->isVisible();
        page = form.interpretationPath;
        hasBackground = !form.backgroundImage.bitmap.isNull();
    });
    tapRow(rowOf(QStringLiteral("Body Mass Index")));
    EXPECT_FALSE(padShown);
    EXPECT_TRUE(hasBackground);
    EXPECT_EQ(page, QStringLiteral("Program Files\\Quorvane\\Body Mass Index\\Body Mass Index.htm"));
}

TEST_F(Shell, TheFirstCalculatorIsCurrentAtStartAndATapOnEmptySpaceOpensNothing)
{
    CQuorvaneDoc doc;
    doc.OnNewDocument();
    doc.entry(14).favorite = 1;
    doc.entry(0).favorite = 1;
    QDir().mkpath(QFileInfo(dataFile()).absolutePath());
    ASSERT_TRUE(doc.OnSaveDocument(dataFile()));
    writeSettings("[Version%201.2]\nDisplayFavorite=1\n");
    start();
    ASSERT_EQ(view().itemCount(), 2);
    EXPECT_EQ(view().selectedRows(), QList<int>{0}) << "the first calculator is selected at start";
    EXPECT_EQ(view().selectionMark(), 0);
    QTest::mouseClick(view().currentView()->viewport(), Qt::LeftButton, {},
                      QPoint(view().width() - 20, view().height() - 20));
    EXPECT_TRUE(dialogsRun().empty());
    view().selectItem(rowOf(QStringLiteral("Ideal Body Weight")));
    onNextDialog({});
    QTest::keyClick(view().currentView(), Qt::Key_Return);
    ASSERT_EQ(dialogsRun().size(), 1u);
    EXPECT_TRUE(dialogsRun().front().startsWith(QStringLiteral("CIdealBodyWeight")));
}

struct StyleCommand {
    const char* name;
    int command;
    platform::ListViewStyle style;
};

class ShellViewCommands : public ShellFixture, public ::testing::WithParamInterface<StyleCommand> {};

TEST_P(ShellViewCommands, WriteTheFiveKeysInOrderAndNeverTheProgramPath)
{
    start();
    std::vector<QString> written;
    auto previous = platform::SettingsStore::setWriteObserver(
        [&written](const QString&, const QString& key) { written.push_back(key); });
    ASSERT_TRUE(choose(GetParam().command));
    platform::SettingsStore::setWriteObserver(std::move(previous));
    EXPECT_EQ(written, (std::vector<QString>{QStringLiteral("DisplayFavorite"),
                                             QStringLiteral("EnableNumberPad"), QStringLiteral("ViewStyle"),
                                             QStringLiteral("IconPath"), QStringLiteral("BackgroundPath")}));
    const QStringList keys = iniKeys(settingsFile());
    EXPECT_EQ(keys.size(), 5);
    EXPECT_FALSE(keys.contains(QStringLiteral("ProgramPath")));
    EXPECT_EQ(view().style(), GetParam().style);
    EXPECT_TRUE(m_app->mainFrame()->commandBar()->isChecked(GetParam().command) ||
                GetParam().command == cmd::NumberPad); // the pad was on, so it is off now

    // The next start reads back what was written.
    const int style = view().viewStyle();
    const bool favorites = view().favoritesOnly();
    const bool pad = view().numberPadEnabled();
    start();
    EXPECT_EQ(view().viewStyle(), style);
    EXPECT_EQ(view().favoritesOnly(), favorites);
    EXPECT_EQ(view().numberPadEnabled(), pad);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, ShellViewCommands,
    ::testing::Values(StyleCommand{"LargeIcon", cmd::LargeIcon, platform::ListViewStyle::LargeIcon},
                      StyleCommand{"SmallIcon", cmd::SmallIcon, platform::ListViewStyle::SmallIcon},
                      StyleCommand{"List", cmd::List, platform::ListViewStyle::List},
                      StyleCommand{"DetailedList", cmd::DetailedList, platform::ListViewStyle::Report},
                      StyleCommand{"Favorites", cmd::Favorites, platform::ListViewStyle::LargeIcon},
                      StyleCommand{"NumberPad", cmd::NumberPad, platform::ListViewStyle::LargeIcon}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Shell, AStyleSwitchKeepsOrderAndSelectionAndFavouritesSortByNameAgain)
{
    start();
    const int qtc = rowOf(QStringLiteral("QTc"));
    view().selectItem(qtc);
    // A click on the "System" heading sorts by system, letter case ignored.
    ASSERT_TRUE(choose(cmd::DetailedList));
    QApplication::processEvents();
    auto* report = qobject_cast<QTreeView*>(view().currentView());
    ASSERT_TRUE(report);
    QHeaderView* header = report->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, 5));
    QStringList systems;
    for (int row = 0; row < view().itemCount(); ++row)
        systems << view().itemText(row, 1);
    QStringList sorted = systems;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(systems, sorted);
    EXPECT_EQ(systems.front(), QStringLiteral("Anthropometric"));
    EXPECT_EQ(view().itemText(view().selectionMark(), 0), QStringLiteral("QTc"));

    ASSERT_TRUE(choose(cmd::SmallIcon));
    EXPECT_EQ(view().itemText(view().selectionMark(), 0), QStringLiteral("QTc"));
    EXPECT_EQ(view().itemText(0, 1), QStringLiteral("Anthropometric"));

    entry(19).favorite = 1; // QTc
    entry(0).favorite = 2;  // only exactly 1 counts in the list
    ASSERT_TRUE(choose(cmd::Favorites));
    ASSERT_EQ(view().itemCount(), 1);
    EXPECT_EQ(view().itemText(0, 0), QStringLiteral("QTc"));
    ASSERT_TRUE(choose(cmd::Favorites));
    EXPECT_EQ(view().itemText(0, 0), QStringLiteral("Absolute Neutrophil Count"));
}

TEST_F(Shell, WithNoFavouritesTheEntryCommandsDoNothing)
{
    writeSettings("[Version%201.2]\nDisplayFavorite=1\n");
    start();
    EXPECT_EQ(view().itemCount(), 0);
    ASSERT_TRUE(choose(cmd::Properties));
    ASSERT_TRUE(choose(cmd::Interpretation));
    QTest::keyClick(view().currentView(), Qt::Key_Return);
    contextMenuAt(QPoint(20, 20), cmd::Open);
    EXPECT_TRUE(dialogsRun().empty());
}

TEST_F(Shell, DamagedViewSettingsFallBackToTheirDefaults)
{
    writeSettings("[Version%201.2]\nViewStyle=7\nDisplayFavorite=yes\nEnableNumberPad=5\n");
    start();
    EXPECT_EQ(view().viewStyle(), 0);
    EXPECT_FALSE(view().favoritesOnly());
    EXPECT_TRUE(view().numberPadEnabled()); // any non-zero value is on
    EXPECT_EQ(view().itemCount(), CQuorvaneDoc::kBuiltInCount);
}

TEST_F(Shell, AProgramPathElsewhereMovesTheDataFileAndThePages)
{
    writeSettings("[Version%201.2]\nProgramPath=Other\\\\Place\\\\\n");
    ASSERT_TRUE(writeFile(userFile(QStringLiteral("Other/Place/QTc/QTc.htm")), "<p>elsewhere</p>"));
    start();
    EXPECT_EQ(view().programPath(), QStringLiteral("Other\\Place\\"));
    EXPECT_EQ(view().dataFilePath(), QStringLiteral("Other\\Place\\data.ves"));
    EXPECT_EQ(view().iconPath(), QStringLiteral("Program Files\\Quorvane\\Default.vmi"));
    EXPECT_EQ(view().backgroundPath(), QStringLiteral("Program Files\\Quorvane\\Default.vmb"));

    onNextDialog({});
    tapRow(rowOf(QStringLiteral("Body Mass Index")));
    EXPECT_TRUE(QFileInfo::exists(userFile(QStringLiteral("Other/Place/data.ves"))));
    EXPECT_FALSE(QFileInfo::exists(dataFile()));

    QString shown;
    onNextDialog([&shown](platform::Dialog& dialog) { shown = dynamic_cast<CHTML&>(dialog).pageText; });
    view().selectItem(rowOf(QStringLiteral("QTc")));
    ASSERT_TRUE(choose(cmd::Interpretation));
    EXPECT_EQ(shown, QStringLiteral("<p>elsewhere</p>"));
    EXPECT_FALSE(iniKeys(settingsFile()).contains(QStringLiteral("ViewStyle"))); // nothing written
}

TEST_F(Shell, TheDataFileIsLoadedOverTheDefaultsAndItsNamesShow)
{
    CQuorvaneDoc doc;
    doc.OnNewDocument();
    doc.entry(19).name = QStringLiteral("Zzz corrected QT");
    doc.entry(19).comment = QStringLiteral("Bazett");
    QDir().mkpath(QFileInfo(dataFile()).absolutePath());
    ASSERT_TRUE(doc.OnSaveDocument(dataFile()));
    start();
    const int row = rowOf(QStringLiteral("Zzz corrected QT"));
    ASSERT_EQ(row, CQuorvaneDoc::kBuiltInCount - 1);
    EXPECT_EQ(view().itemText(row, 2), QStringLiteral("Bazett"));
    EXPECT_EQ(view().interpretationPath(entry(19)),
              QStringLiteral("Program Files\\Quorvane\\Zzz corrected QT\\Zzz corrected QT.htm"));
}

TEST_F(Shell, ADamagedDataFileIsReportedAndTheProgramCarriesOn)
{
    ASSERT_TRUE(writeFile(dataFile(), testsupport::hex("FF FE FF 05 41 00")));
    start();
    ASSERT_EQ(m_messages->messages().size(), 1u);
    EXPECT_TRUE(m_messages->messages().front().text.startsWith(QStringLiteral("Unexpected file format. ")));
    EXPECT_EQ(view().itemCount(), CQuorvaneDoc::kBuiltInCount);
}

TEST_F(Shell, ADamagedDataFileIsKeptBesideItBeforeTheFirstSave)
{
    CQuorvaneDoc doc;
    doc.OnNewDocument();
    for (int k = 0; k < CQuorvaneDoc::kEntryCount; ++k)
        doc.entry(k).comment = QStringLiteral("note %1").arg(k);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(dataFile()).absolutePath()));
    ASSERT_TRUE(doc.OnSaveDocument(dataFile()));
    // Entry 3's name claims 65534 characters: the 46 records after it are whole but unreadable.
    QByteArray damaged = readFile(dataFile());
    const qsizetype at = damaged.indexOf(testsupport::hex("FF FE FF 19 41 00 62 00"));
    ASSERT_GT(at, 0);
    damaged.replace(at + 3, 3, testsupport::hex("FF FE FF"));
    ASSERT_TRUE(writeFile(dataFile(), damaged));

    start();
    ASSERT_EQ(m_messages->messages().size(), 1u);
    EXPECT_EQ(
        m_messages->messages().front().text,
        QStringLiteral("Unexpected file format. The catalogue %1 could not be read completely; it will be "
                       "kept as data.ves.damaged.")
            .arg(QDir::toNativeSeparators(dataFile())));
    EXPECT_EQ(entry(2).comment, QStringLiteral("note 2"));

    onNextDialog({});
    tapRow(rowOf(QStringLiteral("Body Mass Index")));
    EXPECT_EQ(m_messages->messages().size(), 1u);
    EXPECT_EQ(readFile(dataFile() + QStringLiteral(".damaged")), damaged);
    EXPECT_EQ(loadedCatalogue(dataFile()).entry(2).comment, QStringLiteral("note 2"));

    // Kept once: the next saves and the next start go on as usual.
    onNextDialog({});
    tapRow(rowOf(QStringLiteral("Body Mass Index")));
    start();
    EXPECT_EQ(m_messages->messages().size(), 1u);
    EXPECT_EQ(
        QDir(QFileInfo(dataFile()).absolutePath()).entryList({QStringLiteral("data.ves*")}, QDir::Files),
        (QStringList{QStringLiteral("data.ves"), QStringLiteral("data.ves.damaged")}));
}

TEST_F(Shell, OnlyTheProgramsOwnLeftoverTemporariesGoAtStart)
{
    ASSERT_TRUE(writeFile(dataFile(), QByteArray()));
    const QDateTime saved = QFileInfo(dataFile()).lastModified();
    const auto leftover = [&](const char* name, int secondsAfterTheSave) {
        QFile f(userFile(QStringLiteral("Program Files/Quorvane/") + QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("a whole catalogue");
        ASSERT_TRUE(f.flush());
        ASSERT_TRUE(f.setFileTime(saved.addSecs(secondsAfterTheSave), QFileDevice::FileModificationTime));
    };
    leftover(".data.ves.quorvane-save-Ab12Cd", -60);
    leftover(".data.ves.quorvane-save-zz99ZZ", 60); // newer: a save under way, perhaps
    leftover(".data.ves.quorvane-save-Ab12C", -60); // not a temporary's name
    // A user's own copies, whatever their names look like.
    for (const char* name : {"data.ves.backup", "data.ves.201231", "data.ves.old001", "data.ves.Ab12Cd",
                             "data.ves.damaged", "data.ves.bak"})
        leftover(name, -60);
    start();
    EXPECT_TRUE(m_messages->messages().empty());
    EXPECT_EQ(QDir(QFileInfo(dataFile()).absolutePath())
                  .entryList({QStringLiteral("*data.ves*")}, QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral(".data.ves.lock"), QStringLiteral(".data.ves.quorvane-save-Ab12C"),
                           QStringLiteral(".data.ves.quorvane-save-zz99ZZ"), QStringLiteral("data.ves"),
                           QStringLiteral("data.ves.201231"), QStringLiteral("data.ves.Ab12Cd"),
                           QStringLiteral("data.ves.backup"), QStringLiteral("data.ves.bak"),
                           QStringLiteral("data.ves.damaged"), QStringLiteral("data.ves.old001")}));
}

struct UnsavablePlace {
    const char* name;
    const char* settings; // the settings file, if any
    // What stands in the way, made in the user root (`user`) or beside it (`elsewhere`).
    std::function<void(const QString& user, const QString& elsewhere)> make;
    const char* says; // in the message
};

void PrintTo(const UnsavablePlace& row, std::ostream* os)
{
    *os << row.name;
}

class ShellUnsavable : public ShellFixture, public ::testing::WithParamInterface<UnsavablePlace> {};

TEST_P(ShellUnsavable, IsNamedWithItsReasonAtStartAndAtEachSave)
{
    if (GetParam().settings)
        writeSettings(GetParam().settings);
    const QString elsewhere = m_root.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    GetParam().make(userFile(QString()), elsewhere);
    start();
    ASSERT_EQ(m_messages->messages().size(), 1u);
    const QString text = m_messages->messages().front().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Invalid filename. The catalogue cannot be saved: ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(GetParam().says))) << text.toStdString();

    onNextDialog({});
    tapRow(rowOf(QStringLiteral("Body Mass Index")));
    ASSERT_EQ(m_messages->messages().size(), 2u);
    EXPECT_EQ(m_messages->messages().back().text, text);
    EXPECT_TRUE(m_app->document()->IsModified());
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Shell, ShellUnsavable,
    ::testing::Values(UnsavablePlace{"AFolderInPlaceOfTheDataFile", nullptr,
                                     [](const QString& user, const QString&) {
                                         ASSERT_TRUE(QDir().mkpath(
                                             user + QStringLiteral("/Program Files/Quorvane/data.ves")));
                                     },
                                     "Program Files/Quorvane/data.ves is a folder"},
                      UnsavablePlace{"AFolderLinkedOutOfTheUserFolder", nullptr,
                                     [](const QString& user, const QString& elsewhere) {
                                         ASSERT_TRUE(QDir().mkpath(user + QStringLiteral("/Program Files")));
                                         ASSERT_TRUE(QFile::link(
                                             elsewhere, user + QStringLiteral("/Program Files/Quorvane")));
                                     },
                                     "Program Files/Quorvane leads to "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Shell, TheSkinsDialogListsTheSkinFilesAndItsChoiceCountsEvenWhenCancelled)
{
    start();
    const QImage before = view().largeImageList().image(0);
    onNextDialog([](platform::Dialog& dialog) {
        EXPECT_EQ(dialog.itemText(1153), QStringLiteral("Default.vmi"));
        auto* files = dialog.item<QListWidget>(1151);
        ASSERT_TRUE(files);
        QStringList names;
        for (int i = 0; i < files->count(); ++i)
            names << files->item(i)->text();
        EXPECT_EQ(names, (QStringList{QStringLiteral("Default.vmi"), QStringLiteral("HighContrast.vmi"),
                                      QStringLiteral("Slate.vmi")}));
        // "Select" with nothing chosen changes nothing.
        QTest::mouseClick(dialog.item<QPushButton>(1152), Qt::LeftButton);
        EXPECT_EQ(dialog.itemText(1153), QStringLiteral("Default.vmi"));
        files->setCurrentRow(2);
        QTest::mouseClick(dialog.item<QPushButton>(1152), Qt::LeftButton);
        EXPECT_EQ(dialog.itemText(1153), QStringLiteral("Slate.vmi"));

        ASSERT_TRUE(dialog.pickListEntry(1092, 1));
        EXPECT_EQ(dialog.itemText(1153), QStringLiteral("Default.vmb"));
        EXPECT_EQ(files->count(), 3);
        EXPECT_EQ(files->item(0)->text(), QStringLiteral("Default.vmb"));
        // Closed as cancelled by the runner: the choice stands all the same.
    });
    ASSERT_TRUE(choose(cmd::Skins));
    ASSERT_EQ(dialogsRun().size(), 1u);
    EXPECT_EQ(view().iconPath(), QStringLiteral("Slate.vmi"));
    EXPECT_EQ(view().backgroundPath(), QStringLiteral("Program Files\\Quorvane\\Default.vmb"));
    EXPECT_EQ(
        platform::SettingsStore::readString(QStringLiteral("Version 1.2"), QStringLiteral("IconPath"), {}),
        QStringLiteral("Slate.vmi"));
    // The items keep their image numbers and show the new pictures.
    EXPECT_EQ(view().itemCount(), CQuorvaneDoc::kBuiltInCount);
    EXPECT_NE(view().largeImageList().image(0), before);
}

TEST_F(Shell, TheSkinsButtonKeepsItsPlaceAtTheLowerRight)
{
    start();
    onNextDialog([](platform::Dialog& dialog) {
        QWidget* button = dialog.item(1152);
        ASSERT_TRUE(button);
        const QSize client = dialog.clientArea()->size();
        EXPECT_EQ(button->geometry().right(), client.width() - 10 - 1);
        EXPECT_EQ(button->geometry().bottom(), client.height() - 10 - 1);
    });
    ASSERT_TRUE(choose(cmd::Skins));
}

TEST_F(Shell, ANamedIconSkinThatIsMissingLeavesTheListWithoutPictures)
{
    writeSettings("[Version%201.2]\nIconPath=Nowhere.vmi\n");
    start();
    EXPECT_TRUE(view().largeImageList().isNull());
    EXPECT_EQ(view().itemCount(), CQuorvaneDoc::kBuiltInCount);
    const QModelIndex first = view().currentView()->model()->index(0, 0);
    EXPECT_FALSE(first.data(Qt::DecorationRole).isValid());
}

} // namespace
