#include "platform/ui/ResourceModule.h"
#include "platform/core/DeviceFs.h"
#include "tests/common/TestSupport.h"
#include "tests/skins/SkinTestSupport.h"
#include "tools/mkskin/SkinWriter.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <gtest/gtest.h>

using platform::DeviceFs;
using platform::ResourceModule;
using skintest::get16;
using skintest::get32;
using skintest::put16;
using skintest::put32;

namespace {

constexpr quint32 HighBit = 0x80000000u;

// A 4 x 2 picture in one colour, as a 24-bit DIB.
QByteArray solidDib(QRgb colour, int width = 4, int height = 2)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return mkskin::packedDib24(image);
}

QByteArray sampleModule()
{
    return mkskin::resourceModule({{135, solidDib(0xFF102030)}, {137, solidDib(0xFFA0B0C0, 2, 3)}});
}

// Where the parts of a module written by mkskin lie, found by walking it as a reader would.
struct ModuleMap {
    explicit ModuleMap(const QByteArray& m)
    {
        pe = get32(m, 0x3C);
        coff = pe + 4;
        optional = coff + 20;
        sections = optional + get16(m, coff + 16);
        resourceVa = get32(m, sections + 12);
        tree = get32(m, sections + 20);
        typeEntry = tree + 16;
        nameDir = tree + (get32(m, typeEntry + 4) & ~HighBit);
        nameEntry = nameDir + 16;
        languageDir = tree + (get32(m, nameEntry + 4) & ~HighBit);
        languageEntry = languageDir + 16;
        dataEntry = tree + get32(m, languageEntry + 4);
        dib = tree + (get32(m, dataEntry) - resourceVa);
    }
    qsizetype pe, coff, optional, sections, tree, typeEntry, nameDir, nameEntry, languageDir, languageEntry,
        dataEntry, dib;
    quint32 resourceVa;
};

TEST(ResourceModule, ReadsTheBitmapsOfAWrittenModule)
{
    const ResourceModule module(sampleModule());
    ASSERT_TRUE(module.isValid());
    const QImage large = module.bitmap(135);
    ASSERT_EQ(large.size(), QSize(4, 2));
    EXPECT_EQ(large.pixel(3, 1), 0xFF102030);
    EXPECT_EQ(module.bitmap(137).size(), QSize(2, 3));
    EXPECT_EQ(module.bitmap(137).pixel(0, 0), 0xFFA0B0C0);
    EXPECT_TRUE(module.bitmap(136).isNull());
    EXPECT_TRUE(module.bitmap(-1).isNull());
    EXPECT_TRUE(module.bitmap(135 + 65536).isNull());

    const QList<platform::BitmapResourceInfo> list = module.bitmaps();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].id, 135);
    EXPECT_EQ(list[0].width, 4);
    EXPECT_EQ(list[0].height, 2);
    EXPECT_EQ(list[0].bitCount, 24);
    EXPECT_EQ(list[1].id, 137);
}

// The same module with a PE32 optional header (as 32-bit tool chains write it): the section table and
// the resource section are copied unchanged, only the header in front differs.
QByteArray asPe32(const QByteArray& pe32Plus)
{
    const ModuleMap map(pe32Plus);
    QByteArray module(pe32Plus.size(), '\0');
    put16(module, 0, 0x5A4D);
    put32(module, 0x3C, 0x40);
    put32(module, 0x40, 0x00004550);
    put16(module, 0x44, 0x14C); // i386
    put16(module, 0x46, 1);
    put16(module, 0x54, 96 + 16 * 8);
    put16(module, 0x56, 0x2102);
    const qsizetype optional = 0x58;
    put16(module, optional, 0x10B);
    put32(module, optional + 28, 0x10000000); // 32-bit image base
    put32(module, optional + 32, 0x1000);
    put32(module, optional + 36, 0x200);
    put32(module, optional + 92, 16);
    put32(module, optional + 96 + 16, map.resourceVa);
    put32(module, optional + 96 + 20, get32(pe32Plus, map.optional + 112 + 20));
    module.replace(optional + 96 + 128, 40, pe32Plus.mid(map.sections, 40));
    module.replace(map.tree, pe32Plus.size() - map.tree, pe32Plus.mid(map.tree));
    return module;
}

