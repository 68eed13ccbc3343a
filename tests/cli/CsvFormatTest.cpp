// --format csv of calc and batch, read back as RFC 4180: one header, a CRLF line per case, fields
// with commas, quotes or line breaks quoted and their quotes doubled.
#include "tests/cli/CliRunner.h"

#include <gtest/gtest.h>

namespace {

// The records of an RFC 4180 text; a stray quote or a missing CRLF fails the test.
std::vector<QStringList> parseCsv(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    // True between an opening quote and its closing one; there commas and line breaks are plain
    // text.
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // The doubled quote has to be tried before the closing one, or the first of the pair
            // would end the field. The text "7""0" reads as 7"0; the extra ++i skips the second
            // quote of the pair.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"' && field.isEmpty()) {
            // A quote opens a field only at its start. Anywhere later in an unquoted field it
            // falls through to the last branch and is reported.
            quoted = true;
        } else if (c == u',') {
            row << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            // A row is stored only at its CRLF, so the last field goes in here, with no comma
            // after it.
            row << field;
            field.clear();
            rows.push_back(row);
            row.clear();
            ++i;
        } else {
            EXPECT_NE(c, u'"') << "a quote inside an unquoted field";
            EXPECT_NE(c, u'\n') << "a line ends without CR";
            field += c;
        }
    }
    EXPECT_FALSE(quoted);
    // Each CRLF clears both, so anything left at the end is a row that was never closed.
    EXPECT_TRUE(field.isEmpty() && row.isEmpty()) << "the last line has no CRLF";
    return rows;
}

// The tests below read the columns by position: 1 is inputs, 3 categories, 4 hints and 5 error. A
// new column in between would shift them.
const QStringList kHeader{"calculator", "inputs", "results", "categories", "hints", "error"};

TEST(CsvFormat, CalcPrintsTheHeaderAndOneRow)
{
    const CliResult r =
        runCli({QStringLiteral("calc"), QStringLiteral("bmi"), QStringLiteral("--format"),
                QStringLiteral("csv"), QStringLiteral("weight=70"), QStringLiteral("height=175")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const std::vector<QStringList> rows = parseCsv(r.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], kHeader);
    // Stops before a short row is indexed past its end.
    ASSERT_EQ(rows[1].size(), kHeader.size());
    EXPECT_EQ(rows[1][0], QStringLiteral("Body Mass Index"));
    EXPECT_EQ(rows[1][1], QStringLiteral("Weight 70 kg; Height 175 cm"));
    EXPECT_EQ(rows[1][2], QStringLiteral("BMI 22.9 kg/m2"));
    EXPECT_TRUE(rows[1][3].startsWith(QStringLiteral("BMI: Normal weight"))) << rows[1][3].toStdString();
}

TEST(CsvFormat, AQuoteTypedIntoABoxIsDoubled)
{
    const CliResult r =
        runCli({QStringLiteral("calc"), QStringLiteral("bmi"), QStringLiteral("--format"),
                QStringLiteral("csv"), QStringLiteral("weight=7\"0"), QStringLiteral("height=175")});
    // Text that is no number is not a failure of the command: the row keeps it as typed, and the
    // hints column quotes it.
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const std::vector<QStringList> rows = parseCsv(r.out);
    ASSERT_EQ(rows.size(), 2u) << r.out.toStdString();
    ASSERT_EQ(rows[1].size(), kHeader.size()) << r.out.toStdString();
    EXPECT_EQ(rows[1][1], QStringLiteral("Weight 7\"0 kg; Height 175 cm"));
    EXPECT_TRUE(rows[1][4].contains(QStringLiteral("7\"0"))) << rows[1][4].toStdString();
}

TEST(CsvFormat, BatchHasOneHeaderAndQuotesWhatNeedsIt)
{
    // A decimal comma makes a comma inside two fields; a line that is no case is a row with its error.
    const QByteArray cases = "{\"id\":0,\"steps\":[\"1010=70\",\"1012=175\"]}\n"
                             "not json\n"
                             "{\"id\":2,\"steps\":[\"1037=60\",\"1010=70\",\"1039=1,1\"]}\n";
    const CliResult r =
        runCli({QStringLiteral("batch"), QStringLiteral("--format"), QStringLiteral("csv")}, cases);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const std::vector<QStringList> rows = parseCsv(r.out);
    // The header and one row for each of the three lines, the one that is not JSON included.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], kHeader);
    // An unquoted 1,1 would split its field in two and make the row longer than the header. The
    // error row must have all six fields as well, though its calculator is empty.
    for (std::size_t k = 1; k < rows.size(); ++k)
        EXPECT_EQ(rows[k].size(), kHeader.size()) << "row " << k;
    EXPECT_EQ(rows[1][0], QStringLiteral("Body Mass Index"));
    EXPECT_TRUE(rows[2][0].isEmpty());
    EXPECT_TRUE(rows[2][5].contains(QStringLiteral("JSON"))) << rows[2][5].toStdString();
    EXPECT_TRUE(rows[3][1].contains(QStringLiteral("Plasma creatinine 1,1 umol/l")))
        << rows[3][1].toStdString();
    // The hint repeats the value as typed, so this field too holds a comma and has to be quoted.
    EXPECT_TRUE(rows[3][4].contains(QStringLiteral("1,1"))) << rows[3][4].toStdString();
}

} // namespace
