// One patient's session through the whole program: values carried between forms stay in memory,
// New Patient forgets them, and nothing of the patient reaches any file the program writes.
#include "tests/shell/ShellFixture.h"

#include "calculators/FormDriver.h"
#include "formulas/History.h"
#include "formulas/Patient.h"
#include "resources/Resources.h"
#include "shell/HistoryWindow.h"
#include "shell/MainFrm.h"
#include "shell/RecordPrint.h"
#include "tests/common/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTreeWidget>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

// Runs calculators as a user would type into them and checks where the patient's values go: the
// session, the history, the clipboard, exports, prints and the program's own files. A test calls
// start(), then runForm, which sets a handler for the next dialog and taps the calculator's row;
// the results are then read from SessionPatient and SessionHistory or through the main frame's
// history window. Those two and the form's record printer outlive a test, so SetUp and TearDown
// reset them. Tests that search files call stop() first.
class PatientSession : public ShellFixture {
protected:
    // The patient and the history are shared by the tests of a process, so each test begins with
    // no values, sharing on and no rows, whatever the test before it left.
    void SetUp() override
    {
        ShellFixture::SetUp();
        // Every place a program may write under the user's home lies inside the temporary root.
        for (const char* name : {"HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
            // The old value is kept before it is overwritten, for TearDown to put back. HOME
            // becomes the folder "home" under the root, XDG_CACHE_HOME the folder
            // "xdg_cache_home".
            m_saved.emplace_back(name, qgetenv(name));
            qputenv(name, m_root.filePath(QString::fromLatin1(name).toLower()).toLocal8Bit());
        }
        SessionPatient().clear();
        SessionPatient().sharing = true;
        SessionHistory().clear();
    }
    // The base is taken down while the home folders still point into the temporary root; the
    // variables get their old values after that.
    void TearDown() override
    {
        ShellFixture::TearDown();
        for (const auto& [name, value] : m_saved)
            qputenv(name, value);
        SessionPatient().clear();
        SessionPatient().sharing = true;
        CalculatorForm::recordPrinter() = nullptr; // a test's printer holds its locals
    }

    // Opens the calculator `name` from the list and runs `steps` on it (FormDriver's syntax).
    void runForm(const QString& name, const QStringList& steps, QString* shownAfterOpen = nullptr,
                 int shownItem = 0)
    {
        // The handler is set before the tap that opens the form. It holds the arguments and locals
        // by reference, so it has to run before tapRow returns; callers rely on this when they
        // read `shownAfterOpen` right after the call.
        onNextDialog([&](platform::Dialog& dialog) {
            auto* form = dynamic_cast<CalculatorForm*>(&dialog);
            // An ASSERT inside the handler leaves the handler alone, not the test. That is why
            // tests look at HasFatalFailure() after runForm.
            ASSERT_NE(form, nullptr);
            // Read before any step is applied, so the text is what the form opened with, such as a
            // value carried over from another form.
            if (shownAfterOpen)
                *shownAfterOpen = form->itemText(shownItem);
            FormDriver driver(*form, FormDriver::Typing::Keys);
            // apply() gives an empty string when a step worked; any other text is the reason shown
            // by the failure.
            for (const QString& step : steps)
                ASSERT_EQ(driver.apply(step), QString()) << step.toStdString();
            form->sendCommand(cmd::Exit);
        });
        const int row = rowOf(name);
        // A calculator that is not in the list must stop here, before a tap on a row that does not
        // exist.
        ASSERT_GE(row, 0) << name.toStdString();
        tapRow(row);
    }

    // BMI and Cockcroft-Gault calculated, the history window open with both rows selected.
    HistoryWindow& historyOfTwo()
    {
        // These inputs are what the export and print tests look for: "Weight 70 kg", "Height 175
        // cm", and further down "Plasma creatinine 1.1 mg/dl". The weight is typed once, in the
        // first form; the second form's steps leave it out because it is carried over.
        runForm(QStringLiteral("Body Mass Index"),
                {QStringLiteral("1010=70"), QStringLiteral("1012=175"), QStringLiteral("calculate")});
        runForm(QStringLiteral("Estimated Clearance of Creatinine (Cockroft)"),
                {QStringLiteral("1037=60"), QStringLiteral("1041=#2"), QStringLiteral("1039=1.1"),
                 QStringLiteral("1047=#1"), QStringLiteral("calculate")});
        m_app->mainFrame()->commandBar()->commandAction(cmd::History)->trigger();
        HistoryWindow* window = m_app->mainFrame()->historyWindow();
        // Export, print and copy work on the selected rows, so both are selected here and callers
        // can go straight to them.
        window->list()->selectAll();
        return *window;
    }

    // Each variable's name with its value from before the test. The names are string literals, so
    // the bare pointers stay valid.
    std::vector<std::pair<const char*, QByteArray>> m_saved;
};

// The ways a number can sit in a file: as text (8-bit and UTF-16) and as a float or double.
std::vector<QByteArray> encodings(const char* text, double value)
{
    // The UTF-16 bytes are in the machine's own order and have no terminator, so they match in the
    // middle of a longer text too. For "73.21" the four results are 5, 10, 4 and 8 bytes long.
    const QString s = QString::fromLatin1(text);
    QByteArray utf16(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
    const float f = float(value);
    return {QByteArray(text), utf16, QByteArray(reinterpret_cast<const char*>(&f), sizeof f),
            QByteArray(reinterpret_cast<const char*>(&value), sizeof value)};
}

// Every file under `root` (hidden ones too) with its bytes; a file that cannot be read has none.
std::vector<std::pair<QString, QByteArray>> filesUnder(const QString& root)
{
    std::vector<std::pair<QString, QByteArray>> files;
    // Without the Hidden and System flags the iterator would pass over dot files and special
    // files, and a value left in one would go unseen.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // EXPECT, because ASSERT cannot be used in a function that returns a value. A file that
        // does not open fails the test and still takes its place in the list.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        files.emplace_back(path, file.readAll());
    }
    return files;
}

// The three values searched for have enough digits that they are unlikely to turn up by chance.
// The age 67 is typed but not searched for, as two such characters could occur anywhere.
TEST_F(PatientSession, NoValueOfThePatientReachesAnyFileTheProgramWrites)
{
    start();
    runForm(QStringLiteral("Body Mass Index"), {QStringLiteral("1010=73.21"), QStringLiteral("1012=168.4"),
                                                QStringLiteral("calculate"), QStringLiteral("1011=#1")});
    ASSERT_FALSE(HasFatalFailure());
    QString carriedWeight;
    // The steps do not type item 1010. Its text on opening is the weight carried over from the
    // Body Mass Index form, and the Cockcroft-Gault calculation uses it.
    runForm(QStringLiteral("Estimated Clearance of Creatinine (Cockroft)"),
            {QStringLiteral("1037=67"), QStringLiteral("1039=123.4"), QStringLiteral("1047=#1"),
             QStringLiteral("calculate")},
            &carriedWeight, 1010);
    ASSERT_FALSE(HasFatalFailure());
    // The session did hold the values (so that the scan below means something).
    EXPECT_EQ(carriedWeight, QStringLiteral("73.21"));
    ASSERT_NE(SessionPatient().find(PatientKind::Creatinine), nullptr);
    ASSERT_TRUE(choose(cmd::SmallIcon)); // a settings write
    // The program is stopped before the scan, so that anything it writes while closing is searched
    // as well.
    stop();

    const std::vector<std::pair<QString, QByteArray>> files = filesUnder(m_root.path());
    // Each file is searched for 3 values in 4 encodings, 12 searches in all. The message names the
    // value and the file.
    for (const auto& [path, bytes] : files)
        for (const auto& [text, value] : {std::pair{"73.21", 73.21}, {"168.4", 168.4}, {"123.4", 123.4}})
            for (const QByteArray& needle : encodings(text, value))
                EXPECT_FALSE(bytes.contains(needle)) << text << " in " << path.toStdString();
    // On an empty tree the loops above would pass without checking anything; this makes sure there
    // was something to search.
    EXPECT_GE(files.size(), 2u) << "the data file and the settings were written";
}

TEST_F(PatientSession, ExportWritesOnlyWhereTheUserNamesAndNothingWhenCancelled)
{
    start();
    HistoryWindow& window = historyOfTwo();
    ASSERT_FALSE(HasFatalFailure());
    // An empty path stands for a cancelled choice. Had this export written the records somewhere
    // all the same, the scan at the end would find them.
    window.chooseExportFile = [](HistoryWindow::ExportFormat*) { return QString(); }; // cancelled
    window.exportSelected();
    const QString exported = m_root.filePath(QStringLiteral("chosen/results.csv"));
    // The export does not make missing folders, as the last step of the next test shows, so the
    // folder is made here.
    QDir().mkpath(QFileInfo(exported).path());
    // The chooser answers in two ways: the format through the pointer, the path as its return
    // value.
    window.chooseExportFile = [&](HistoryWindow::ExportFormat* format) {
        *format = HistoryWindow::ExportFormat::Csv;
        return exported;
    };
    window.exportSelected();
    stop();
    // The weight typed (70) is in the file the user named and in no other.
    for (const auto& [path, bytes] : filesUnder(m_root.path())) {
        // Comparing the two truth values checks both directions at once: the named file must hold
        // the text, and every other file must not.
        EXPECT_EQ(bytes.contains("Weight 70 kg"), path == exported) << path.toStdString();
        EXPECT_EQ(bytes.contains("Plasma creatinine 1.1 mg/dl"), path == exported) << path.toStdString();
    }
}

TEST_F(PatientSession, HistoryExportsTheSelectedRowsAsFhirCsvAndText)
{
    start();
    HistoryWindow& window = historyOfTwo();
    ASSERT_FALSE(HasFatalFailure());
    // Sets a chooser for this format and path, exports and reads the file back. The chooser refers
    // to locals of this call, so each later export in this test sets its own first.
    const auto exportAs = [&](HistoryWindow::ExportFormat format, const QString& name) {
        const QString path = m_root.filePath(name);
        window.chooseExportFile = [&](HistoryWindow::ExportFormat* picked) {
            *picked = format;
            return path;
        };
        window.exportSelected();
        return readFile(path);
    };

    const QJsonObject bundle =
        QJsonDocument::fromJson(exportAs(HistoryWindow::ExportFormat::Fhir, QStringLiteral("r.json")))
            .object();
    EXPECT_EQ(bundle.value(QLatin1String("resourceType")).toString(), QStringLiteral("Bundle"));
    EXPECT_EQ(bundle.value(QLatin1String("type")).toString(), QStringLiteral("collection"));
    const QJsonArray entries = bundle.value(QLatin1String("entry")).toArray();
    ASSERT_EQ(entries.size(), 2);
    QStringList codes;
    // A missing key or index gives an undefined value and in the end an empty string. A wrong
    // structure therefore fails the comparison of the codes below instead of crashing here.
    for (const QJsonValue& entry : entries)
        codes << entry.toObject()
                     .value(QLatin1String("resource"))
                     .toObject()
                     .value(QLatin1String("code"))
                     .toObject()
                     .value(QLatin1String("coding"))
                     .toArray()
                     .at(0)
                     .toObject()
                     .value(QLatin1String("code"))
                     .toString();
    // The body mass index was calculated first and stands first in the bundle, although the window
    // lists the newest row at the top.
    EXPECT_EQ(codes, (QStringList{QStringLiteral("39156-5"), QStringLiteral("35591-7")})) << "oldest first";
    const QJsonObject bmi = entries.at(0).toObject().value(QLatin1String("resource")).toObject();
    // The number exported is the rounded one that was shown, 22.9, and not 70 / 1.75² = 22.857.
    EXPECT_EQ(bmi.value(QLatin1String("valueQuantity")).toObject().value(QLatin1String("value")).toDouble(),
              22.9);

    const QByteArray csv = exportAs(HistoryWindow::ExportFormat::Csv, QStringLiteral("r.csv"));
    const QList<QByteArray> lines = csv.split('\n');
    ASSERT_EQ(lines.size(), 4) << csv.toStdString(); // header, two rows, the empty rest after the last CRLF
    // The text was split at the line feeds, so each line keeps the carriage return of its CRLF.
    EXPECT_EQ(lines[0], "time,calculator,inputs,results,categories,hints\r");
    EXPECT_TRUE(lines[1].contains(",Body Mass Index,Weight 70 kg; Height 175 cm,BMI 22.9 kg/m2,"))
        << csv.toStdString();
    // The name has parentheses but no comma, so a CSV writer may quote it or not; both are
    // accepted.
    EXPECT_TRUE(lines[2].contains("\"Estimated Clearance of Creatinine (Cockroft)\"") ||
                lines[2].contains(",Estimated Clearance of Creatinine (Cockroft),"))
        << csv.toStdString();

    const QString text =
        QString::fromUtf8(exportAs(HistoryWindow::ExportFormat::Text, QStringLiteral("r.txt")));
    // The text export runs from oldest to newest too, so the body mass index opens it.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Body Mass Index\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nWorking:\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Cockcroft DW, Gault MH"))) << text.toStdString();

    // One row selected: only its record.
    window.list()->clearSelection();
    window.list()->topLevelItem(0)->setSelected(true); // the newest, Cockcroft-Gault
    const QByteArray one = exportAs(HistoryWindow::ExportFormat::Csv, QStringLiteral("one.csv"));
    // Two line ends: the header and the one selected row.
    EXPECT_EQ(one.count('\n'), 2) << one.toStdString();
    EXPECT_FALSE(one.contains("Body Mass Index")) << one.toStdString();

    // A file that cannot be written is named, and nothing else changes.
    window.chooseExportFile = [&](HistoryWindow::ExportFormat* format) {
        *format = HistoryWindow::ExportFormat::Text;
        return m_root.filePath(QStringLiteral("no-such-folder/r.txt"));
    };
    window.exportSelected();
    ASSERT_FALSE(m_messages->messages().empty());
    // The last message is looked at, as that is the one the failed export has just added.
    EXPECT_TRUE(m_messages->messages().back().text.contains(QStringLiteral("could not be exported")))
        << m_messages->messages().back().text.toStdString();
}

// The PDF's text as pdftotext reads it back, and its page size as pdfinfo gives it.
struct PdfText {
    // Empty when pdftotext does not start or does not finish within 30 s, so a check for any
    // expected word then fails.
    QString text;
    // The whole "Page size:" line of pdfinfo, which also names the format, such as "(A4)"; empty
    // when there is no such line.
    QString pageSize;
};

PdfText readPdf(const QString& path)
{
    PdfText pdf;
    QProcess text;
    // "-layout" keeps the columns of the page together, and "-" as the output sends the text to
    // standard output.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (text.waitForFinished(30000))
        pdf.text = QString::fromUtf8(text.readAllStandardOutput());
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    if (info.waitForFinished(30000))
        for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(u'\n'))
            if (line.startsWith(QLatin1String("Page size:")))
                pdf.pageSize = line;
    return pdf;
}

