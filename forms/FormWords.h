// The words of a form: what each edit box, list, check box, date picker and result is called. Screen
// readers hear the labels and scripts type the names, both taken from the form's declaration.
#pragma once

#include "catalogue/CatalogueSynonyms.h"
#include "forms/CalculatorForm.h"

#include <QString>
#include <QStringList>
#include <vector>

struct FormWords {
    struct Input {
        int edit = 0;
        QString label;    // the declared label: "Plasma creatinine"
        QString name;     // what a script calls it: "plasma-creatinine"
        int unitList = 0; // 0: a fixed unit
        QString unit;     // the fixed unit's text, when the box has one
    };
    struct List {
        int list = 0;
        QString label;
        QString name;
    };
    struct Check {
        int check = 0;
        QString label;
        QString name;
    };
    struct Date {
        int picker = 0;
        QString label;
        QString name;
    };
    struct Result {
        int item = 0;
        QString label;
        QString name;     // its unit list is "<name>-unit"
        int unitList = 0; // the list that picks the result's unit, or 0
        QString unit;     // a fixed unit's text
    };
    std::vector<Input> inputs; // in the declaration's (screen) order
    std::vector<List> lists;   // lists that are not the unit list of an input or a result
    std::vector<Check> checks;
    std::vector<Date> dates;
    std::vector<Result> results;
};

// Read from the form's declaration: its inputs, choices and results, each with its declared label
// and name. Call after create(), which makes the widgets that tell a list from a check box.
FormWords ReadFormWords(const CalculatorForm& form);

// The entries of list `list` of the form, in order.
QStringList ListEntries(const CalculatorForm& form, int list);
