// One quorvane-cli calc case with its worked value: the tables of the renal and the newer forms share
// this fixture; the test body is in WorkedValueCalc.cpp.
#pragma once

#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

struct WorkedValueCase {
    const char* name;
    QStringList args; // after "calc": the catalogue id, then the steps
    int resultItem;
    const char* shown;
    int savedSlot0; // what the form hands back in slot 0
};

inline void PrintTo(const WorkedValueCase& c, std::ostream* os)
{
    *os << c.name;
}

class WorkedValueCalc : public ::testing::TestWithParam<WorkedValueCase> {};

inline std::string WorkedValueCaseName(const ::testing::TestParamInfo<WorkedValueCase>& info)
{
    return info.param.name;
}