// Prints the same two records once for each page size. A printer set by the test replaces the real
// one and writes a PDF, which is then read back with external tools.
TEST_F(PatientSession, PrintWritesThePdfOfTheRecordsOnA4AndLetter)
{
    QUORVANE_SKIP_WITHOUT(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
                              !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(),
                          "pdftotext and pdfinfo (poppler-utils) read the PDF back");
    start();
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION)); // as the program's start does
    HistoryWindow& window = historyOfTwo();
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& [size, name] :
         {std::pair{QPageSize::A4, "(A4)"}, std::pair{QPageSize::Letter, "(letter)"}}) {
        // Two characters after the bracket name the file: "(A4)" gives A4.pdf and "(letter)" gives
        // le.pdf, so the second PDF does not overwrite the first.
        const QString path = m_root.filePath(QString::fromLatin1(name).mid(1, 2) + QStringLiteral(".pdf"));
        // Set to 0 for each size, so a printer that is not called fails the count below.
        std::size_t printed = 0;
        // `size` is a structured binding, which a lambda cannot capture by itself in C++17; the
        // initialised capture copies it under another name.
        CalculatorForm::recordPrinter() = [&, pageSize = size](QWidget*,
                                                               const std::vector<ResultRecord>& records) {
            printed = records.size();
            // WriteRecordsPdf gives an empty string on success; any other text fails the test and
            // is shown.
            EXPECT_EQ(WriteRecordsPdf(path, records, pageSize), QString());
        };
        window.printSelected();
        EXPECT_EQ(printed, 2u);
        const PdfText pdf = readPdf(path);
        EXPECT_TRUE(pdf.pageSize.contains(QLatin1String(name))) << pdf.pageSize.toStdString();
        // The words come from each part of the record: inputs, result, category, working,
        // references, and the line with the program's name and version. "BMI = 70" is the start of
        // the working, where the weight is put into the formula.
        for (const char* expected :
             {"Body Mass Index", "Weight", "70 kg", "Height", "175 cm", "BMI", "22.9 kg/m2", "Normal weight",
              "Working", "BMI = 70", "References", "Keys A et al.",
              "Estimated Clearance of Creatinine (Cockroft)", "Cockcroft DW, Gault MH", "Plasma creatinine",
              "1.1 mg/dl", "Quorvane " QUORVANE_VERSION, "Calculated:"})
            EXPECT_TRUE(pdf.text.contains(QString::fromUtf8(expected))) << expected << " not in:\n"
                                                                        << pdf.text.toStdString();
    }
}

