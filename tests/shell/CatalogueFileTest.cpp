#include "catalogue/QuorvaneDoc.h"

#include "platform/core/MessageBox.h"
#include "tests/common/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CatalogueFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("data.ves"));
        doc.OnNewDocument();
    }

    QByteArray savedDefaults()
    {
        CQuorvaneDoc d;
        d.OnNewDocument();
        EXPECT_TRUE(d.OnSaveDocument(path));
        return readAll();
    }

    QByteArray readAll() const
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    void write(const QByteArray& bytes) const
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // Loads the file into a fresh catalogue of defaults and returns the one message shown, if any.
    QString load(CQuorvaneDoc& target)
    {
        platform::RecordingMessageSink sink;
        target.OnNewDocument();
        target.OnOpenDocument(path);
        EXPECT_LE(sink.messages().size(), 1u);
        return sink.messages().empty() ? QString() : sink.messages().front().text;
    }

    QTemporaryDir dir;
    QString path;
    CQuorvaneDoc doc;
};

QByteArray utf16(const char* text)
{
    const QString s = QString::fromLatin1(text);
    return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
}

// A record: three texts of 4 header bytes and two per character, then 25 int32s.
constexpr qsizetype kEmptyRecord = 3 * 4 + 25 * 4;

// The size of a file of defaults whose first `named` slots hold their built-in name and system.
qsizetype defaultsSize(int named)
{
    qsizetype size = CQuorvaneDoc::kEntryCount * kEmptyRecord;
    for (int k = 0; k < named; ++k)
        size += 2 * qsizetype(qstrlen(kCalculators[k].name) + qstrlen(kCalculators[k].system));
    return size;
}

// Where record `slot` begins in a file of defaults.
qsizetype recordStart(int slot)
{
    qsizetype start = slot * kEmptyRecord;
    for (int k = 0; k < slot && k < CQuorvaneDoc::kBuiltInCount; ++k)
        start += 2 * qsizetype(qstrlen(kCalculators[k].name) + qstrlen(kCalculators[k].system));
    return start;
}

constexpr int kFirstNewer = CQuorvaneDoc::kCalculatorCount;
constexpr int kLastBuiltIn = CQuorvaneDoc::kBuiltInCount - 1;
constexpr int kFirstSpare = CQuorvaneDoc::kBuiltInCount;

TEST_F(CatalogueFile, DefaultsLayout)
{
    const QByteArray bytes = savedDefaults();
    // The handheld's records, and the names and systems of the newer entries after them.
    EXPECT_EQ(bytes.size(), defaultsSize(CQuorvaneDoc::kBuiltInCount));
    // Three strings and 25 integers: the first record names "Body Mass Index" and "Anthropometric".
    const QByteArray first = testsupport::hex("FF FE FF 0F") + utf16("Body Mass Index") +
                             testsupport::hex("FF FE FF 0E") + utf16("Anthropometric") +
                             testsupport::hex("FF FE FF 00 8D000000 00000000 00000000 00000000") +
                             QByteArray(40, '\0') + testsupport::hex("02000000") + QByteArray(40, '\0');
    EXPECT_EQ(first.size(), 170);
    EXPECT_EQ(bytes.left(170), first);
    if (kFirstSpare < CQuorvaneDoc::kEntryCount) {
        const QByteArray spare =
            testsupport::hex("FF FE FF 00 FF FE FF 00 FF FE FF 00") + QByteArray(100, '\0');
        EXPECT_EQ(bytes.right(kEmptyRecord), spare);
    } else {
        // Every slot holds a calculator: the file ends with the last one's system, an empty comment
        // and 25 integers.
        const QByteArray system = utf16(kCalculators[kLastBuiltIn].system) + testsupport::hex("FF FE FF 00");
        EXPECT_EQ(bytes.right(100 + system.size()).left(system.size()), system);
    }
    EXPECT_FALSE(doc.IsModified());
}

