// The UCUM code of a unit as the forms show it ("mmHg" is "mm[Hg]", "lb" is "[lb_av]"), so a
// record's quantities carry a code a receiving system can convert.
#pragma once

#include <QString>

// The UCUM code of `shown`, or an empty text for a unit the table does not know. A result without
// a unit is a number of its own ("1").
QString UcumCode(const QString& shown);