TEST(ResourceModule, ReadsAPe32Module)
{
    const QByteArray module = asPe32(sampleModule());
    ASSERT_EQ(get16(module, 0x58), 0x10B);
    const ResourceModule pe32(module);
    ASSERT_TRUE(pe32.isValid());
    EXPECT_EQ(pe32.bitmap(135).pixel(0, 0), 0xFF102030);
    EXPECT_EQ(pe32.bitmap(137).size(), QSize(2, 3));
}

TEST(ResourceModule, EveryTruncationGivesNoBitmap)
{
    const QByteArray full = sampleModule();
    for (qsizetype cut = 0; cut < full.size(); ++cut) {
        const ResourceModule module(full.left(cut));
        EXPECT_TRUE(module.bitmap(135).isNull()) << "cut at " << cut;
        EXPECT_TRUE(module.bitmap(137).isNull()) << "cut at " << cut;
    }
}

struct CorruptCase {
    const char* name;
    std::function<void(QByteArray& module, const ModuleMap& map)> damage;
};

std::vector<CorruptCase> corruptCases()
{
    return {
        {"NoDosSignature", [](QByteArray& m, const ModuleMap&) { m[0] = 'X'; }},
        {"PeHeaderPastEnd", [](QByteArray& m, const ModuleMap&) { put32(m, 0x3C, 0xFFFFFFF0); }},
        {"PeHeaderAtLastBytes",
         [](QByteArray& m, const ModuleMap&) { put32(m, 0x3C, quint32(m.size() - 8)); }},
        {"NoPeSignature", [](QByteArray& m, const ModuleMap& map) { m[map.pe + 2] = 'X'; }},
        {"UnknownOptionalMagic", [](QByteArray& m, const ModuleMap& map) { put16(m, map.optional, 0x30B); }},
        {"OptionalHeaderTooShort", [](QByteArray& m, const ModuleMap& map) { put16(m, map.coff + 16, 16); }},
        {"OptionalHeaderPastEnd",
         [](QByteArray& m, const ModuleMap& map) { put16(m, map.coff + 16, 0xFFFF); }},
        {"SectionTablePastEnd", [](QByteArray& m, const ModuleMap& map) { put16(m, map.coff + 2, 0xFFFF); }},
        {"NoSections", [](QByteArray& m, const ModuleMap& map) { put16(m, map.coff + 2, 0); }},
        {"NoResourceDirectory", [](QByteArray& m, const ModuleMap& map) { put32(m, map.optional + 108, 2); }},
        {"DirectoryCountHuge",
         [](QByteArray& m, const ModuleMap& map) {
             put32(m, map.optional + 108, 0xFFFFFFFF);
             put32(m, map.optional + 112 + 16, 0);
         }},
        {"ResourceRvaOutsideSections",
         [](QByteArray& m, const ModuleMap& map) { put32(m, map.optional + 112 + 16, 0x7FFFF000); }},
        {"SectionRawSizeHuge",
         [](QByteArray& m, const ModuleMap& map) { put32(m, map.sections + 16, 0xFFFFFE00); }},
        {"SectionRawOffsetPastEnd",
         [](QByteArray& m, const ModuleMap& map) { put32(m, map.sections + 20, 0xFFFFFF00); }},
        {"SectionAddressWraps",
         [](QByteArray& m, const ModuleMap& map) {
             put32(m, map.sections + 12, 0xFFFFFF00);
             put32(m, map.optional + 112 + 16, 0xFFFFFF00);
         }},
        {"TypeDirectoryPastSection",
         [](QByteArray& m, const ModuleMap& map) { put32(m, map.typeEntry + 4, HighBit | 0x7FFFFFF0); }},
        {"TypeEntryCountHuge", [](QByteArray& m, const ModuleMap& map) { put16(m, map.tree + 14, 0xFFFF); }},
        {"NameEntryCountHuge",
         [](QByteArray& m, const ModuleMap& map) {
             put16(m, map.nameDir + 12, 0xFFFF);
             put16(m, map.nameDir + 14, 0xFFFF);
         }},
        {"TypeDirectoryLoopsToItself",
         [](QByteArray& m, const ModuleMap& map) { put32(m, map.typeEntry + 4, HighBit | 0); }},
        {"NameDirectoryLoopsToTypes",
         [](QByteArray& m, const ModuleMap& map) { put32(m, map.nameEntry + 4, HighBit | 0); }},
        {"LanguageEntryIsADirectory",
         [](QByteArray& m, const ModuleMap& map) {
             put32(m, map.languageEntry + 4, HighBit | quint32(map.nameDir - map.tree));
         }},
        {"NameEntryIsALeaf",
         [](QByteArray& m, const ModuleMap& map) {
             put32(m, map.nameEntry + 4, quint32(map.dataEntry - map.tree));
         }},
        {"DataEntryPastSection",
         [](QByteArray& m, const ModuleMap& map) { put32(m, map.languageEntry + 4, 0x7FFFFFF0); }},
        {"DataRvaOutsideImage",
         [](QByteArray& m, const ModuleMap& map) { put32(m, map.dataEntry, 0xFFFFFF00); }},
        {"DataSizeHuge",
         [](QByteArray& m, const ModuleMap& map) { put32(m, map.dataEntry + 4, 0x7FFFFFFF); }},
        {"DataSizeWraps",
         [](QByteArray& m, const ModuleMap& map) { put32(m, map.dataEntry + 4, 0xFFFFFFFF); }},
        {"DataSizeCutsPixels", [](QByteArray& m, const ModuleMap& map) { put32(m, map.dataEntry + 4, 40); }},
        {"DibWidthHuge", [](QByteArray& m, const ModuleMap& map) { put32(m, map.dib + 4, 0x7FFFFFFF); }},
        {"DibHeightHuge", [](QByteArray& m, const ModuleMap& map) { put32(m, map.dib + 8, 0x80000000u); }},
        {"DibHeaderSizeHuge", [](QByteArray& m, const ModuleMap& map) { put32(m, map.dib, 0xFFFFFFFF); }},
    };
}