// One record written by hand from the layout (docs/architecture.md, "Files"), every field a value
// of its own, so two fields that changed places or a field left out fail both ways.
const QByteArray kGoldenRecord = testsupport::hex(
    "FF FE FF 02 4E00 6100"      // name "Na"
    "FF FE FF 03 5300 7900 7300" // system "Sys"
    "FF FE FF 01 4300"           // comment "C"
    "8D000000"                   // backgroundId 141
    "05000000"                   // iconIndex 5
    "01000000"                   // favorite 1
    "07000000"                   // reserved1 7
    "0B000000 0C000000 0D000000 0E000000 0F000000 10000000 11000000 12000000 13000000 14000000"
    "03000000" // reserved2 3
    "15000000 16000000 17000000 18000000 19000000 1A000000 1B000000 1C000000 1D000000 1E000000");

void fillGolden(dlgPref& e)
{
    e.name = QStringLiteral("Na");
    e.system = QStringLiteral("Sys");
    e.comment = QStringLiteral("C");
    e.backgroundId = 141;
    e.iconIndex = 5;
    e.favorite = 1;
    e.reserved1 = 7;
    for (int i = 0; i < 10; ++i) {
        e.reservedValues[std::size_t(i)] = 11 + i;
        e.SetSavedChoice(i, 21 + i);
    }
    e.reserved2 = 3;
}

TEST(CatalogueRecord, StoresTheDocumentedLayout)
{
    dlgPref e;
    fillGolden(e);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    platform::Archive store(&buffer, platform::Archive::Mode::Store);
    e.Serialize(store);
    EXPECT_EQ(bytes, kGoldenRecord);
}

TEST(CatalogueRecord, LoadsTheDocumentedLayout)
{
    QByteArray bytes = kGoldenRecord;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    platform::Archive load(&buffer, platform::Archive::Mode::Load);
    dlgPref e;
    e.Serialize(load);
    EXPECT_TRUE(buffer.atEnd());
    dlgPref wanted;
    fillGolden(wanted);
    EXPECT_EQ(e.name, wanted.name);
    EXPECT_EQ(e.system, wanted.system);
    EXPECT_EQ(e.comment, wanted.comment);
    EXPECT_EQ(e.backgroundId, wanted.backgroundId);
    EXPECT_EQ(e.iconIndex, wanted.iconIndex);
    EXPECT_EQ(e.favorite, wanted.favorite);
    EXPECT_EQ(e.reserved1, wanted.reserved1);
    EXPECT_EQ(e.reservedValues, wanted.reservedValues);
    EXPECT_EQ(e.reserved2, wanted.reserved2);
    EXPECT_EQ(e.savedChoices, wanted.savedChoices);
}

TEST_F(CatalogueFile, DefaultsTable)
{
    EXPECT_EQ(doc.entry(0).name, QStringLiteral("Body Mass Index"));
    EXPECT_EQ(doc.entry(1).reserved2, 3);
    EXPECT_EQ(doc.entry(2).name, QStringLiteral("Estimated Clearance of Creatinine (Cockroft)"));
    EXPECT_EQ(doc.entry(8).system, QStringLiteral("Calcium metabolism"));
    EXPECT_EQ(doc.entry(19).backgroundId, 139);
    EXPECT_EQ(doc.entry(19).iconIndex, 1);
    EXPECT_EQ(doc.entry(22).name, QStringLiteral("Cardiac output (Fick)"));
    EXPECT_EQ(doc.entry(23).name, QStringLiteral("eGFR (CKD-EPI 2021)"));
    EXPECT_EQ(doc.entry(kLastBuiltIn).name, QString::fromUtf8(kCalculators[kLastBuiltIn].name));
    EXPECT_EQ(doc.entry(kLastBuiltIn).system, QString::fromUtf8(kCalculators[kLastBuiltIn].system));
    if (kFirstSpare < CQuorvaneDoc::kEntryCount) {
        EXPECT_EQ(doc.entry(kFirstSpare).name, QString());
    }
    for (int k = 0; k < CQuorvaneDoc::kBuiltInCount; ++k) {
        EXPECT_EQ(doc.entry(k).id, k);
        EXPECT_GE(doc.entry(k).backgroundId, 139);
        EXPECT_LE(doc.entry(k).backgroundId, 145);
        EXPECT_LE(doc.entry(k).iconIndex, 7);
    }
    // New-document keeps saved choices and spare slots.
    doc.entry(3).SetSavedChoice(2, 5);
    constexpr bool spareSlot = kFirstSpare < CQuorvaneDoc::kEntryCount;
    if (spareSlot)
        doc.entry(kFirstSpare).name = QStringLiteral("spare");
    doc.entry(3).favorite = 1;
    doc.OnNewDocument();
    EXPECT_EQ(doc.entry(3).GetSavedChoice(2), 5);
    if (spareSlot) {
        EXPECT_EQ(doc.entry(kFirstSpare).name, QStringLiteral("spare"));
    }
    EXPECT_EQ(doc.entry(3).favorite, 0);
}

