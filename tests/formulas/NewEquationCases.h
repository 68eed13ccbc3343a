// What the tables of the newer equations add to the calculator tables' helpers.
#pragma once

#include "formulas/EquationSupport.h"
#include "tests/common/TestSupport.h"
#include "tests/formulas/CalcTestSupport_A.h"

#include <QString>
#include <gtest/gtest.h>

namespace neweq {

namespace creatinine = calctest_a::creatinine;
namespace ecg {
inline constexpr int s = 0, ms = 1, box = 2;
}

inline constexpr int male = sex::male;
inline constexpr int female = sex::female;

// One case: its name (it becomes the test's name; cite the source in it), the input, the output.
using calctest_a::Row;
using calctest_a::RowName;

template <class Input, class Output> class TableTest : public testing::TestWithParam<Row<Input, Output>> {
protected:
    const Input& input() const { return this->GetParam().input; }
    const Output& expected() const { return this->GetParam().expected; }
};

using calctest_a::typed;

inline QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace neweq
