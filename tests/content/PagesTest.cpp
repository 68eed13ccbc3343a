// Checks of the installed interpretation pages: one per catalogue entry, in a form the viewer reads
// (8-bit Windows-1252 text), self-contained, and naming its sources.
#include "catalogue/Calculators.h"
#include "tests/common/TestSupport.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cctype>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The pages of the declared calculators: each is a folder and the file name in it.
std::vector<const char*> pageNames()
{
    std::vector<const char*> names;
    for (const CalculatorDescriptor& c : kCalculators)
        names.push_back(c.page());
    return names;
}

QString pagePath(const QString& name)
{
    return testsupport::buildDir() + "/device/Program Files/Quorvane/" + name + "/" + name + ".htm";
}

// Offsets of bytes that Windows-1252 leaves undefined, or a zero byte (it would end the text early).
QList<qsizetype> badBytes(const QByteArray& bytes)
{
    QList<qsizetype> bad;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == 0x00 || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            bad.append(i);
    }
    return bad;
}

class InstalledPage : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        QFile file(pagePath(QString::fromUtf8(GetParam())));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        m_bytes = file.readAll();
        m_lower = m_bytes.toLower();
    }

    QByteArray m_bytes;
    QByteArray m_lower;
};

TEST_P(InstalledPage, IsEightBitTextWithoutByteOrderMark)
{
    ASSERT_FALSE(m_bytes.isEmpty());
    EXPECT_FALSE(m_bytes.startsWith("\xEF\xBB\xBF")) << "UTF-8 byte-order mark";
    EXPECT_FALSE(m_bytes.startsWith("\xFF\xFE")) << "UTF-16 byte-order mark";
    EXPECT_FALSE(m_bytes.startsWith("\xFE\xFF")) << "UTF-16 byte-order mark";
    const QList<qsizetype> bad = badBytes(m_bytes);
    EXPECT_TRUE(bad.isEmpty()) << "first bad byte at offset " << (bad.isEmpty() ? -1 : bad.first());
}

TEST_P(InstalledPage, NeedsNothingFromOutside)
{
    EXPECT_EQ(m_lower.indexOf("<img"), -1);
    EXPECT_EQ(m_lower.indexOf("<script"), -1);
    EXPECT_EQ(m_lower.indexOf("<link"), -1);
    const QRegularExpression remoteSource(R"(src\s*=\s*["']?\s*(https?:|//|ftp:))");
    EXPECT_FALSE(remoteSource.match(QString::fromLatin1(m_lower)).hasMatch());
}

TEST_P(InstalledPage, ListsDatedReferences)
{
    const QString text = QString::fromLatin1(m_bytes);
    const QRegularExpression heading(R"(<h[1-6][^>]*>\s*References\s*</h[1-6]>)",
                                     QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch found = heading.match(text);
    ASSERT_TRUE(found.hasMatch()) << "no References heading";
    // The first list item after the heading names at least a year of publication.
    const QRegularExpression item(R"(<li[^>]*>(.*?)</li>)",
                                  QRegularExpression::CaseInsensitiveOption |
                                      QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch first = item.match(text, found.capturedEnd());
    ASSERT_TRUE(first.hasMatch()) << "no list item after the References heading";
    EXPECT_TRUE(QRegularExpression(R"(\b(18|19|20)\d\d\b)").match(first.captured(1)).hasMatch())
        << first.captured(1).toStdString();
}

TEST_P(InstalledPage, IsOneCompleteDocument)
{
    EXPECT_NE(m_lower.indexOf("<html"), -1);
    EXPECT_NE(m_lower.indexOf("</html>"), -1);
    EXPECT_EQ(m_lower.count("<body"), 1);
}

std::string rowName(const ::testing::TestParamInfo<const char*>& info)
{
    std::string name;
    for (const char* c = info.param; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, InstalledPage, ::testing::ValuesIn(pageNames()), rowName);

TEST(InstalledPages, NoPageForAnEntryThatDoesNotExist)
{
    // A folder beside the pages that no entry names would never be shown; it usually means a
    // misspelt page name.
    QDir folder(testsupport::buildDir() + "/device/Program Files/Quorvane");
    QStringList expected;
    for (const char* name : pageNames())
        expected << QString::fromUtf8(name);
    for (const QString& sub : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (QFile::exists(folder.filePath(sub + "/" + sub + ".htm"))) {
            EXPECT_TRUE(expected.contains(sub)) << sub.toStdString();
        }
    }
}

} // namespace