TEST_F(PatientSession, PrintInAFormsOptionsPrintsItsLastResult)
{
    start();
    std::vector<ResultRecord> printed;
    // Stands in for the printer and keeps a copy of the records. Each print replaces the last one,
    // so `printed` holds the latest alone.
    CalculatorForm::recordPrinter() = [&](QWidget*, const std::vector<ResultRecord>& records) {
        printed = records;
    };
    // Nothing calculated: said so, nothing printed.
    onNextDialog([&](platform::Dialog& dialog) {
        auto& form = dynamic_cast<CalculatorForm&>(dialog);
        // With no result yet this must not reach the printer. The message it gives instead is
        // looked for at the end of the test.
        form.sendCommand(cmd::PrintResult);
        EXPECT_TRUE(printed.empty());
        FormDriver driver(form, FormDriver::Typing::Keys);
        for (const char* step : {"1010=70", "1012=175", "calculate"})
            ASSERT_EQ(driver.apply(QString::fromLatin1(step)), QString());
        std::this_thread::sleep_for(std::chrono::milliseconds(20)); // the print is later than the Calculate
        form.sendCommand(cmd::PrintResult);
        // An input changed since: the record keeps the inputs it was calculated from and says so.
        std::vector<ResultRecord> current = printed;
        // The weight becomes 80 without a new Calculate. The record printed next must still say 70
        // and carry the warning.
        ASSERT_EQ(driver.apply(QStringLiteral("1010=80")), QString());
        form.sendCommand(cmd::PrintResult);
        ASSERT_EQ(printed.size(), 1u);
        EXPECT_EQ(printed[0].copy.inputs[0].value, QStringLiteral("70"));
        EXPECT_TRUE(printed[0].copy.warnings.join(u' ').contains(QLatin1String("changed after")));
        printed = current;
        form.sendCommand(cmd::Exit);
    });
    tapRow(rowOf(QStringLiteral("Body Mass Index")));
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].copy.calculator, QStringLiteral("Body Mass Index"));
    EXPECT_EQ(printed[0].calculatorId, 0);
    ASSERT_FALSE(printed[0].copy.results.empty());
    EXPECT_EQ(printed[0].copy.results[0].value, QStringLiteral("22.9"));
    EXPECT_FALSE(printed[0].working.isEmpty());
    ASSERT_FALSE(SessionHistory().isEmpty());
    // The newest row is the last one in rows(). Because of the pause before the print, a record
    // stamped with the time of printing would differ here.
    EXPECT_EQ(printed[0].copy.when, SessionHistory().rows().back().time) << "the time of the Calculate";
    EXPECT_TRUE(std::any_of(m_messages->messages().begin(), m_messages->messages().end(),
                            [](const platform::MessageRecord& m) {
                                return m.text.contains(QLatin1String("Nothing calculated"));
                            }));
}

