// quorvane-cli table: one calculator over a CSV table through the formulas alone (table/), with no
// form and no widget, so a cohort of millions of rows runs in the memory of one row.

#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "catalogue/Calculators.h"
#include "catalogue/CatalogueSynonyms.h"
#include "table/TableRun.h"

#include <QCommandLineParser>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kUsage =
    "Usage: quorvane-cli table CALCULATOR [--map COLUMN=INPUT[:UNIT] ...] [--input FILE] [--output FILE]\n"
    "                          [--tsv] [--keep-going]\n"
    "Reads a table with a header row (RFC 4180 CSV, or tab-separated with --tsv) and writes every row\n"
    "as read with the results appended: for each result its value, unit and category, then a hints\n"
    "column. A column whose header is an input's name (quorvane-cli describe CALCULATOR) feeds that\n"
    "input; a column INPUT_unit gives its unit per row (\"creatinine_unit\": mg/dl, umol/l, ...).\n"
    "A date is yyyy-MM-dd or yyyy-MM-ddTHH:mm:ss (local time).\n"
    "  --map COLUMN=INPUT[:UNIT]  column COLUMN feeds INPUT, in UNIT when given\n"
    "  --input FILE               read FILE instead of standard input\n"
    "  --output FILE              write FILE (replaced once the whole table is written)\n"
    "  --tsv                      tab-separated values\n"
    "  --keep-going               exit 0 although rows were refused\n"
    "A row that cannot be computed (a missing or impossible value, a unit not offered) keeps empty\n"
    "results and its hints say why. Standard error gets the rows read, computed and refused.\n"
    "Exit codes: 0 every row computed, 1 a row was refused (0 with --keep-going) or the table is\n"
    "damaged (the message names the line), 2 usage error.\n";

// A calculator argument: its id, its catalogue name or an alias of exactly one calculator.
int chooseCalculator(const QString& argument, QString* error)
{
    bool isNumber = false;
    const int number = argument.toInt(&isNumber);
    if (isNumber) {
        if (FindCalculator(number))
            return number;
        *error = QStringLiteral("unknown calculator id %1").arg(number);
        return -1;
    }
    std::vector<int> usable;
    for (const CalculatorDescriptor& c : kCalculators)
        if (NameOf(QString::fromUtf8(c.name)) == NameOf(argument))
            return c.id;
    for (const CalculatorDescriptor& c : kCalculators) {
        const QStringList& aliases = CatalogueSynonyms(c.id);
        if (std::any_of(aliases.begin(), aliases.end(),
                        [&](const QString& alias) { return NameOf(alias) == NameOf(argument); }))
            usable.push_back(c.id);
    }
    if (usable.size() == 1)
        return usable.front();
    QStringList which;
    for (const int id : usable)
        which << QStringLiteral("%1 %2").arg(QString::number(id), QString::fromUtf8(kCalculators[id].name));
    *error = usable.empty()
                 ? QStringLiteral("no calculator is called '%1'").arg(argument)
                 : QStringLiteral("'%1' names more than one calculator: %2; give the id or the name")
                       .arg(argument, which.join(QStringLiteral(", ")));
    return -1;
}

// A file written beside its target and renamed over it once complete: a failed run leaves the
// target as it was.
class OutputFile {
public:
    explicit OutputFile(const QString& path)
        : m_target(QFile::encodeName(path))
    {
        m_temp = m_target + ".quorvane-table-XXXXXX";
        m_fd = mkstemp(m_temp.data());
        if (m_fd < 0)
            m_error = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~OutputFile()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
            ::unlink(m_temp.constData());
        }
    }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    int fd() const { return m_fd; }
    QString error() const { return m_error; }
    bool commit()
    {
        struct stat st {};
        // A new file gets the mode a created file would; an existing one keeps its own.
        if (::stat(m_target.constData(), &st) == 0)
            ::fchmod(m_fd, st.st_mode & 07777);
        else
            ::fchmod(m_fd, 0666 & ~currentUmask());
        if (::fsync(m_fd) != 0 || ::close(m_fd) != 0) {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            m_fd = -1;
            ::unlink(m_temp.constData());
            return false;
        }
        m_fd = -1;
        if (::rename(m_temp.constData(), m_target.constData()) != 0) {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            ::unlink(m_temp.constData());
            return false;
        }
        return true;
    }