void PrintTo(const CorruptCase& row, std::ostream* os)
{
    *os << row.name;
}

class CorruptModule : public testing::TestWithParam<CorruptCase> {};

TEST_P(CorruptModule, GivesNoBitmap)
{
    QByteArray bytes = sampleModule();
    const ModuleMap map(bytes);
    ASSERT_EQ(get32(bytes, map.nameEntry), 135u); // the first bitmap is the one damaged
    GetParam().damage(bytes, map);
    const ResourceModule module(bytes);
    EXPECT_TRUE(module.bitmap(135).isNull());
    for (const platform::BitmapResourceInfo& info : module.bitmaps())
        EXPECT_NE(info.id, 135);
}

INSTANTIATE_TEST_SUITE_P(Damage, CorruptModule, testing::ValuesIn(corruptCases()),
                         [](const testing::TestParamInfo<CorruptCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ResourceModule, DamageToOneBitmapLeavesTheOthers)
{
    QByteArray bytes = sampleModule();
    const ModuleMap map(bytes);
    put32(bytes, map.dataEntry + 4, 0x7FFFFFFF);
    const ResourceModule module(bytes);
    EXPECT_TRUE(module.bitmap(135).isNull());
    EXPECT_EQ(module.bitmap(137).size(), QSize(2, 3));
}

// Modules made by the GNU tool chain for Windows: a producer we did not write.
class GnuToolchainModule : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_windres = QStandardPaths::findExecutable(QStringLiteral("x86_64-w64-mingw32-windres"));
        m_ld = QStandardPaths::findExecutable(QStringLiteral("x86_64-w64-mingw32-ld"));
        // scripts/test installs binutils-mingw-w64-x86-64; without it this check is not made.
        QUORVANE_SKIP_WITHOUT(!m_windres.isEmpty() && !m_ld.isEmpty(),
                              "x86_64-w64-mingw32-windres or -ld not found (binutils-mingw-w64-x86-64)");
    }

    QByteArray build(const QString& rc)
    {
        const QString dir = m_dir.path();
        if (!skintest::writeFile(dir + QStringLiteral("/skin.rc"), rc.toLatin1()))
            return {};
        const auto compiled =
            skintest::run(m_windres, {"--preprocessor=cat", "skin.rc", "-O", "coff", "-o", "skin.o"}, dir);
        EXPECT_EQ(compiled.exitCode, 0) << compiled.output.toStdString();
        const auto linked = skintest::run(m_ld, {"--dll", "-e", "0", "-o", "skin.dll", "skin.o"}, dir);
        EXPECT_EQ(linked.exitCode, 0) << linked.output.toStdString();
        return skintest::readFile(dir + QStringLiteral("/skin.dll"));
    }

    QTemporaryDir m_dir;
    QString m_windres;
    QString m_ld;
};

