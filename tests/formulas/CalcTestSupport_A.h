// Small helpers shared by the calculator computation tests.
#pragma once

#include "tests/common/TestSupport.h"

#include <QString>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace calctest_a {

// Unit indices of the records, in the order of their unit lists.
namespace weight {
constexpr int kg = 0, lb = 1;
}
namespace creatinine {
constexpr int umolL = 0, mmolL = 1, mgDl = 2, mgL = 3;
}
namespace albumin {
constexpr int gL = 0, gDl = 1, mgDl = 2, ugDl = 3;
}
namespace bun {
constexpr int mmolL = 0, mgDl = 1;
}
namespace urea {
constexpr int mmolL = 0, mgDl = 1, gL = 2;
}

// Selections of a "Male"/"Female" list; none is selected before the user picks.
namespace gender {
constexpr int none = -1, male = 0, female = 1;
}

// One row of a table of cases: its name (letters and digits; it becomes the test's name), what
// the form reads, and the text it shows (for forms that may keep their result, nothing when they do).
template <class Input, class Expected = const char*> struct Row {
    const char* name;
    Input input;
    Expected expected;
};

template <class Input, class Expected> void PrintTo(const Row<Input, Expected>& row, std::ostream* os)
{
    *os << row.name;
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

// The fixture of a table: the current row's input() and expected() text.
template <class Input, class Expected = const char*>
class TableTest : public testing::TestWithParam<Row<Input, Expected>> {
protected:
    const Input& input() const { return this->GetParam().input; }
    auto expected() const { return expectedText(this->GetParam().expected); }
};

// A number as a user would type it, with digits enough to reach the same float.
inline QString typed(double value)
{
    return QString::number(value, 'g', 9);
}

// A shown result read back as a number, for checks that compare results with each other.
inline double shown(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    EXPECT_TRUE(ok) << "not a number: " << text.toStdString();
    return value;
}

} // namespace calctest_a
