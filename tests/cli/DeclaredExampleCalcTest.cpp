// quorvane-cli calc runs each declared calculator's worked example and prints its texts.
#include "catalogue/Calculators.h"
#include "tests/cli/CliRunner.h"
#include "tests/common/TestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <string>

namespace {

class DeclaredExampleCalc : public ::testing::TestWithParam<int> {};

TEST_P(DeclaredExampleCalc, PrintsTheWorkedExample)
{
    const CalculatorDescriptor& row = kCalculators[GetParam()];
    const CliResult run = runCli(exampleCalcArgs(row));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject fields =
        QJsonDocument::fromJson(run.out).object().value(QLatin1String("fields")).toObject();
    for (const ExampleResult& result : row.example.results)
        EXPECT_EQ(fields.value(QString::number(result.field)).toString(), QString::fromUtf8(result.shown))
            << "field " << result.field << " of " << run.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, DeclaredExampleCalc, ::testing::Range(0, kCalculatorRows),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return testsupport::calculatorTestName(info.param);
                         });

} // namespace