TEST_F(GnuToolchainModule, LoadsItsBitmaps)
{
    // A paletted 4-bit picture, a 24-bit strip and a 32-bit picture with masks.
    skintest::DibSpec paletted;
    paletted.bits = 4;
    paletted.width = 5;
    paletted.height = 3;
    paletted.palette = {0xFFFF00FF, 0xFF0080FF, 0xFF00FF00};
    paletted.colorsUsed = 3;
    paletted.pixel = [](int x, int y) { return quint32((x + y) % 3); };

    skintest::DibSpec strip;
    strip.bits = 24;
    strip.width = 48 * 2;
    strip.height = 48;
    strip.pixel = [](int x, int) { return x < 48 ? 0xFF00FFu : 0x336699u; };

    skintest::DibSpec masked;
    masked.bits = 32;
    masked.width = 3;
    masked.height = -2;
    masked.compression = 3;
    masked.masks = {0x00FF0000, 0x0000FF00, 0x000000FF};
    masked.pixel = [](int x, int y) { return quint32(0x10 * x) << 16 | quint32(0x40 * y); };

    const QString dir = m_dir.path();
    ASSERT_TRUE(skintest::writeFile(dir + "/paletted.bmp", skintest::bmpFile(skintest::buildDib(paletted))));
    ASSERT_TRUE(skintest::writeFile(dir + "/strip.bmp", skintest::bmpFile(skintest::buildDib(strip))));
    ASSERT_TRUE(skintest::writeFile(dir + "/masked.bmp", skintest::bmpFile(skintest::buildDib(masked))));
    const QByteArray dll = build(QStringLiteral("101 BITMAP \"paletted.bmp\"\n"
                                                "135 BITMAP \"strip.bmp\"\n"
                                                "139 BITMAP \"masked.bmp\"\n"));
    ASSERT_FALSE(dll.isEmpty());
    EXPECT_EQ(get16(dll, get32(dll, 0x3C) + 24), 0x20B) << "expected a PE32+ module";

    const ResourceModule module(dll);
    ASSERT_TRUE(module.isValid());
    const QImage four = module.bitmap(101);
    ASSERT_EQ(four.size(), QSize(5, 3));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(four.pixel(x, y), paletted.palette[(x + y) % 3]) << x << "," << y;
    }
    const QImage large = module.bitmap(135);
    ASSERT_EQ(large.size(), QSize(96, 48));
    EXPECT_EQ(large.pixel(10, 40), 0xFFFF00FF);
    EXPECT_EQ(large.pixel(60, 5), 0xFF336699);
    const QImage thirtyTwo = module.bitmap(139);
    ASSERT_EQ(thirtyTwo.size(), QSize(3, 2));
    EXPECT_EQ(thirtyTwo.pixel(2, 1), qRgb(0x20, 0, 0x40));

    QList<int> ids;
    for (const platform::BitmapResourceInfo& info : module.bitmaps())
        ids.append(info.id);
    EXPECT_EQ(ids, QList<int>({101, 135, 139}));
}

// Loading by skin reference through the device folders, and the module cache.
class ModuleLoading : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        DeviceFs::setRoots(m_dir.filePath("install"), m_dir.filePath("user"));
    }
    void TearDown() override { DeviceFs::resetRoots(); }

    void place(const QString& root, const QString& name, const QByteArray& bytes)
    {
        const QString folder = m_dir.filePath(root + "/Program Files/Quorvane");
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(skintest::writeFile(folder + "/" + name, bytes));
    }

    QTemporaryDir m_dir;
};

