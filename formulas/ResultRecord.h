// One calculation as a record other systems read (a history row, an export, a print): what Copy
// Result lists, with the field each result was shown in (its code comes from the calculator table)
// and the working that produced it.
#pragma once

#include "formulas/CopyRecord.h"

#include <QStringList>
#include <vector>

struct ResultRecord {
    int calculatorId = -1;         // the catalogue slot, -1 when the form has none
    CopyRecord copy;               // inputs with units, results with their categories, warnings, time
    std::vector<int> resultFields; // the field of copy.results[k]
    QStringList working;           // the lines of the Working... window, references last
};

// The references of a record's working (the lines after "Reference: ").
QStringList ReferencesOf(const ResultRecord& record);
