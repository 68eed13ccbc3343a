// The calculator table against the forms: each row opens a form of its class and template, no form
// is left out of the table, and each row's worked example shows its texts on the form.
#include "calculators/FormDriver.h"
#include "catalogue/Calculators.h"
#include "forms/ScoreForm.h"
#include "tests/common/TestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

class DeclaredCalculator : public ::testing::TestWithParam<int> {
protected:
    const CalculatorDescriptor& row() const { return kCalculators[GetParam()]; }
};

// LOINC's mod 10 check digit of the number before the dash: the digits in odd places from the right,
// read as a number and doubled, after those in even places; the digits of that summed; up to a
// multiple of ten.
int loincCheckDigit(const std::string& number)
{
    std::string odd;
    std::string even;
    for (std::size_t k = 0; k < number.size(); ++k)
        ((number.size() - k) % 2 == 1 ? odd : even) += number[k];
    const std::string joined = even + std::to_string(2 * std::stoll(odd));
    int sum = 0;
    for (const char c : joined)
        sum += c - '0';
    return (10 - sum % 10) % 10;
}

std::string rowName(const ::testing::TestParamInfo<int>& info)
{
    return testsupport::calculatorTestName(info.param);
}

TEST_P(DeclaredCalculator, OpensAFormOfItsClassAndTemplate)
{
    std::unique_ptr<CalculatorForm> form = CreateCalculatorForm(row().id);
    ASSERT_NE(form, nullptr) << row().formClass << " is declared but no form registers that class";
    EXPECT_STREQ(form->GetRuntimeClass()->className, row().formClass);
    EXPECT_EQ(form->dialogTemplate().id, row().templateId);
}

TEST_P(DeclaredCalculator, ResultCodesNameResultsOfTheFormAndCheck)
{
    std::unique_ptr<CalculatorForm> form = CreateCalculatorForm(row().id);
    ASSERT_NE(form, nullptr);
    for (const ResultCode& code : row().codes) {
        EXPECT_TRUE(std::any_of(form->results().begin(), form->results().end(),
                                [&](const CalculatorForm::ResultSpec& r) { return r.field == code.field; }))
            << "code " << code.loinc << " names field " << code.field << ", no result of the form";
        const std::string loinc = code.loinc;
        if (loinc.empty())
            continue; // a unit without a confirmed code
        const std::size_t dash = loinc.find('-');
        ASSERT_NE(dash, std::string::npos) << loinc;
        ASSERT_EQ(dash + 2, loinc.size()) << loinc;
        EXPECT_EQ(loincCheckDigit(loinc.substr(0, dash)), loinc.back() - '0')
            << loinc << ": a digit is wrong";
    }
}

TEST(CalculatorTable, LoincCheckDigitOfKnownCodes)
{
    EXPECT_EQ(loincCheckDigit("12345"), 5);
    EXPECT_EQ(loincCheckDigit("39156"), 5);
    EXPECT_EQ(loincCheckDigit("8636"), 3);
}

TEST_P(DeclaredCalculator, FormShowsTheWorkedExample)
{
    const WorkedExample& example = row().example;
    ASSERT_NE(example.results.size(), 0u) << "every calculator declares a worked example";
    CalculatorForm::SavedChoices saved{};
    ASSERT_LE(example.saved.size(), saved.size());
    std::copy(example.saved.begin(), example.saved.end(), saved.begin());
    std::unique_ptr<CalculatorForm> form = FormDriver::open(row().id, saved);
    ASSERT_NE(form, nullptr);
    FormDriver driver(*form);
    for (const char* step : example.steps)
        ASSERT_EQ(driver.apply(QString::fromUtf8(step)), QString()) << step;
    ASSERT_EQ(driver.apply(QStringLiteral("calculate")), QString());
    const QByteArray shown = driver.describe(row().id, saved);
    const QJsonObject fields =
        QJsonDocument::fromJson(shown).object().value(QLatin1String("fields")).toObject();
    for (const ExampleResult& result : example.results)
        EXPECT_EQ(fields.value(QString::number(result.field)).toString(), QString::fromUtf8(result.shown))
            << "field " << result.field << " of " << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, DeclaredCalculator, ::testing::Range(0, kCalculatorRows), rowName);

TEST(CalculatorTable, EveryRegisteredFormIsDeclared)
{
    QStringList declared;
    for (const CalculatorDescriptor& c : kCalculators)
        declared << QString::fromLatin1(c.formClass);
    for (const QString& formClass : RegisteredFormClasses())
        if (formClass != QLatin1String(ScoreForm::classScoreForm.className)) { // one class for every score
            EXPECT_TRUE(declared.contains(formClass)) << formClass.toStdString() << " has no row";
        }
}

TEST(CalculatorTable, RowsAreTheirSlotsAndDistinct)
{
    QStringList names;
    QStringList classes;
    for (int k = 0; k < kCalculatorRows; ++k) {
        const CalculatorDescriptor& c = kCalculators[k];
        EXPECT_EQ(c.id, k);
        EXPECT_FALSE(names.contains(QString::fromUtf8(c.name))) << c.name;
        // The point scores share the form laid out from their tables; every other row has its own.
        if (QLatin1String(c.formClass) != QLatin1String("ScoreForm")) {
            EXPECT_FALSE(classes.contains(QString::fromLatin1(c.formClass))) << c.formClass;
        }
        names << QString::fromUtf8(c.name);
        classes << QString::fromLatin1(c.formClass);
        EXPECT_NE(c.synonyms.size(), 0u) << c.name << " has no synonym to be found by";
        EXPECT_LE(c.savedSlots, CalculatorForm::kSavedChoiceCount);
    }
}

} // namespace
