// Small helpers for the calculator tables: readable row names and numbers typed in another unit.
#pragma once

#include "tests/common/TestSupport.h"

#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace calctest {

// A table row starts with its name (letters, digits and underscores): it becomes the test's name
// and is what a failure prints for the row.
struct NamedRow {
    const char* name;
};

inline std::ostream& operator<<(std::ostream& os, const NamedRow& row)
{
    return os << row.name;
}

struct RowName {
    template <class Row> std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};

// The text a user types for `baseValue` in a unit of the given factor (units per base unit),
// with enough digits that the field reads back the nearest float.
inline QString typedIn(double baseValue, float factor)
{
    return QString::number(baseValue * static_cast<double>(factor), 'g', 9);
}

} // namespace calctest