TEST_F(ModuleLoading, FindsBareNamesAndDevicePathsInTheProgramFolder)
{
    place("install", "Test.vmb", mkskin::resourceModule({{139, solidDib(0xFF405060, 240, 320)}}));
    const ResourceModule* bare = ResourceModule::load("Test.vmb");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(ResourceModule::load("Program Files\\Quorvane\\Test.vmb"), bare);
    EXPECT_EQ(ResourceModule::load("\\PROGRAM FILES\\quorvane\\test.VMB"), bare);
    EXPECT_EQ(ResourceModule::loadBitmap("Test.vmb", 139).size(), QSize(240, 320));
    EXPECT_TRUE(ResourceModule::loadBitmap("Test.vmb", 140).isNull());
}

TEST_F(ModuleLoading, MissingOrForeignFilesGiveNothing)
{
    place("install", "Notes.vmi", "just some text, not a module");
    EXPECT_EQ(ResourceModule::load("Missing.vmi"), nullptr);
    EXPECT_EQ(ResourceModule::load("Notes.vmi"), nullptr);
    EXPECT_EQ(ResourceModule::load(""), nullptr);
    EXPECT_EQ(ResourceModule::load("Program Files\\Quorvane"), nullptr);
    EXPECT_EQ(ResourceModule::load("..\\install\\Program Files\\Quorvane\\Notes.vmi"), nullptr);
    EXPECT_TRUE(ResourceModule::loadBitmap("Missing.vmi", 135).isNull());
}

TEST_F(ModuleLoading, AUserSkinHidesTheInstalledOneOfTheSameName)
{
    place("install", "Mine.vmi", mkskin::resourceModule({{135, solidDib(0xFF111111)}}));
    place("user", "Mine.vmi", mkskin::resourceModule({{135, solidDib(0xFF222222)}}));
    EXPECT_EQ(ResourceModule::loadBitmap("Mine.vmi", 135).pixel(0, 0), 0xFF222222);
}

TEST_F(ModuleLoading, ALoadedModuleIsKeptUntilItsFileChanges)
{
    place("install", "Kept.vmi", mkskin::resourceModule({{135, solidDib(0xFF333333)}}));
    const ResourceModule* first = ResourceModule::load("Kept.vmi");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ResourceModule::load("Kept.vmi"), first);
    EXPECT_EQ(first->bitmap(135).pixel(0, 0), 0xFF333333);

    // A skin replaced as installers do it (a new file renamed over the old) is read anew.
    place("install", "Kept.new",
          mkskin::resourceModule({{135, solidDib(0xFF444444)}, {136, solidDib(0xFF555555)}}));
    const QString folder = m_dir.filePath("install/Program Files/Quorvane/");
    ASSERT_TRUE(::rename(QFile::encodeName(folder + "Kept.new").constData(),
                         QFile::encodeName(folder + "Kept.vmi").constData()) == 0);
    const ResourceModule* second = ResourceModule::load("Kept.vmi");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->bitmap(136).pixel(0, 0), 0xFF555555);
    // The module handed out before stays valid; its file is gone, so it has no bitmaps to give.
    EXPECT_TRUE(first->bitmap(135).isNull());
}

TEST_F(ModuleLoading, AKeptModuleWhoseFileIsCutGivesNoBitmap)
{
    const QByteArray bytes = mkskin::resourceModule({{139, solidDib(0xFF405060, 240, 320)}});
    place("install", "Cut.vmb", bytes);
    const ResourceModule* module = ResourceModule::load("Cut.vmb");
    ASSERT_NE(module, nullptr);
    // Cut in place: same file, fewer bytes than the directory read at first promised.
    QFile file(m_dir.filePath("install/Program Files/Quorvane/Cut.vmb"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(bytes.size() / 2));
    file.close();
    EXPECT_TRUE(module->bitmap(139).isNull());
    EXPECT_TRUE(ResourceModule::loadBitmap("Cut.vmb", 139).isNull());
}

} // namespace
