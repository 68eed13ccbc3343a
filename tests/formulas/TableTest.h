// The helpers of the calculator tables: rows with readable names, the fixture of a table, the unit
// indices and selections of the forms' lists, and numbers typed as a user types them.
#pragma once

#include "formulas/EquationSupport.h"
#include "formulas/FormulaResult.h"
#include "quantities/Units.h"
#include "tests/common/TestSupport.h"

#include <QString>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>

// Test messages name the sex.
inline std::ostream& operator<<(std::ostream& out, Sex sex)
{
    return out << (sex == Sex::None ? std::string("no sex") : SexName(sex).toStdString());
}

// Test messages show a formula's results: each text or "not computed", and why.
inline void PrintTo(const FormulaResult& result, std::ostream* os)
{
    for (const ShownResult& r : result.results()) {
        *os << (r.text ? '"' + r.text->toStdString() + '"' : std::string("not computed"));
        if (!r.why.isEmpty())
            *os << " (" << r.why.toStdString() << ')';
        *os << "; ";
    }
}

namespace tabletest {

// Unit indices of the records, by name.
namespace weight = unit::weight;
namespace creatinine = unit::creatinine;
namespace albumin = unit::albumin;
namespace bun = unit::bun;
namespace urea = unit::urea;
namespace ecg = unit::ecg;

// The sex as the formulas take it.
namespace gender {
constexpr Sex none = Sex::None, male = Sex::Male, female = Sex::Female;
}
inline constexpr Sex male = Sex::Male;
inline constexpr Sex female = Sex::Female;

// One row of a table of cases: its name (letters, digits and underscores; it becomes the test's
// name, and may cite the source), what the computation reads, and what it gives: a text, nothing
// (for forms that keep their result), or a FormulaResult of several.
template <class Input, class Expected = const char*> struct Row {
    const char* name;
    Input input;
    Expected expected;
};

template <class Input, class Expected> void PrintTo(const Row<Input, Expected>& row, std::ostream* os)
{
    *os << row.name;
}

// The start of a row type of its own: `struct QTcRow : tabletest::NamedRow { ... };`.
struct NamedRow {
    const char* name;
};

inline std::ostream& operator<<(std::ostream& os, const NamedRow& row)
{
    return os << row.name;
}

struct RowName {
    template <class R> std::string operator()(const testing::TestParamInfo<R>& info) const
    {
        return info.param.name;
    }
};

inline QString expectedText(const char* text)
{
    return QString::fromUtf8(text);
}

inline std::optional<QString> expectedText(std::optional<const char*> text)
{
    if (!text)
        return std::nullopt;
    return QString::fromUtf8(*text);
}

template <class Output> const Output& expectedText(const Output& output)
{
    return output;
}

// The fixture of a table: the current row's input() and expected() text or outputs.
template <class Input, class Expected = const char*>
class TableTest : public testing::TestWithParam<Row<Input, Expected>> {
protected:
    const Input& input() const { return this->GetParam().input; }
    decltype(auto) expected() const { return expectedText(this->GetParam().expected); }
};

// A number as a user would type it, with digits enough to reach the same float.
inline QString typed(double value)
{
    return QString::number(value, 'g', 9);
}

// The text a user types for `baseValue` in a unit of the given factor (units per base unit),
// with enough digits that the field reads back the nearest float.
inline QString typedIn(double baseValue, float factor)
{
    return QString::number(baseValue * static_cast<double>(factor), 'g', 9);
}

// A shown result read back as a number, for checks that compare results with each other.
inline double shown(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    EXPECT_TRUE(ok) << "not a number: " << text.toStdString();
    return value;
}

inline QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The results a formula with several should give, in the order of its enum `Name`; "" is not
// computed.
template <class Name> FormulaResult results(std::initializer_list<const char*> texts)
{
    FormulaResult out = FormulaResult::named<Name>();
    int k = 0;
    for (const char* t : texts)
        out.show(static_cast<Name>(k++), text(t));
    return out;
}

} // namespace tabletest