// A file from the handheld, or written before the newer calculators: their slots are spare.
TEST_F(CatalogueFile, AHandheldFileGainsTheNewerEntriesAndKeepsEverythingElse)
{
    CQuorvaneDoc handheld;
    handheld.OnNewDocument();
    handheld.entry(5).comment = QStringLiteral("no K+");
    handheld.entry(5).favorite = 1;
    handheld.entry(13).SetSavedChoice(1, 2);
    handheld.entry(40).reserved1 = 77;
    for (int k = kFirstNewer; k < kFirstSpare; ++k)
        handheld.entry(k) = dlgPref{};
    handheld.entry(24).name = QStringLiteral("Kept as named");
    handheld.entry(26).SetSavedChoice(0, 1); // a spare slot's own fields survive its filling
    ASSERT_TRUE(handheld.OnSaveDocument(path));
    // The handheld size, one name, one comment.
    EXPECT_EQ(readAll().size(), defaultsSize(CQuorvaneDoc::kCalculatorCount) + 2 * 13 + 2 * 5);

    CQuorvaneDoc back;
    EXPECT_EQ(load(back), QString());
    EXPECT_EQ(back.entry(23).name, QString::fromUtf8(kCalculators[23].name));
    EXPECT_EQ(back.entry(24).name, QStringLiteral("Kept as named"));
    EXPECT_EQ(back.entry(24).system, QString());
    EXPECT_EQ(back.entry(26).GetSavedChoice(0), 1);
    if (kFirstSpare < CQuorvaneDoc::kEntryCount) {
        EXPECT_EQ(back.entry(kFirstSpare).name, QString());
    }

    // Saved again, it is the handheld file with only its empty newer slots filled.
    CQuorvaneDoc defaults;
    defaults.OnNewDocument();
    CQuorvaneDoc expected = handheld;
    for (int k = kFirstNewer; k < kFirstSpare; ++k)
        if (k != 24) {
            const auto saved = expected.entry(k).savedChoices;
            expected.entry(k) = defaults.entry(k);
            expected.entry(k).savedChoices = saved;
        }
    const QString again = dir.filePath(QStringLiteral("again.ves"));
    const QString wanted = dir.filePath(QStringLiteral("wanted.ves"));
    ASSERT_TRUE(back.OnSaveDocument(again));
    ASSERT_TRUE(expected.OnSaveDocument(wanted));
    QFile a(again), w(wanted);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(w.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), w.readAll());
}

