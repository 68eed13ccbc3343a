// Two writers of one catalogue, each a real process: the program (here, in the test's process, or
// the built quorvane), quorvane-cli, and a second program.
#include "catalogue/Calculators.h"
#include "catalogue/QuorvaneDoc.h"
#include "platform/core/FileHold.h"
#include "shell/QuorvaneView.h"
#include "tests/cli/CliRunner.h"
#include "tests/shell/ShellFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <sys/types.h>

namespace {

// Lets two processes write one catalogue and checks that no change is lost silently. The fixture
// saves a catalogue, start() makes the program in the test's process hold it, and quorvane-cli
// then tries to change the file from outside, with or without --force. Closing a form triggers the
// program's save, which meets the outside change; m_messages records what the user is told, and
// catalogueIn reads the result back through a fresh document, apart from the window's.
// RunningProgram puts the built program in the holder's place, so that a real second process can
// be frozen or killed.
CQuorvaneDoc catalogueIn(const QString& path)
{
    CQuorvaneDoc doc;
    doc.OnNewDocument();
    EXPECT_TRUE(doc.OnOpenDocument(path)) << path.toStdString();
    return doc;
}

class TwoWriters : public ShellFixture {
protected:
    void SetUp() override
    {
        // Comes first because dataFile() lies in the fixture's folders.
        ShellFixture::SetUp();
        // A catalogue in its folder, so the program holds it from the start.
        CQuorvaneDoc doc;
        doc.OnNewDocument();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(dataFile()).absolutePath()));
        ASSERT_TRUE(doc.OnSaveDocument(dataFile()));
    }

    // A backup as `data dump` writes one, with these comments.
    QString backup(std::initializer_list<std::pair<int, const char*>> comments)
    {
        // Only the listed slots go into the backup, so a restore can be aimed at single entries.
        // The path is the same on each call, so a later backup replaces an earlier one.
        QJsonArray entries;
        for (const auto& [slot, text] : comments)
            entries.append(QJsonObject{{QStringLiteral("slot"), slot}, {QStringLiteral("comment"), text}});
        const QString path = m_root.filePath(QStringLiteral("backup.json"));
        EXPECT_TRUE(
            writeFile(path, QJsonDocument(QJsonObject{{QStringLiteral("entries"), entries}}).toJson()));
        return path;
    }

    // Runs "data restore [--force] backup catalogue" in a process of its own. The order of the
    // last two matters: the backup is read, the catalogue written.
    CliResult restore(const QString& json, bool force)
    {
        QStringList args{QStringLiteral("data"), QStringLiteral("restore")};
        if (force)
            args << QStringLiteral("--force");
        return runCli(args << json << dataFile());
    }

    // Closes the body mass index form, which saves the catalogue.
    void closeAForm()
    {
        // Has to be set before the tap, because the tap is what opens the form.
        onNextDialog({});
        tapRow(rowOf(QStringLiteral("Body Mass Index")));
    }
};

TEST_F(TwoWriters, TheCommandLineRefusesACatalogueTheProgramHoldsAndNamesIt)
{
    start();
    // The exact bytes, so that a refused command that still rewrote the file with equal content
    // would be noticed.
    const QByteArray before = readFile(dataFile());
    EXPECT_TRUE(QFileInfo::exists(platform::FileHold::LockPathOf(dataFile())));

    const QString json = backup({{2, "restored"}});
    // Both commands would write the catalogue, so both have to be refused while it is held.
    for (const char* command : {"restore", "defaults"}) {
        SCOPED_TRACE(command);
        const CliResult r = QLatin1String(command) == QLatin1String("restore")
                                ? restore(json, false)
                                : runCli({QStringLiteral("data"), QStringLiteral("defaults"), dataFile()});
        EXPECT_EQ(r.exitCode, 1);
        const QString err = QString::fromUtf8(r.err);
        // The holder is the program inside this test, so the process named must be the test's own.
        EXPECT_TRUE(err.startsWith(QStringLiteral("quorvane-cli: %1 is open in Quorvane (process %2")
                                       .arg(dataFile(), QString::number(QCoreApplication::applicationPid()))))
            << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("--force"))) << err.toStdString();
        EXPECT_EQ(readFile(dataFile()), before);
    }
    // Once the program has ended, the same restore goes through.
    stop();
    // Same backup, still without --force: that it now succeeds shows that the hold alone caused
    // the refusal.
    EXPECT_EQ(restore(json, false).exitCode, 0);
    EXPECT_EQ(catalogueIn(dataFile()).entry(2).comment, QStringLiteral("restored"));
}

