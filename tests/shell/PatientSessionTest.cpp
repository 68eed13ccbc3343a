// One patient's session through the whole program: values carried between forms stay in memory,
// New Patient forgets them, and nothing of the patient reaches any file the program writes.
#include "tests/shell/ShellFixture.h"

#include "calculators/FormDriver.h"
#include "formulas/History.h"
#include "formulas/Patient.h"
#include "resources/Resources.h"
#include "shell/HistoryWindow.h"
#include "shell/MainFrm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QFile>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <cstring>

namespace {

class PatientSession : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // Every place a program may write under the user's home lies inside the temporary root.
        for (const char* name : {"HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
            m_saved.emplace_back(name, qgetenv(name));
            qputenv(name, m_root.filePath(QString::fromLatin1(name).toLower()).toLocal8Bit());
        }
        SessionPatient().clear();
        SessionPatient().sharing = true;
        SessionHistory().clear();
    }
    void TearDown() override
    {
        ShellFixture::TearDown();
        for (const auto& [name, value] : m_saved)
            qputenv(name, value);
        SessionPatient().clear();
        SessionPatient().sharing = true;
    }

    // Opens the calculator `name` from the list and runs `steps` on it (FormDriver's syntax).
    void runForm(const QString& name, const QStringList& steps, QString* shownAfterOpen = nullptr,
                 int shownItem = 0)
    {
        onNextDialog([&](platform::Dialog& dialog) {
            auto* form = dynamic_cast<CalculatorForm*>(&dialog);
            ASSERT_NE(form, nullptr);
            if (shownAfterOpen)
                *shownAfterOpen = form->itemText(shownItem);
            FormDriver driver(*form, FormDriver::Typing::Keys);
            for (const QString& step : steps)
                ASSERT_EQ(driver.apply(step), QString()) << step.toStdString();
            form->sendCommand(cmd::Exit);
        });
        const int row = rowOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        tapRow(row);
    }

    std::vector<std::pair<const char*, QByteArray>> m_saved;
};