// Defaults written, the newer slots stripped to spare records, loaded: the defaults again, byte for
// byte.
TEST_F(CatalogueFile, StrippedNewerSlotsComeBackOnLoad)
{
    const QByteArray defaults = savedDefaults();
    CQuorvaneDoc stripped;
    stripped.OnNewDocument();
    for (int k = kFirstNewer; k < kFirstSpare; ++k)
        stripped.entry(k) = dlgPref{};
    ASSERT_TRUE(stripped.OnSaveDocument(path));
    const QByteArray strippedBytes = readAll();
    ASSERT_EQ(strippedBytes.size(), defaultsSize(CQuorvaneDoc::kCalculatorCount));
    // Only the newer records differ: the handheld's before them and the spare ones after are the same.
    const qsizetype head = strippedBytes.size() - (CQuorvaneDoc::kEntryCount - kFirstNewer) * kEmptyRecord;
    const qsizetype tail = (CQuorvaneDoc::kEntryCount - kFirstSpare) * kEmptyRecord;
    EXPECT_EQ(strippedBytes.left(head), defaults.left(head));
    EXPECT_EQ(strippedBytes.right(tail), defaults.right(tail));

    CQuorvaneDoc back;
    EXPECT_EQ(load(back), QString());
    ASSERT_TRUE(back.OnSaveDocument(path));
    EXPECT_EQ(readAll(), defaults);
}

TEST_F(CatalogueFile, EveryPersistedFieldRoundTrips)
{
    for (int k = 0; k < CQuorvaneDoc::kEntryCount; ++k) {
        dlgPref& e = doc.entry(k);
        e.name = QStringLiteral("name %1 \u00e9\u20ac").arg(k);
        e.system = QString(k * 7, QChar(u'a' + k % 26)); // crosses the one-byte length at slot 37
        e.comment = k == 5 ? QString(70000, QChar(0x4E2D)) : QStringLiteral("c%1").arg(k);
        // Every number the pages offer; others are damage (see UnwrittenValuesAreDamage).
        e.backgroundId = k % 8 == 0 ? 0 : 138 + k % 8;
        e.iconIndex = k % 8;
        e.favorite = k % 3;
        e.reserved1 = 0x7FFFFFFF - k;
        for (int i = 0; i < 10; ++i) {
            e.reservedValues[static_cast<std::size_t>(i)] = k * 100 + i;
            e.SetSavedChoice(i, -(k * 10 + i));
        }
        e.reserved2 = k * 2;
    }
    ASSERT_TRUE(doc.OnSaveDocument(path));
    CQuorvaneDoc back;
    EXPECT_EQ(load(back), QString());
    EXPECT_FALSE(back.IsModified());
    for (int k = 0; k < CQuorvaneDoc::kEntryCount; ++k) {
        const dlgPref& a = doc.entry(k);
        const dlgPref& b = back.entry(k);
        EXPECT_EQ(b.name, a.name);
        EXPECT_EQ(b.system, a.system);
        EXPECT_EQ(b.comment, a.comment);
        EXPECT_EQ(b.backgroundId, a.backgroundId);
        EXPECT_EQ(b.iconIndex, a.iconIndex);
        EXPECT_EQ(b.favorite, a.favorite);
        EXPECT_EQ(b.reserved1, a.reserved1);
        EXPECT_EQ(b.reservedValues, a.reservedValues);
        EXPECT_EQ(b.reserved2, a.reserved2);
        EXPECT_EQ(b.savedChoices, a.savedChoices);
    }
    EXPECT_EQ(back.entry(7).id, 7) << "the id comes from the slot";
}

TEST_F(CatalogueFile, SingleByteStringsFromTheAnsiCodePage)
{
    QByteArray bytes = savedDefaults();
    // Replace the first record's three strings with single-byte ones.
    const QByteArray single = testsupport::hex("04 43 61 66 E9 03 80 20 78 00");
    bytes.replace(0, 4 + 30 + 4 + 28 + 4, single);
    write(bytes);
    CQuorvaneDoc back;
    EXPECT_EQ(load(back), QString());
    EXPECT_EQ(back.entry(0).name, QString::fromUtf16(u"Caf\u00e9"));
    EXPECT_EQ(back.entry(0).system, QString::fromUtf16(u"\u20ac x"));
    EXPECT_EQ(back.entry(0).comment, QString());
    EXPECT_EQ(back.entry(0).backgroundId, 141);
}

