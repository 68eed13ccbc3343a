// Finding calculators by the words clinicians type: names, systems and the synonym table.
#include "catalogue/CatalogueSynonyms.h"

#include "catalogue/QuorvaneDoc.h"
#include "tests/common/TestSupport.h"

#include <cctype>
#include <gtest/gtest.h>
#include <set>

namespace {

// The listed calculators (the 23 and the new ones) that `query` finds with the built-in texts,
// and those it finds by whole words.
struct Found {
    std::set<int> any;
    std::set<int> whole;
};

constexpr int kListedSlots = CQuorvaneDoc::kBuiltInCount;

Found find(const QString& query)
{
    CQuorvaneDoc doc;
    doc.OnNewDocument();
    Found found;
    for (int id = 0; id < kListedSlots; ++id) {
        const dlgPref& e = doc.entry(id);
        const FindMatch match = MatchCalculator(query, e.name, e.system, e.comment, CatalogueSynonyms(id));
        if (match != FindMatch::None)
            found.any.insert(id);
        if (match == FindMatch::Whole)
            found.whole.insert(id);
    }
    return found;
}

struct FindCase {
    const char* query;
    std::set<int> mustFind;   // each of these is found
    std::set<int> wholeFinds; // exactly these are found by whole words (empty: not checked)
    std::set<int> mustMiss;
};

class FindByName : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindByName, FindsWhatTheWordsName)
{
    const FindCase& c = GetParam();
    const Found found = find(QString::fromUtf8(c.query));
    for (int id : c.mustFind)
        EXPECT_TRUE(found.any.count(id)) << c.query << " should find " << id;
    for (int id : c.mustMiss)
        EXPECT_FALSE(found.any.count(id)) << c.query << " should not find " << id;
    if (!c.wholeFinds.empty()) {
        EXPECT_EQ(found.whole, c.wholeFinds) << c.query;
    }
}

// 2 and 12 are the creatinine clearances, 17 and 18 the MDRD equations, 23 and 24 the CKD-EPI ones.
INSTANTIATE_TEST_SUITE_P(
    Words, FindByName,
    ::testing::Values(
        FindCase{"MDRD", {17, 18}, {17, 18}, {2, 12, 23, 24}}, FindCase{"mdrd", {17, 18}, {17, 18}, {}},
        FindCase{"Cockcroft", {2}, {2}, {12, 17, 18}}, FindCase{"CrCl", {2, 12}, {2, 12}, {17, 18}},
        FindCase{"creatinine", {2, 12}, {}, {0, 19}}, FindCase{"eGFR", {17, 18, 23, 24}, {}, {2, 12}},
        FindCase{"AG", {4, 5, 28}, {4, 5, 28}, {}}, FindCase{"QT", {19, 25}, {19, 25}, {22}},
        FindCase{"calcium", {8}, {8}, {9}}, FindCase{"sodium", {9, 10, 11, 13, 48}, {9, 10, 11, 13, 48}, {8}},
        FindCase{"sodium glucose", {11}, {11}, {9, 10, 13}}, FindCase{"P/F", {30}, {30}, {}},
        FindCase{"pf", {30}, {30}, {}}, FindCase{"bmi", {0}, {0}, {1, 14}}, FindCase{"bsa", {1}, {1}, {0}},
        FindCase{"ibw", {14}, {14}, {}}, FindCase{"body", {0, 1, 14, 27}, {0, 1, 14, 27}, {}},
        FindCase{"bod", {0, 1, 14, 27}, {}, {}}, FindCase{"Mosteller", {1}, {1}, {}},
        FindCase{"harris benedict", {7}, {7}, {26}}, FindCase{"a-a", {6}, {6}, {}},
        // Words are matched where they begin, not in the middle of another word.
        FindCase{"odium", {}, {}, {9, 10, 11, 13}}, FindCase{"zzz", {}, {}, {0, 1, 2, 30}}),
    [](const ::testing::TestParamInfo<FindCase>& info) {
        std::string name;
        for (const char* p = info.param.query; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name + "_" + std::to_string(info.index);
    });

TEST(FindByName, TheWordsOfAQueryMustAllMatchAndBlanksDoNotCount)
{
    EXPECT_EQ(MatchCalculator(QStringLiteral("  corrected   sodium "),
                              QStringLiteral("Corrected Sodium (Lipids)"), {}, {}, {}),
              FindMatch::Whole);
    EXPECT_EQ(MatchCalculator(QStringLiteral("sodium calcium"), QStringLiteral("Corrected Sodium (Lipids)"),
                              {}, {}, {}),
              FindMatch::None);
    // Nothing typed: everything is listed and nothing stands out.
    EXPECT_EQ(MatchCalculator(QStringLiteral("   "), QStringLiteral("QTc"), {}, {}, {}), FindMatch::Start);
    // A user's comment is searched like the name.
    EXPECT_EQ(MatchCalculator(QStringLiteral("ward"), QStringLiteral("QTc"), {},
                              QStringLiteral("Ward 4 protocol"), {}),
              FindMatch::Whole);
}

TEST(FindByName, SynonymsNameTheirCalculatorsForTheCommandLine)
{
    EXPECT_EQ(CalculatorsWithSynonym(QStringLiteral("bmi")), std::vector<int>{0});
    EXPECT_EQ(CalculatorsWithSynonym(QStringLiteral(" BMI ")), std::vector<int>{0});
    EXPECT_EQ(CalculatorsWithSynonym(QStringLiteral("MDRD")), (std::vector<int>{17, 18}));
    EXPECT_EQ(CalculatorsWithSynonym(QStringLiteral("p/f")), std::vector<int>{30});
    EXPECT_TRUE(CalculatorsWithSynonym(QStringLiteral("")).empty());
    EXPECT_TRUE(CalculatorsWithSynonym(QStringLiteral("bm")).empty()) << "whole synonyms only";
    EXPECT_TRUE(CatalogueSynonyms(-1).isEmpty());
    EXPECT_TRUE(CatalogueSynonyms(50).isEmpty());
    // Every listed calculator can be named by at least one synonym.
    for (int id = 0; id < kListedSlots; ++id)
        EXPECT_FALSE(CatalogueSynonyms(id).isEmpty()) << id;
}

} // namespace