TEST_F(TwoWriters, AForcedRestoreIsTakenInByTheNextSaveNotWrittenOver)
{
    start();
    // The last slot: spare while the catalogue had one, named once every slot holds a calculator.
    constexpr int last = CQuorvaneDoc::kEntryCount - 1;
    // The message names a built-in calculator by its quoted name and a spare slot by its number.
    // With 60 entries and 59 built in, for example, last is 59, which is not below 59, so "slot
    // 59" is expected.
    const QString lastNamed = last < CQuorvaneDoc::kBuiltInCount
                                  ? QStringLiteral("\"%1\"").arg(QString::fromUtf8(kCalculators[last].name))
                                  : QStringLiteral("slot %1").arg(last);
    const CliResult r = restore(backup({{2, "restored"}, {last, "a spare slot"}}), true);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Changed in the window but not yet saved. The restore touched slot 2 and the last one, so no
    // entry was changed on both sides and everything can be merged.
    entry(5).comment = QStringLiteral("typed in the program");

    closeAForm();
    ASSERT_EQ(m_messages->messages().size(), 1u);
    EXPECT_EQ(
        m_messages->messages().front().text,
        QStringLiteral(
            "%1 was changed by another program since Quorvane read it. Its changes "
            "(\"Estimated Clearance of Creatinine (Cockroft)\", %2) were taken in and saved with yours.")
            .arg(dataFile(), lastNamed));
    // Read back from disk: one save must hold the restored comments and the one typed in the
    // window.
    const CQuorvaneDoc saved = catalogueIn(dataFile());
    EXPECT_EQ(saved.entry(2).comment, QStringLiteral("restored"));
    EXPECT_EQ(saved.entry(last).comment, QStringLiteral("a spare slot"));
    EXPECT_EQ(saved.entry(5).comment, QStringLiteral("typed in the program"));
    EXPECT_EQ(entry(2).comment, QStringLiteral("restored")) << "the window shows it too";

    // The next save has nothing more to take in.
    closeAForm();
    // Still the one message from the first save. A second would mean that the program took its own
    // merged file for a foreign change.
    EXPECT_EQ(m_messages->messages().size(), 1u);
}

TEST_F(TwoWriters, WhereBothChangedTheSameEntryBothFilesAreKeptAndNamed)
{
    start();
    // Done after start(), so the program still has the catalogue as it was before the restore.
    ASSERT_EQ(restore(backup({{2, "restored"}}), true).exitCode, 0);
    const QByteArray restored = readFile(dataFile());
    // The same slot the restore changed, with a different text, so neither version can be taken
    // without losing the other.
    entry(2).comment = QStringLiteral("typed in the program");

    closeAForm();
    const QString mine = dataFile() + QStringLiteral(".mine");
    ASSERT_EQ(m_messages->messages().size(), 1u);
    EXPECT_EQ(m_messages->messages().front().text,
              QStringLiteral("%1 was changed by another program while Quorvane had it open, and both changed "
                             "\"Estimated Clearance of Creatinine (Cockroft)\". The other program's "
                             "catalogue stays as %1; this "
                             "window's is saved as %2, and the window now shows %1.")
                  .arg(dataFile(), mine));
    // Byte for byte what the restore wrote: in a conflict the program leaves the other writer's
    // file untouched and puts its own into ".mine".
    EXPECT_EQ(readFile(dataFile()), restored);
    EXPECT_EQ(catalogueIn(mine).entry(2).comment, QStringLiteral("typed in the program"));
    EXPECT_EQ(entry(2).comment, QStringLiteral("restored"));
}

TEST_F(TwoWriters, AFileAnotherProgramBrokeIsKeptAndOursSavedInItsPlace)
{
    start();
    entry(2).comment = QStringLiteral("typed in the program");
    // Replaces the whole file behind the program's back, so there is nothing in it to merge with.
    ASSERT_TRUE(writeFile(dataFile(), "not a catalogue at all"));

    closeAForm();
    ASSERT_EQ(m_messages->messages().size(), 1u);
    EXPECT_EQ(
        m_messages->messages().front().text,
        QStringLiteral("%1 was changed by another program and no longer reads as a catalogue; it is kept as "
                       "%1.damaged, and this window's catalogue is saved in its place.")
            .arg(dataFile()));
    // The unreadable content is moved aside unchanged, while the window's catalogue takes the
    // usual path.
    EXPECT_EQ(readFile(dataFile() + QStringLiteral(".damaged")), QByteArray("not a catalogue at all"));
    EXPECT_EQ(catalogueIn(dataFile()).entry(2).comment, QStringLiteral("typed in the program"));
}

