// What screen readers are told about a calculator form through Qt accessibility: the number pad as
// twelve named buttons, each control by the form's words, each result field with its value (text,
// unit and category), the category and hint lines with their text.
#pragma once

#include <QString>

class QWidget;

// Installs the interfaces once; every form's constructor calls it.
void InstallFormAccessibility();

// Marks a label as a result field: its text, value and description are what
// `CalculatorForm::resultValue` says for it, and its name carries the value.
void MarkResultField(QWidget* label);

// Whether `widget` was marked as a result field (a label, not a read-only edit box).
bool IsResultField(const QWidget* widget);

// Marks a form's list: a screen reader hears its name and, as its value, the entry it shows.
void MarkPickList(QWidget* list);

// Marks the form's hint line: its hints are its text and description.
void MarkHintLine(QWidget* line);

// Names every control of the form by the form's words (forms/FormWords.h): each input by its
// label, its unit list "<label> unit", each list, check box, date and result by its own; a box
// with a fixed unit keeps that unit for its description.
class CalculatorForm;
void NameFormControls(CalculatorForm& form);
// The fixed unit NameFormControls found for an edit box without a unit list; empty when none.
QString FixedUnitOf(const QWidget* edit);

// Tells screen readers that a result field now shows another value (once per change).
void AnnounceResult(QWidget* field);
// Reads `text` out to screen readers once, whatever has the focus: what a Calculate changed.
void AnnounceToReaders(QWidget& form, const QString& text);
// Takes away what the form has announced, as a form that has announced nothing yet.
void ForgetAnnouncements(QWidget& form);
bool HasAnnounced(const QWidget& form);
// Tells screen readers that the hint line changed; non-empty hints come as an alert.
void AnnounceHints(QWidget* line);

// The screen reader's name of number pad key `index` (row by row): "1" to "9", "decimal point",
// "0", "backspace".
const char* NumberPadKeyName(char keyChar);