private:
    static mode_t currentUmask()
    {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return mask;
    }
    QByteArray m_target;
    QByteArray m_temp;
    int m_fd = -1;
    QString m_error;
};

} // namespace

int runTableCommand(const QStringList& args)
{
    QCommandLineParser parser;
    const QCommandLineOption map(QStringLiteral("map"), QString(), QStringLiteral("COLUMN=INPUT[:UNIT]"));
    const QCommandLineOption input(QStringLiteral("input"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption output(QStringLiteral("output"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption tsv(QStringLiteral("tsv"));
    const QCommandLineOption keepGoing(QStringLiteral("keep-going"));
    parser.addOptions({map, input, output, tsv, keepGoing});
    if (const std::optional<int> done = cli::parse(parser, args, "table", kUsage))
        return *done;
    const QStringList operands = parser.positionalArguments();
    if (operands.size() != 1)
        return cli::fail(2, QStringLiteral("table takes one CALCULATOR; try 'quorvane-cli table --help'."));
    QString error;
    const int id = chooseCalculator(operands.front(), &error);
    if (id < 0)
        return cli::fail(2, QStringLiteral("table: %1").arg(error));
    // Every calculator has one: tests/cli/TableCalcTest.cpp fails for one without.
    const table::Path* path = table::FindPath(id);

    table::Options options;
    options.separator = parser.isSet(tsv) ? '\t' : ',';
    for (const QString& m : parser.values(map)) {
        const qsizetype eq = m.indexOf(u'=');
        if (eq <= 0 || eq == m.size() - 1)
            return cli::fail(2, QStringLiteral("table: --map takes COLUMN=INPUT[:UNIT], not '%1'").arg(m));
        const QString target = m.mid(eq + 1);
        const qsizetype colon = target.indexOf(u':');
        options.maps.push_back({m.left(eq), colon < 0 ? target : target.left(colon),
                                colon < 0 ? QString() : target.mid(colon + 1)});
    }

    int in = STDIN_FILENO;
    options.inputName = QStringLiteral("standard input");
    if (parser.isSet(input)) {
        const std::optional<QString> name = cli::filePath(parser.value(input));
        if (!name)
            return 2;
        in = ::open(QFile::encodeName(*name).constData(), O_RDONLY | O_CLOEXEC);
        if (in < 0)
            return cli::fail(1, QStringLiteral("table: cannot read %1: %2")
                                    .arg(*name, QString::fromLocal8Bit(std::strerror(errno))));
        options.inputName = *name;
    }
    std::optional<OutputFile> file;
    int out = STDOUT_FILENO;
    if (parser.isSet(output)) {
        const std::optional<QString> name = cli::filePath(parser.value(output));
        if (!name)
            return 2;
        struct stat a {
        }, b{};
        if (in != STDIN_FILENO && ::fstat(in, &a) == 0 &&
            ::stat(QFile::encodeName(*name).constData(), &b) == 0 && a.st_dev == b.st_dev &&
            a.st_ino == b.st_ino)
            return cli::fail(2, QStringLiteral("table: --output %1 is the input file").arg(*name));
        file.emplace(*name);
        if (file->fd() < 0)
            return cli::fail(1, QStringLiteral("table: cannot write %1: %2").arg(*name, file->error()));
        out = file->fd();
    }

    const table::Summary summary = table::Run(*path, options, in, out);
    if (in != STDIN_FILENO)
        ::close(in);
    if (summary.writeFailed)
        return cli::fail(
            1, QStringLiteral("table: write error: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    if (summary.usage)
        return cli::fail(2, QStringLiteral("table: %1").arg(summary.error));
    std::fprintf(stderr, "quorvane-cli table: %lld rows read, %lld computed, %lld refused\n",
                 static_cast<long long>(summary.read), static_cast<long long>(summary.computed),
                 static_cast<long long>(summary.refused));
    if (!summary.error.isEmpty())
        return cli::fail(1, QStringLiteral("table: %1").arg(summary.error));
    if (file && !file->commit())
        return cli::fail(
            1, QStringLiteral("table: cannot write %1: %2").arg(parser.value(output), file->error()));
    return summary.refused > 0 && !parser.isSet(keepGoing) ? 1 : 0;
}
