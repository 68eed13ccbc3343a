// The words of a form: what each edit box, list, check box, date picker and result is called on
// screen. Screen readers hear these names and scripts type them, so both say the same.
#pragma once

#include "catalogue/CatalogueSynonyms.h"
#include "forms/CalculatorForm.h"

#include <QString>
#include <QStringList>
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

// The entries of list `list` of the form, in order.
QStringList ListEntries(const CalculatorForm& form, int list);
