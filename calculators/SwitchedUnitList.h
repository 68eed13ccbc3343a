// A unit list whose record changes while the form runs (the "BUN" / "Urea" switch): the form empties
// it and fills it again from the record now behind it, the way the frame fills a fixed one.
#pragma once

#include <QString>

class QComboBox;
class Result;

// The name of the record's selected unit; empty when that unit does not exist.
QString SelectedUnitName(const Result& record);

// The record's unit names as the entries, the selected unit's entry shown.
void RefillUnitList(QComboBox& list, const Result& record);
