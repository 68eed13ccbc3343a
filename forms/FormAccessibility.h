// What screen readers are told about a calculator form through Qt accessibility: the number pad as
// twelve named buttons, and each result field with its value (text, unit and category).
#pragma once

class QWidget;

// Installs the interfaces once; every form's constructor calls it.
void InstallFormAccessibility();

// Marks a label as a result field: its accessible value is what `CalculatorForm::resultValue`
// says for it.
void MarkResultField(QWidget* label);

// Marks a form's list: a screen reader hears its name and, as its value, the entry it shows.
void MarkPickList(QWidget* list);

// The screen reader's name of number pad key `index` (row by row): "1" to "9", "decimal point",
// "0", "backspace".
const char* NumberPadKeyName(char keyChar);
