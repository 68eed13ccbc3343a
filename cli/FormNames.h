// The words of a form, for scripts: what each edit box, list, check box, date picker and result is
// called on screen, and the named calculators and steps that quorvane-cli turns into control ids.
#pragma once

#include "forms/CalculatorForm.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct FormWords {
    struct Input {
        int edit = 0;
        QString label;    // as the form says it, without the colon: "Plasma Creatinine"
        int unitList = 0; // 0: a fixed unit
        QString unit;     // the fixed unit's text, when the form shows one
    };
    struct List {
        int list = 0;
        QString label;
    };
    struct Check {
        int check = 0;
        QString label;
    };
    struct Date {
        int picker = 0;
        QString label;
    };
    struct Result {
        int item = 0;
        QString label;
        int unitList = 0; // the list that picks the result's unit, or 0
        QString unit;     // a fixed unit's text
    };
    std::vector<Input> inputs; // in screen order, top to bottom
    std::vector<List> lists;   // lists that are not the unit list of an input
    std::vector<Check> checks;
    std::vector<Date> dates;
    std::vector<Result> results;
};

// Read from the form's template: each control's label is the text beside it on its row (or above
// it), and a list to the right of an edit box is that box's unit list. Call after create().
FormWords ReadFormWords(const CalculatorForm& form);

// A label as a script writes it: lower case, no colon, blanks as dashes ("plasma-creatinine").
// Dashes, underscores and blanks are the same in a name.
QString NameOf(const QString& label);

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
