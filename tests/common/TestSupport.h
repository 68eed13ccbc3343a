// Helpers shared by all test executables.
#pragma once

#include "catalogue/Calculators.h"

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <ostream>
#include <string>

// Lets GoogleTest print Qt texts in failure messages.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QByteArray& bytes, std::ostream* os);
void PrintTo(const QRect& rect, std::ostream* os);
void PrintTo(const QSize& size, std::ostream* os);
QT_END_NAMESPACE

namespace testsupport {

// A calculator's name in parameterised tests: its form class, and for a row that shares the class
// (the point scores) the letters and digits of its catalogue name too: "ScoreForm_HASBLED".
inline std::string calculatorTestName(int id)
{
    const CalculatorDescriptor* row = FindCalculator(id);
    if (!row)
        return "id" + std::to_string(id);
    std::string name = row->formClass;
    int sharing = 0;
    for (const CalculatorDescriptor& other : kCalculators)
        sharing += std::string(other.formClass) == name ? 1 : 0;
    if (sharing > 1) {
        name += '_';
        for (const char* c = row->name; *c; ++c)
            if ((*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9'))
                name += *c;
    }
    return name;
}

// Runs the event loop until `condition` holds or `ms` have passed; whether it held. Use it as
// ASSERT_TRUE(waitFor(...)): QTest's own QTRY_ macros report nothing inside a GoogleTest test.
[[nodiscard]] bool waitFor(const std::function<bool()>& condition, int ms = 5000);

// Bytes from a hex text such as "FF FE FF 00" (blanks ignored).
QByteArray hex(const char* text);

// The build and source trees: from the environment when set, else the trees this test was built in.
QString buildDir();
QString sourceDir();

// True where every check must run for real (CI sets QUORVANE_RUN_EVERY_CHECK=1): a check whose tool
// or locale is missing then fails instead of being skipped.
bool everyCheckMustRun();

// A whole file written or read; false or empty when that fails.
bool writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

} // namespace testsupport

// Skips the current test, saying why, when what it needs is missing; fails it instead where every
// check must run.
#define QUORVANE_SKIP_WITHOUT(condition, reason)                                                             \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            if (testsupport::everyCheckMustRun())                                                            \
                FAIL() << (reason) << " (QUORVANE_RUN_EVERY_CHECK is set)";                                  \
            GTEST_SKIP() << (reason);                                                                        \
        }                                                                                                    \
    } while (false)