// A score has no "calculate" step here: its row appears with the first complete answer, and later
// answers in the same opening change that row instead of adding one.
TEST_F(PatientSession, AnsweredScoreIsOneHistoryRowThatFollowsItsChanges)
{
    start();
    // CHA2DS2-VASc: hypertension, age 76, female; the sum shows from the first complete answer on.
    runForm(QStringLiteral("CHA2DS2-VASc"), {QStringLiteral("2002=on"), QStringLiteral("2003=76"),
                                             QStringLiteral("2007=#1"), QStringLiteral("2002=off")});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(SessionHistory().rows().size(), 1u);
    // The reference is used only until the next form adds a row.
    const HistoryRow& row = SessionHistory().rows().back();
    EXPECT_EQ(row.calculator, QStringLiteral("CHA2DS2-VASc"));
    EXPECT_EQ(row.result.calculatorId, 31);
    // Hypertension 1, age 75 or over 2 and female 1 make 4; with hypertension switched off again
    // the row must follow to 3.
    EXPECT_TRUE(row.results.startsWith(QStringLiteral("CHA2DS2-VASc 3"))) << row.results.toStdString();
    // Another score, then the same one opened again: a row each.
    runForm(QStringLiteral("HAS-BLED"),
            {QStringLiteral("2001=on"), QStringLiteral("2007=70"), QStringLiteral("2008=on")});
    runForm(QStringLiteral("CHA2DS2-VASc"), {QStringLiteral("2003=50"), QStringLiteral("2007=#0")});
    // rows() runs from oldest to newest, so index 1 is the score between the two openings of
    // CHA2DS2-VASc. Opening the same score again starts a row of its own.
    ASSERT_EQ(SessionHistory().rows().size(), 3u);
    EXPECT_EQ(SessionHistory().rows()[1].calculator, QStringLiteral("HAS-BLED"));
    EXPECT_EQ(SessionHistory().rows()[1].result.calculatorId, 32);
}