TEST_F(CatalogueFile, TenRecordsLoadThenFormatError)
{
    for (int k = 0; k < CQuorvaneDoc::kEntryCount; ++k)
        doc.entry(k).comment = QStringLiteral("from file");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const QByteArray bytes = readAll();
    // Each record here is a known size: find the end of record ten by re-saving ten alone.
    qsizetype end = 0;
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        platform::Archive ar(&f, platform::Archive::Mode::Load);
        dlgPref scratch;
        for (int k = 0; k < 10; ++k)
            scratch.Serialize(ar);
        end = f.pos();
    }
    write(bytes.left(end));
    CQuorvaneDoc back;
    EXPECT_TRUE(load(back).startsWith(QStringLiteral("Unexpected file format. ")));
    EXPECT_TRUE(back.IsModified());
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(back.entry(k).comment, QStringLiteral("from file")) << k;
    for (int k = 10; k < CQuorvaneDoc::kEntryCount; ++k)
        EXPECT_EQ(back.entry(k).comment, QString()) << k;
    EXPECT_EQ(back.entry(12).name, QStringLiteral("Creatinine Clearance (Measured)"));
}

TEST_F(CatalogueFile, TruncatedAnywhereReportsAndKeepsTheRest)
{
    const QByteArray bytes = savedDefaults();
    for (qsizetype cut : {qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(4), qsizetype(5), qsizetype(33),
                          qsizetype(34), qsizetype(100), qsizetype(169), qsizetype(170), qsizetype(171),
                          qsizetype(3000), bytes.size() - 1}) {
        write(bytes.left(cut));
        CQuorvaneDoc back;
        constexpr int last = CQuorvaneDoc::kEntryCount - 1;
        // A field the defaults leave alone, as the last slot may hold a calculator.
        back.entry(last).reserved1 = 77;
        EXPECT_TRUE(load(back).startsWith(QStringLiteral("Unexpected file format. "))) << cut;
        if (cut < recordStart(last)) { // the last record not reached
            EXPECT_EQ(back.entry(last).reserved1, 77) << cut;
        }
        EXPECT_TRUE(back.IsModified());
    }
}

TEST_F(CatalogueFile, EmptyFileKeepsDefaultsSilently)
{
    write(QByteArray());
    CQuorvaneDoc back;
    EXPECT_EQ(load(back), QString());
    EXPECT_FALSE(back.IsModified());
    EXPECT_EQ(back.entry(0).name, QStringLiteral("Body Mass Index"));
}

TEST_F(CatalogueFile, TrailingBytesAreDamage)
{
    write(savedDefaults() + QByteArray(50, '\x7F'));
    CQuorvaneDoc back;
    const QString text = load(back);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Unexpected file format. The catalogue ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("50 bytes are left over after the last record")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("it will be kept as data.ves.damaged.")));
    EXPECT_EQ(back.DamagedPath(), path);
}

TEST_F(CatalogueFile, OversizedLengths)
{
    QByteArray bytes = savedDefaults();
    // A 64-bit length of 2^31 is malformed.
    QByteArray huge64 = bytes;
    huge64.replace(0, 4, testsupport::hex("FF FE FF FF FF FF FF FF FF FF 00 00 00 80 00 00 00 00"));
    write(huge64);
    CQuorvaneDoc back;
    EXPECT_TRUE(load(back).startsWith(QStringLiteral("Failed to open document. ")));
    // A length the file cannot hold is a format error, not a 4 GB allocation.
    QByteArray huge32 = bytes;
    huge32.replace(0, 4, testsupport::hex("FF FE FF FF FF FF FF FF FF 7F"));
    write(huge32);
    CQuorvaneDoc again;
    EXPECT_TRUE(load(again).startsWith(QStringLiteral("Unexpected file format. ")));
    EXPECT_EQ(again.entry(0).name, QStringLiteral("Body Mass Index"));
}

TEST_F(CatalogueFile, OpenFailureNamesTheFile)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("data.ves")));
    CQuorvaneDoc back;
    const QString text = load(back);
    EXPECT_EQ(text, QStringLiteral("%1 is a folder, not a file.").arg(path)) << text.toStdString();
    EXPECT_EQ(back.entry(0).name, QStringLiteral("Body Mass Index"));
}

