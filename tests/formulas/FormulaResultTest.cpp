#include "formulas/FormulaResult.h"

#include "tests/formulas/TableTest.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

enum class Two { First, Second, Count };
enum class Note { Low, High };

TEST(FormulaResult, NotComputedIsOneThing)
{
    // An empty text, an empty optional and nothing at all are the same result.
    EXPECT_EQ(FormulaResult(QString()), FormulaResult());
    EXPECT_EQ(FormulaResult(std::optional<QString>(QString())), FormulaResult(std::nullopt));
    EXPECT_FALSE(FormulaResult(QString()).computed());
    EXPECT_FALSE(FormulaResult(QString()).text().has_value());
    EXPECT_EQ(FormulaResult(QStringLiteral("22.9")).text(), std::optional<QString>(QStringLiteral("22.9")));
    EXPECT_TRUE(FormulaResult(QStringLiteral("N/A")).computed());

    const FormulaResult why = FormulaResult::notComputed(QStringLiteral("the weight is 0."));
    EXPECT_FALSE(why.computed());
    EXPECT_EQ(why.why(), QStringLiteral("the weight is 0."));
    EXPECT_NE(why, FormulaResult()) << "the reason is part of the result";
}

TEST(FormulaResult, NamedResultsKeepTheirPlaces)
{
    FormulaResult r = FormulaResult::named<Two>();
    ASSERT_EQ(r.size(), 2u);
    r.show(Two::Second, QStringLiteral("85"));
    r.show(Two::First, QString());
    EXPECT_FALSE(r.text(Two::First).has_value());
    EXPECT_EQ(r.shown(Two::First), QString());
    EXPECT_EQ(r.shown(Two::Second), QStringLiteral("85"));
    EXPECT_EQ(r.results()[1].text, std::optional<QString>(QStringLiteral("85")));
    EXPECT_THROW(r[static_cast<Two>(2)], std::out_of_range);
}

TEST(FormulaResult, ConditionsAreASetWithTheirWords)
{
    FormulaResult a;
    a.set(Note::High, QStringLiteral("above"));
    a.set(Note::Low);
    FormulaResult b;
    b.set(Note::Low);
    b.set(Note::High, QStringLiteral("ignored"));
    b.set(Note::High, QStringLiteral("above"));
    EXPECT_EQ(a, b)
        << "the order they were met in does not count; a condition met again keeps its last words";
    EXPECT_TRUE(a.has(Note::Low));
    EXPECT_EQ(a.words(Note::High), QStringLiteral("above"));
    EXPECT_EQ(FormulaResult().words(Note::High), QString());
    EXPECT_FALSE(FormulaResult().has(Note::Low));
    EXPECT_NE(a, FormulaResult());
}

TEST(FormulaResult, TheNumberBehindTheText)
{
    const FormulaResult r = FormulaResult::withValue(QStringLiteral("1746"), double(1746.3484f));
    EXPECT_EQ(r.shown(), QStringLiteral("1746"));
    ASSERT_TRUE(r.only().value.has_value());
    EXPECT_EQ(static_cast<float>(*r.only().value), 1746.3484f);
}

} // namespace
