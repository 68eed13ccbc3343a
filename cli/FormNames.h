// The named calculators and steps that quorvane-cli turns into control ids, with the words of each
// form (forms/FormWords.h).
#pragma once

#include "forms/CalculatorForm.h"
#include "forms/FormWords.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The catalogue id a calculator argument means: its id, its name in the catalogue, or a short
// alias of the synonym table; the usage error text otherwise (listing the names that exist).
struct CalculatorChoice {
    int id = -1;
    QString error;
};
CalculatorChoice ChooseCalculator(const QString& argument);

// The catalogue's name and system of a built-in calculator.
QString CalculatorName(int id);
QString CalculatorSystem(int id);

// `quorvane-cli describe`: one calculator, as JSON.
QByteArray DescribeFormJson(int id, const CalculatorForm& form, const FormWords& words);

// One step by name ("weight=70:lb", "sex=female", "black=on") turned into control-id steps for the
// form as it is now ({"1011=#1", "1010=70"}); control-id steps and calculate/reset come back as they
// are. The error text lists the names or entries that exist.
struct StepTranslation {
    QStringList steps;
    QString error;
};
StepTranslation TranslateStep(const CalculatorForm& form, const FormWords& words, const QString& step);