// The ways a number can sit in a file: as text (8-bit and UTF-16) and as a float or double.
std::vector<QByteArray> encodings(const char* text, double value)
{
    const QString s = QString::fromLatin1(text);
    QByteArray utf16(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
    const float f = float(value);
    return {QByteArray(text), utf16, QByteArray(reinterpret_cast<const char*>(&f), sizeof f),
            QByteArray(reinterpret_cast<const char*>(&value), sizeof value)};
}

TEST_F(PatientSession, NoValueOfThePatientReachesAnyFileTheProgramWrites)
{
    start();
    runForm(QStringLiteral("Body Mass Index"), {QStringLiteral("1010=73.21"), QStringLiteral("1012=168.4"),
                                                QStringLiteral("calculate"), QStringLiteral("1011=#1")});
    ASSERT_FALSE(HasFatalFailure());
    QString carriedWeight;
    runForm(QStringLiteral("Estimated Clearance of Creatinine (Cockroft)"),
            {QStringLiteral("1037=67"), QStringLiteral("1039=123.4"), QStringLiteral("1047=#1"),
             QStringLiteral("calculate")},
            &carriedWeight, 1010);
    ASSERT_FALSE(HasFatalFailure());
    // The session did hold the values (so that the scan below means something).
    EXPECT_EQ(carriedWeight, QStringLiteral("73.21"));
    ASSERT_NE(SessionPatient().find(PatientKind::Creatinine), nullptr);
    ASSERT_TRUE(choose(cmd::SmallIcon)); // a settings write
    stop();

    int files = 0;
    QDirIterator it(m_root.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray bytes = file.readAll();
        ++files;
        for (const auto& [text, value] : {std::pair{"73.21", 73.21}, {"168.4", 168.4}, {"123.4", 123.4}})
            for (const QByteArray& needle : encodings(text, value))
                EXPECT_FALSE(bytes.contains(needle)) << text << " in " << path.toStdString();
    }
    EXPECT_GE(files, 2) << "the data file and the settings were written";
}

TEST_F(PatientSession, NewPatientAsksOnlyWhenValuesAreHeldAndSharingCanBeTurnedOff)
{
    start();
    CMainFrame& frame = *m_app->mainFrame();
    int asked = 0;
    bool answer = false;
    frame.confirm = [&](const QString&) {
        ++asked;
        return answer;
    };
    ASSERT_TRUE(choose(cmd::NewPatient));
    EXPECT_EQ(asked, 0);

    runForm(QStringLiteral("Body Mass Index"),
            {QStringLiteral("1010=70"), QStringLiteral("1012=175"), QStringLiteral("calculate")});
    ASSERT_FALSE(SessionPatient().isEmpty());
    ASSERT_TRUE(choose(cmd::NewPatient));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(SessionPatient().isEmpty()) << "the user said no";
    answer = true;
    QAction* newPatient = frame.commandBar()->commandAction(cmd::NewPatient);
    ASSERT_NE(newPatient, nullptr);
    EXPECT_EQ(newPatient->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    newPatient->trigger();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(SessionPatient().isEmpty());

    QAction* share = frame.commandBar()->commandAction(cmd::SharePatient);
    ASSERT_NE(share, nullptr);
    EXPECT_TRUE(share->isChecked());
    ASSERT_TRUE(choose(cmd::SharePatient));
    EXPECT_FALSE(SessionPatient().sharing);
    EXPECT_FALSE(share->isChecked());
    runForm(QStringLiteral("Body Mass Index"),
            {QStringLiteral("1010=70"), QStringLiteral("1012=175"), QStringLiteral("calculate")});
    EXPECT_TRUE(SessionPatient().isEmpty());
}

TEST_F(PatientSession, HistoryListsEachResultNewestFirstAndOpensAndCopiesItsRecord)
{
    start();
    runForm(QStringLiteral("Body Mass Index"),
            {QStringLiteral("1010=70"), QStringLiteral("1012=175"), QStringLiteral("calculate")});
    // A Calculate that shows nothing adds no row.
    runForm(QStringLiteral("Body Mass Index"), {QStringLiteral("1012=0"), QStringLiteral("calculate")});
    runForm(QStringLiteral("Estimated Clearance of Creatinine (Cockroft)"),
            {QStringLiteral("1037=60"), QStringLiteral("1039=90"), QStringLiteral("1047=#1"),
             QStringLiteral("calculate")});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(SessionHistory().rows().size(), 2u);

    CMainFrame& frame = *m_app->mainFrame();
    QAction* history = frame.commandBar()->commandAction(cmd::History);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    history->trigger();
    HistoryWindow* window = frame.historyWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    QTreeWidget* list = window->list();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    const QTreeWidgetItem* newest = list->topLevelItem(0);
    EXPECT_EQ(newest->text(1), QStringLiteral("Estimated Clearance of Creatinine (Cockroft)"));
    const QTreeWidgetItem* bmi = list->topLevelItem(1);
    EXPECT_EQ(bmi->text(1), QStringLiteral("Body Mass Index"));
    EXPECT_EQ(bmi->text(2), QStringLiteral("Weight 70 kg; Height 175 cm"));
    EXPECT_EQ(bmi->text(3), QStringLiteral("BMI 22.9 kg/m2"));
    EXPECT_TRUE(bmi->text(4).startsWith(QStringLiteral("BMI: Normal"))) << bmi->text(4).toStdString();

    list->setCurrentItem(list->topLevelItem(1));
    window->openCurrent();
    ASSERT_NE(window->recordView(), nullptr);
    const QString record = window->recordView()->toPlainText();
    EXPECT_TRUE(record.startsWith(QStringLiteral("Body Mass Index"))) << record.toStdString();
    EXPECT_TRUE(record.contains(QStringLiteral("22.9")));
    EXPECT_TRUE(record.contains(QStringLiteral("Working:"))) << record.toStdString();

    list->clearSelection();
    list->topLevelItem(0)->setSelected(true);
    list->topLevelItem(1)->setSelected(true);
    window->copySelected();
    const QString copied = QApplication::clipboard()->text();
    EXPECT_EQ(copied, SessionHistory().rows()[1].record + u'\n' + SessionHistory().rows()[0].record);

    frame.confirm = [](const QString&) { return true; };
    ASSERT_TRUE(choose(cmd::NewPatient));
    EXPECT_TRUE(SessionHistory().isEmpty());
    EXPECT_EQ(list->topLevelItemCount(), 0);
}

} // namespace