TEST_F(PatientSession, NewPatientAsksOnlyWhenValuesAreHeldAndSharingCanBeTurnedOff)
{
    start();
    CMainFrame& frame = *m_app->mainFrame();
    int asked = 0;
    bool answer = false;
    // Takes the place of the question to the user: it counts how often it is asked and gives the
    // answer set at that moment, first no, later yes.
    frame.confirm = [&](const QString&) {
        ++asked;
        return answer;
    };
    // With no values held there is nothing to lose, so the command must go through without a
    // question.
    ASSERT_TRUE(choose(cmd::NewPatient));
    EXPECT_EQ(asked, 0);

    runForm(QStringLiteral("Body Mass Index"),
            {QStringLiteral("1010=70"), QStringLiteral("1012=175"), QStringLiteral("calculate")});
    // Makes sure a value is held; otherwise the missing question would be right and the count
    // below would say nothing.
    ASSERT_FALSE(SessionPatient().isEmpty());
    ASSERT_TRUE(choose(cmd::NewPatient));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(SessionPatient().isEmpty()) << "the user said no";
    answer = true;
    QAction* newPatient = frame.commandBar()->commandAction(cmd::NewPatient);
    ASSERT_NE(newPatient, nullptr);
    EXPECT_EQ(newPatient->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    // Triggers the action that carries the Ctrl+N shortcut, where the two calls before went
    // through choose().
    newPatient->trigger();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(SessionPatient().isEmpty());

    QAction* share = frame.commandBar()->commandAction(cmd::SharePatient);
    ASSERT_NE(share, nullptr);
    EXPECT_TRUE(share->isChecked());
    // The command is a switch: the session's flag and the check mark of the action have to change
    // together.
    ASSERT_TRUE(choose(cmd::SharePatient));
    EXPECT_FALSE(SessionPatient().sharing);
    EXPECT_FALSE(share->isChecked());
    runForm(QStringLiteral("Body Mass Index"),
            {QStringLiteral("1010=70"), QStringLiteral("1012=175"), QStringLiteral("calculate")});
    // With sharing off, a full calculation leaves nothing behind for other forms. TearDown turns
    // sharing on again for the next test.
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
    // Three Calculates but two rows: the second was made with height 0 and showed no result.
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
    // The list runs the other way round from rows(): item 0 is rows()[1], the result calculated
    // last.
    const QTreeWidgetItem* newest = list->topLevelItem(0);
    EXPECT_EQ(newest->text(1), QStringLiteral("Estimated Clearance of Creatinine (Cockroft)"));
    const QTreeWidgetItem* bmi = list->topLevelItem(1);
    EXPECT_EQ(bmi->text(1), QStringLiteral("Body Mass Index"));
    // Columns 1 to 4 hold the calculator, inputs, results and categories, the same order as in the
    // CSV header.
    EXPECT_EQ(bmi->text(2), QStringLiteral("Weight 70 kg; Height 175 cm"));
    EXPECT_EQ(bmi->text(3), QStringLiteral("BMI 22.9 kg/m2"));
    EXPECT_TRUE(bmi->text(4).startsWith(QStringLiteral("BMI: Normal"))) << bmi->text(4).toStdString();

    // openCurrent takes the current item, while copying takes the selected ones. Making an item
    // current also selects it, so the selection is cleared before the copy below.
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
    // The copy follows the order of the list, newest first, with a line break between the records;
    // the exports go from oldest to newest.
    EXPECT_EQ(copied, SessionHistory().rows()[1].record + u'\n' + SessionHistory().rows()[0].record);

    frame.confirm = [](const QString&) { return true; };
    ASSERT_TRUE(choose(cmd::NewPatient));
    EXPECT_TRUE(SessionHistory().isEmpty());
    // The window stays open across New Patient, so its list has to empty together with the
    // history.
    EXPECT_EQ(list->topLevelItemCount(), 0);
}

} // namespace
