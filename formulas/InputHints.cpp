/*
 * Turns the reading of one typed input into a translated sentence, a kind and a flag telling
 * whether results must stay empty. A typed unit is looked up first, by position in the record's
 * unit list, and has its own sentence. The remaining text then goes through TextHintOf, where the
 * first matching check decides, so the order of the checks is the order of importance. No state is
 * kept between calls, and texts quoted from the user are shortened in one place.
 */
#include "formulas/InputHints.h"

#include "quantities/Result.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace {

// What follows a number looks like a unit name ("st", "mmol", "%"), not like a slip of the number
// itself ("e+", ".3", a letter of another script, an O or l typed for a digit).
bool looksLikeUnit(const QString& rest)
{
    // One such character is taken as a mistyped digit: "5l" gets the plain refusal, without the
    // list of units. A longer rest that merely starts with one of them, such as "lb", goes on to
    // the patterns.
    if (rest.size() == 1 && QStringLiteral("OolI").contains(rest))
        return false;
    static const QRegularExpression unit(QStringLiteral("^[A-Za-z%\\x{00B5}][A-Za-z0-9/%.\\x{00B5} ]*$"));
    // The unit pattern already refuses "e+" and "e-", as it has no sign in its set. This one is
    // needed for a bare "e" or "E", which would otherwise pass as a unit name.
    static const QRegularExpression exponent(QStringLiteral("^[eE][+-]?$"));
    return unit.match(rest).hasMatch() && !exponent.match(rest).hasMatch();
}

} // namespace

QString InputHintKindName(InputHintKind kind)
{
    switch (kind) {
    case InputHintKind::Missing:
        return QStringLiteral("missing");
    case InputHintKind::NotANumber:
        return QStringLiteral("not-a-number");
    case InputHintKind::Implausible:
        return QStringLiteral("implausible");
    case InputHintKind::Impossible:
        return QStringLiteral("impossible");
    case InputHintKind::NotApplicable:
        return QStringLiteral("not-applicable");
    }
    // Reached just for a value outside the enumeration. With no default label in the switch, a
    // compiler can warn when a new kind has no name.
    return QString();
}

QString QuotedInputText(const QString& text)
{
    constexpr qsizetype kShown = 24;
    // The ellipsis counts towards the limit: 24 characters are shown whole, 25 become the first 23
    // plus the ellipsis.
    const QString shown = text.size() > kShown ? text.left(kShown - 1) + QChar(0x2026) : text;
    return QChar(0x201C) + shown + QChar(0x201D);
}

QStringList UnitNamesOf(const Result& record)
{
    QStringList names;
    // Position i in the list is unit number i of the record; TypedUnitOf relies on this when its
    // index is used as a unit.
    for (int i = 0; i < record.unitCount(); ++i)
        names << record.unitNames[std::size_t(i)];
    return names;
}

std::optional<int> TypedUnitOf(const NumberReading& reading, const QStringList& names)
{
    // Both halves are needed: "5" has no unit to look up, and "kg" has no number to go with it.
    if (reading.rest.isEmpty() || reading.numberPart.isEmpty())
        return std::nullopt;
    // The first name that matches wins, so list order decides if two names accept the same text.
    const auto match = std::find_if(names.begin(), names.end(), [&reading](const QString& name) {
        return NamesUnit(reading.rest, name);
    });
    if (match == names.end())
        return std::nullopt;
    return int(match - names.begin());
}

QString TypedUnitHint(const QString& label, const QString& typed, const NumberReading& reading,
                      const QString& unit, bool switched)
{
    // The multi-argument arg() fills all places in one pass, so a "%1" inside the typed text is
    // not replaced in turn. %4 appears twice and takes the unit both times.
    if (switched)
        return QCoreApplication::translate("CalculatorForm",
                                           "%1: %2 read as %3 %4; the unit list now shows %4.")
            .arg(label, QuotedInputText(typed), reading.numberPart, unit);
    return QCoreApplication::translate("CalculatorForm", "%1: %2 read as %3 %4.")
        .arg(label, QuotedInputText(typed), reading.numberPart, unit);
}

std::optional<InputTextHint> TextHintOf(const QString& label, const QString& text, bool required,
                                        const QStringList& listUnits)
{
    return TextHintOf(label, text, ReadNumberText(text), required, listUnits);
}

std::optional<InputTextHint> TextHintOf(const QString& label, const QString& text,
                                        const NumberReading& reading, bool required,
                                        const QStringList& listUnits)
{
    // Comes first because the later checks look at the value, which means nothing when the text is
    // no number.
    if (reading.shape == TextShape::NotANumber) {
        QString hint = QCoreApplication::translate("CalculatorForm", "%1: %2 is not a number.")
                           .arg(label, QuotedInputText(text));
        // A unit the box does not offer: say which it does.
        if (!listUnits.isEmpty() && looksLikeUnit(reading.rest))
            hint += QLatin1Char(' ') + QCoreApplication::translate("CalculatorForm", "The units here are %1.")
                                           .arg(listUnits.join(QStringLiteral(", ")));
        return InputTextHint{InputHintKind::NotANumber, hint, true};
    }
    if (reading.tooLarge)
        return InputTextHint{
            InputHintKind::NotANumber,
            QCoreApplication::translate("CalculatorForm", "%1: %2 is too large to calculate with.")
                .arg(label, QuotedInputText(text)),
            true};
    // An empty box and a typed 0 both stop here, and the shape picks the wording. An optional
    // input that reads as 0 passes on.
    if (required && reading.value == 0.0f)
        return InputTextHint{
            InputHintKind::Missing,
            reading.shape == TextShape::Empty
                ? QCoreApplication::translate("CalculatorForm", "%1 is missing.").arg(label)
                : QCoreApplication::translate("CalculatorForm", "%1 is 0: a result needs it.").arg(label),
            true};
    // The one hint that does not refuse: the number is used, and the sentence shows how the comma
    // was read.
    if (reading.commaCouldGroupThousands)
        return InputTextHint{
            InputHintKind::NotANumber,
            QCoreApplication::translate("CalculatorForm", "%1: %2 read as %3 (decimal comma).")
                .arg(label, QuotedInputText(text), ShortNumber(reading.value)),
            false};
    return std::nullopt;
}

QString SexNotPickedHint()
{
    return QCoreApplication::translate("EquationForm", "Sex is not picked: pick Male or Female.");
}

QString CheckTheInputsText()
{
    return QCoreApplication::translate("CalculatorForm", "Check the inputs");
}