// The built program, on the same folders as the fixture's.
class RunningProgram : public TwoWriters {
protected:
    void TearDown() override
    {
        // Also guards the call below: processId() is 0 when nothing is running, and kill(0, ...)
        // would signal the test's own process group.
        if (m_program.state() != QProcess::NotRunning) {
            ::kill(pid_t(m_program.processId()), SIGCONT);
            m_program.kill();
            // Waits for the end, so the program no longer uses the folders when the base class
            // cleans up.
            m_program.waitForFinished(5000);
        }
        TwoWriters::TearDown();
    }

    // Starts it and waits until it holds the catalogue.
    bool launch()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // These folders lie under the fixture's root, which is why the child finds the same
        // catalogue and lock as the test's process.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_root.filePath(QStringLiteral("data")));
        QDir().mkpath(m_root.filePath(QStringLiteral("runtime")));
        // The XDG rules want a runtime folder that its owner alone can use.
        QFile::setPermissions(m_root.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_program.setProcessEnvironment(env);
        // Puts error output into the same stream, so the readAll() in the tests' failure messages
        // shows it as well.
        m_program.setProcessChannelMode(QProcess::MergedChannels);
        m_program.start(testsupport::buildDir() + QStringLiteral("/bin/quorvane"), {});
        if (!m_program.waitForStarted(5000))
            return false;
        QElapsedTimer clock;
        clock.start();
        // A started process does not hold the catalogue yet; the lock file is the sign that it
        // does. It is looked for every 50 ms for up to 15 seconds, and after that launch() returns
        // false.
        while (clock.elapsed() < 15000) {
            if (QFileInfo::exists(platform::FileHold::LockPathOf(dataFile())))
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    QProcess m_program;
};

TEST_F(RunningProgram, HoldsItsCatalogueAgainstTheCommandLine)
{
    ASSERT_TRUE(launch()) << m_program.readAll().toStdString();
    const QByteArray before = readFile(dataFile());
    const CliResult r = restore(backup({{2, "restored"}}), false);
    EXPECT_EQ(r.exitCode, 1);
    // Here the holder is the child, so its process id has to appear and not the test's.
    EXPECT_TRUE(r.err.contains(QStringLiteral("(process %1 (").arg(m_program.processId()).toUtf8()))
        << r.err.toStdString();
    EXPECT_EQ(readFile(dataFile()), before);
}

TEST_F(RunningProgram, ASecondProgramThatCannotReachTheFirstDoesNotOpenItsCatalogue)
{
    ASSERT_TRUE(launch()) << m_program.readAll().toStdString();
    // Frozen: it holds everything and answers nothing.
    ASSERT_EQ(::kill(pid_t(m_program.processId()), SIGSTOP), 0);

    // A second program in the test's process. The first still has its lock but cannot answer, so
    // InitInstance has to give up with one message and not open the catalogue.
    CQuorvaneApp second(CQuorvaneApp::Options{false, false});
    EXPECT_FALSE(second.InitInstance());
    ASSERT_EQ(m_messages->messages().size(), 1u);
    const QString text = m_messages->messages().front().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("The catalogue %1 is open in another Quorvane (process %2 (")
                                    .arg(dataFile(), QString::number(m_program.processId()))))
        << text.toStdString();
    EXPECT_TRUE(
        text.endsWith(QStringLiteral("Quorvane does not open it a second time; close the other window, or "
                                     "end that process, and start again.")))
        << text.toStdString();

    // A lock whose program is gone is taken over.
    ::kill(pid_t(m_program.processId()), SIGKILL);
    // SIGKILL works on a stopped process too and leaves it no chance to remove its lock. Waiting
    // also collects the dead child, whose process id would otherwise remain in use.
    ASSERT_TRUE(m_program.waitForFinished(5000));
    // Drops the refusal from above, so that the last check sees only what this start reports.
    m_messages->clear();
    start();
    EXPECT_TRUE(m_messages->messages().empty());
}

} // namespace
