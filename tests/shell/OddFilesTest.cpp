// Files that are not what they look like: a FIFO or a huge file where a page or the settings should
// be, a picture renamed data.ves, a catalogue with flipped bits, a broken skin.
#include "catalogue/QuorvaneDoc.h"
#include "interpretation/CHTML.h"
#include "resources/Resources.h"
#include "shell/QuorvaneView.h"
#include "tests/shell/ShellFixture.h"
#include "tests/storage/CatalogueBytes.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <sys/stat.h>

namespace {

using OddFiles = ShellFixture;

// A FIFO that nobody writes: opening it for reading the usual way waits for ever.
void makeFifo(const QString& path)
{
    // mkfifo makes no parent folders. A failed ASSERT here leaves this helper, not the test that
    // called it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
}

// Both refusals appear as the text of the page itself, so the message list stays empty to the end.
TEST_F(OddFiles, APageThatIsAFifoOrTooLargeIsRefusedWithoutWaiting)
{
    const QString page = userFile(QStringLiteral("Program Files/Quorvane/QTc/QTc.htm"));
    makeFifo(page);
    start();
    QString shown;
    const auto show = [&] {
        // The handler is set before the page opens and takes its text. The cast to a reference
        // throws if another kind of dialog comes up.
        onNextDialog([&shown](platform::Dialog& dialog) { shown = dynamic_cast<CHTML&>(dialog).pageText; });
        view().ShowInterpretation(entry(19));
    };
    show();
    EXPECT_EQ(shown, QStringLiteral("Unable to read file: %1 is not a regular file.").arg(page));

    // Opening a FIFO for writing waits for a reader, so it is removed before an ordinary file
    // takes its name.
    ASSERT_TRUE(QFile::remove(page));
    // 24 * 1024 * 1024 = 25165824 bytes, six times the limit of 4194304 that the message gives.
    ASSERT_TRUE(writeFile(page, QByteArray(24 * 1024 * 1024, 'x')));
    show();
    EXPECT_EQ(shown, QStringLiteral(
                         "Unable to read file: %1 is too large (25165824 bytes; at most 4194304 are read).")
                         .arg(page));
    EXPECT_TRUE(m_messages->messages().empty());
}

TEST_F(OddFiles, ASettingsFileThatIsAFifoGivesTheDefaultsAndIsNamedOnce)
{
    makeFifo(settingsFile());
    start();
    ASSERT_EQ(m_messages->messages().size(), 1u);
    EXPECT_EQ(
        m_messages->messages().front().text,
        QStringLiteral("The settings in %1 cannot be used: %1 is not a regular file. The defaults are used.")
            .arg(settingsFile()));
    EXPECT_EQ(view().viewStyle(), 0);
    // A change is not written over what is there.
    ASSERT_TRUE(choose(cmd::SmallIcon));
    // isFile() is true for a regular file alone, so false means that the save did not put one in
    // the FIFO's place.
    EXPECT_FALSE(QFileInfo(settingsFile()).isFile());
    EXPECT_EQ(m_messages->messages().size(), 2u);
}

// The built-in catalogue with some of its bytes changed.
QByteArray defaultsWith(const std::function<void(QByteArray&)>& change)
{
    // The document is built and written to bytes in memory; `change` edits those bytes in place
    // before they are returned.
    CQuorvaneDoc doc;
    doc.OnNewDocument();
    QByteArray bytes = storagetest::bytesOf(doc);
    change(bytes);
    return bytes;
}

QByteArray aPicture()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return png;
}

// `bytes` is a function, so a case's content is built when its test runs and not when the cases
// are listed.
struct LookingWhole {
    const char* name;
    std::function<QByteArray()> bytes;
};

// GoogleTest finds this by argument type and prints the case's name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const LookingWhole& row, std::ostream* os)
{
    *os << row.name;
}

class DamagedCatalogue : public ShellFixture, public ::testing::WithParamInterface<LookingWhole> {};

// The damaged bytes are in place before the first start, which names them in one message. Opening
// a form then saves: the old bytes move to data.ves.damaged and good ones take their place. The
// message count stays at one through the save and the second start.
TEST_P(DamagedCatalogue, IsNamedAtStartAndKeptBeforeTheFirstSave)
{
    const QByteArray damaged = GetParam().bytes();
    ASSERT_TRUE(writeFile(dataFile(), damaged));
    start();
    ASSERT_EQ(m_messages->messages().size(), 1u);
    const QString text = m_messages->messages().front().text;
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(dataFile()))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("it will be kept as data.ves.damaged."))) << text.toStdString();

    // Its names may be lost: the form is opened by its id.
    onNextDialog({});
    view().OpenCalculator(0);
    EXPECT_TRUE(readFile(dataFile() + QStringLiteral(".damaged")) == damaged) << "kept as it was";
    EXPECT_TRUE(readFile(dataFile()) != damaged) << "saved";
    EXPECT_EQ(m_messages->messages().size(), 1u);
    // What the program saved is its own: the next start is silent.
    start();
    EXPECT_EQ(m_messages->messages().size(), 1u);
}

// The cases differ in how far the bytes resemble a catalogue: another format altogether, the right
// layout with two changed values, and a whole catalogue with two extra bytes at its end.
INSTANTIATE_TEST_SUITE_P(
    Shell, DamagedCatalogue,
    ::testing::Values(LookingWhole{"APictureRenamed", aPicture},
                      LookingWhole{"FlippedBitsInATextAndANumber",
                                   [] {
                                       return defaultsWith([](QByteArray& bytes) {
                                           // "Body Mass Index": B (0x42) becomes U+0002.
                                           const qsizetype name = bytes.indexOf(QByteArray("B\0o\0d\0y", 7));
                                           // indexOf gives -1 when the name is missing, and the
                                           // test must stop before that is used as an index. The
                                           // length 7 is passed because the zero bytes of the
                                           // UTF-16 text would end a C string.
                                           ASSERT_GT(name, 0);
                                           bytes[name] = char(bytes[name] ^ 0x40);
                                           // Its background 141 and picture 0: the picture becomes 2^30.
                                           const qsizetype numbers =
                                               bytes.indexOf(QByteArray("\x8D\0\0\0\0\0\0\0", 8), name);
                                           ASSERT_GT(numbers, 0);
                                           bytes[numbers + 7] = char(bytes[numbers + 7] ^ 0x40);
                                       });
                                   }},
                      LookingWhole{
                          "BytesLeftOver",
                          [] { return defaultsWith([](QByteArray& bytes) { bytes += "\xFF\xFE"; }); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OddFiles, ABrokenIconSkinIsNamedOnce)
{
    ASSERT_TRUE(writeFile(userFile(QStringLiteral("Program Files/Quorvane/Broken.vmi")), "MZ not a module"));
    // The path has no folder; the expected message shows that it is looked up in the program
    // folder.
    writeSettings("[Version%201.2]\nIconPath=Broken.vmi\n");
    start();
    ASSERT_EQ(m_messages->messages().size(), 1u);
    EXPECT_EQ(
        m_messages->messages().front().text,
        QStringLiteral("The icon skin Broken.vmi cannot be used: %1 is not a skin file. The list shows no "
                       "pictures.")
            .arg(userFile(QStringLiteral("Program Files/Quorvane/Broken.vmi"))));
    // Loading the same broken skin again adds no second message.
    view().LoadIconSkin(QStringLiteral("Broken.vmi"));
    EXPECT_EQ(m_messages->messages().size(), 1u);
}

} // namespace