TEST_F(CatalogueFile, AFileLargerThanTheLimitIsNotReadButKept)
{
    write(savedDefaults());
    QFile file(path);
    ASSERT_TRUE(file.resize(platform::kCatalogueSizeLimit + 1)); // sparse: no disk is filled
    CQuorvaneDoc back;
    EXPECT_EQ(load(back),
              QStringLiteral("%1 is too large (67108865 bytes; at most 67108864 are read). The catalogue %1 "
                             "could not be read; it will be kept as data.ves.damaged.")
                  .arg(path));
    EXPECT_EQ(back.DamagedPath(), path);
    EXPECT_EQ(back.entry(0).name, QStringLiteral("Body Mass Index"));
}

TEST_F(CatalogueFile, FailuresComeBackAsTextWhenTheCallerAsks)
{
    platform::RecordingMessageSink sink;
    QString error = QStringLiteral("left from before");
    const QString missing = dir.filePath(QStringLiteral("missing/folder/data.ves"));
    EXPECT_FALSE(doc.OnSaveDocument(missing, &error));
    EXPECT_EQ(error, QStringLiteral("Invalid filename. The directory %1 of %2 does not exist.")
                         .arg(dir.filePath(QStringLiteral("missing/folder")), missing));

    write(savedDefaults().left(100));
    CQuorvaneDoc back;
    EXPECT_FALSE(back.OnOpenDocument(path, &error));
    EXPECT_EQ(error,
              QStringLiteral("Unexpected file format. The catalogue %1 could not be read completely; it will "
                             "be kept as data.ves.damaged.")
                  .arg(path));
    EXPECT_TRUE(back.OnSaveDocument(path, &error));
    EXPECT_EQ(error, QString());
    EXPECT_TRUE(sink.messages().empty()) << "nothing was shown";
}

TEST_F(CatalogueFile, SaveFailures)
{
    platform::RecordingMessageSink sink;
    EXPECT_FALSE(doc.OnSaveDocument(dir.filePath(QStringLiteral("missing/folder/data.ves"))));
    ASSERT_EQ(sink.messages().size(), 1u);
    EXPECT_EQ(sink.messages()[0].text,
              QStringLiteral("Invalid filename. The directory %1 of %2 does not exist.")
                  .arg(dir.filePath(QStringLiteral("missing/folder")),
                       dir.filePath(QStringLiteral("missing/folder/data.ves"))));
    EXPECT_EQ(sink.messages()[0].icon, platform::MessageIcon::Exclamation);

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken")));
    EXPECT_FALSE(doc.OnSaveDocument(dir.filePath(QStringLiteral("taken"))));
    ASSERT_EQ(sink.messages().size(), 2u);
    EXPECT_EQ(sink.messages()[1].text, QStringLiteral("Access to %1 was denied: it is a directory.")
                                           .arg(dir.filePath(QStringLiteral("taken"))));
}

// A catalogue whose writing breaks off half-way, as a full disk would.
class FailingDoc : public CQuorvaneDoc {
public:
    void Serialize(platform::Archive& ar) override
    {
        for (int k = 0; k < 25; ++k)
            entries[static_cast<std::size_t>(k)].Serialize(ar);
        throw platform::ArchiveException(platform::ArchiveException::Cause::WriteFailed, "disk full");
    }
};

TEST_F(CatalogueFile, FailedSaveLeavesThePreviousFileWhole)
{
    const QByteArray before = savedDefaults();
    FailingDoc failing;
    failing.OnNewDocument();
    failing.entry(0).name = QStringLiteral("changed");
    failing.SetModifiedFlag(true);
    platform::RecordingMessageSink sink;
    EXPECT_FALSE(failing.OnSaveDocument(path));
    ASSERT_EQ(sink.messages().size(), 1u);
    EXPECT_EQ(sink.messages()[0].text, QStringLiteral("Failed to save document."));
    EXPECT_EQ(readAll(), before);
    EXPECT_TRUE(failing.IsModified());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("data.ves")})
        << "no temporary file is left behind";
}

} // namespace
