// What the frame says about the text of one input before it is used: missing, not a number, a unit
// typed after the number, a decimal comma. The form and quorvane-cli's table command both ask here,
// so a row of a table and the form it stands for say the same words.
#pragma once

#include "quantities/NumberText.h"

#include <QString>
#include <QStringList>
#include <optional>

class Result;

// What a hint is about: the names quorvane-cli prints are those of InputHintKindName.
enum class InputHintKind {
    Missing,       // a required input reads as 0: its results are empty
    NotANumber,    // the text is not a plain number (its results are empty), or was read in a way
                   // the hint names (a unit typed after the number, a decimal comma)
    Implausible,   // outside what a patient usually has, or outside the equation's population:
                   // the result shows, its category line says "Check the inputs"
    Impossible,    // no patient has it (a negative weight, PaO2 above what the FiO2 gives): no result
    NotApplicable, // a result these inputs do not call for: its field says so, the hint why
};

// "missing", "not-a-number", "implausible", "impossible", "not-applicable".
QString InputHintKindName(InputHintKind kind);

struct InputTextHint {
    InputHintKind kind;
    QString text;
    bool refuses; // the results that use the input stay empty
};

// A text as a hint quotes it: in curly quotes, long ones cut with an ellipsis.
QString QuotedInputText(const QString& text);
// The unit names of a record, in list order.
QStringList UnitNamesOf(const Result& record);

// The unit of `names` typed after a plain number ("5 kg"), as its index, or nothing.
std::optional<int> TypedUnitOf(const NumberReading& reading, const QStringList& names);
// The hint for a unit taken from the text: `switched` when the unit list now shows another unit.
QString TypedUnitHint(const QString& label, const QString& typed, const NumberReading& reading,
                      const QString& unit, bool switched);

// The verdict on an input's text (after a typed unit was taken): a refusal, the decimal-comma note,
// or nothing when the number is used as it is. `listUnits`: the units of the box's list, named when
// the text ends in a unit the box does not offer; empty for a box without one.
std::optional<InputTextHint> TextHintOf(const QString& label, const QString& text, bool required,
                                        const QStringList& listUnits);
// The same for a text already read.
std::optional<InputTextHint> TextHintOf(const QString& label, const QString& text,
                                        const NumberReading& reading, bool required,
                                        const QStringList& listUnits);

// The hint of a sex list left unpicked: every equation that needs the sex says it so.
QString SexNotPickedHint();
// The category line of a result while a soft hint applies to an input it uses.
QString CheckTheInputsText();
