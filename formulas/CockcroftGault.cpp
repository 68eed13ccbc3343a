/*
 * Estimates creatinine clearance from age, weight, creatinine and sex, with a choice of actual,
 * ideal or adjusted weight. One helper picks the weight and prepares its label, its working line
 * and any hint; a public wrapper replaces the label when there is no positive weight to name. The
 * clearance function reads the inputs, stops on a zero weight or creatinine, asks the wrapper for
 * the weight and then does the arithmetic. An unset weight means the choice was refused, and no
 * clearance is computed.
 */
#include "formulas/CockcroftGault.h"

#include "formulas/EquationSupport.h"
#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// A weight as the working and the record show it: one decimal, none when it is whole.
QString kgText(float kg)
{
    // Rounds to tenths before formatting, with halves going away from zero: 72.25 becomes 72.3. A
    // whole weight such as 70.0 then loses its ".0" and reads 70.
    QString text = QString::number(std::round(double(kg) * 10.0) / 10.0, 'f', 1);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text;
}

// Tries the choices in the order actual, ideal, adjusted, and each branch returns a complete
// answer. The weight is left unset only when an ideal weight is needed and there is none.
CockcroftWeightUsed weightOf(const CockcroftInput& input)
{
    WeightResult actualRecord;
    StoreTyped(actualRecord, input.weightUnit, input.weight);
    const float actual = actualRecord.value;
    CockcroftWeightUsed used;
    // Returns before the ideal weight is read, so an empty or odd ideal weight does not affect
    // this choice.
    if (input.weightUsed == CockcroftWeight::Actual) {
        used.kg = actual;
        used.shown = QCoreApplication::translate("CockcroftGault", "Actual %1 kg").arg(kgText(actual));
        used.working =
            QCoreApplication::translate("Working", "Weight used: actual %1 kg").arg(kgText(actual));
        return used;
    }
    const bool ideal = input.weightUsed == CockcroftWeight::Ideal;
    WeightResult idealRecord;
    StoreTyped(idealRecord, input.idealWeightUnit, input.idealWeight);
    const float ibw = idealRecord.value;
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    // The weight stays unset, which is what the clearance function tests for.
    if (!(ibw > 0.0f)) {
        used.hint =
            ideal
                ? QCoreApplication::translate("CockcroftGault",
                                              "Weight used is ideal, but no ideal weight is known: type it, "
                                              "or calculate Ideal or Predicted Body Weight first.")
                : QCoreApplication::translate("CockcroftGault",
                                              "Weight used is adjusted, but no ideal weight is known: type "
                                              "it, or calculate Ideal or Predicted Body Weight first.");
        used.refused = true;
        return used;
    }
    if (ideal) {
        // The ideal weight is used even when the actual weight is lower; that case adds a hint and
        // does not refuse.
        used.kg = ibw;
        used.shown = QCoreApplication::translate("CockcroftGault", "Ideal %1 kg").arg(kgText(ibw));
        used.working = QCoreApplication::translate("Working", "Weight used: ideal %1 kg").arg(kgText(ibw));
        // Dosing guides use the lower of the two: the ideal weight then credits weight the patient
        // does not have.
        if (actual > 0.0f && actual < ibw)
            used.hint = QCoreApplication::translate("CockcroftGault",
                                                    "The actual weight is below the ideal weight: the "
                                                    "clearance with the ideal weight is the higher.");
        return used;
    }
    // The adjustment takes off part of the weight above the ideal; at or below it there is nothing to
    // take off, and moving the weight up to the ideal would overstate the clearance.
    if (actual <= ibw) {
        // Equal weights come here too, and so does an actual weight of 0, for which the hint below
        // is left out because there is no weight to talk about.
        used.kg = actual;
        used.shown =
            QCoreApplication::translate("CockcroftGault", "Adjusted = actual %1 kg").arg(kgText(actual));
        used.working = QCoreApplication::translate(
                           "Working", "Weight used: adjusted = actual %1 kg (not above IBW %2 kg)")
                           .arg(kgText(actual), kgText(ibw));
        if (actual > 0.0f)
            used.hint = QCoreApplication::translate("CockcroftGault",
                                                    "Weight used is adjusted: the actual weight is not above "
                                                    "the ideal weight, so the actual weight is used.");
        return used;
    }
    // Adds 40 percent of the excess to the ideal weight. Actual 100 kg and ideal 70 kg: excess 30,
    // of which 12 counts, giving 82 kg.
    float adjusted = actual - ibw;
    adjusted = 0.4f * adjusted;
    adjusted = ibw + adjusted;
    used.kg = adjusted;
    used.shown = QCoreApplication::translate("CockcroftGault", "Adjusted %1 kg").arg(kgText(adjusted));
    used.working = QCoreApplication::translate(
                       "Working", "Weight used: adjusted %1 kg = IBW %2 + 0.4 \u00D7 (%3 \u2212 %2)")
                       .arg(kgText(adjusted), kgText(ibw), kgText(actual));
    return used;
}

} // namespace

// The position of each entry is the numeric value of the weight choice, because the wrapper below
// indexes this list with it. The entries are left untranslated here, as they serve as the lookup
// keys for the translation.
QStringList CockcroftWeightEntries()
{
    return {QStringLiteral("Actual"), QStringLiteral("Ideal"), QStringLiteral("Adjusted")};
}

CockcroftWeightUsed CockcroftWeightOf(const CockcroftInput& input)
{
    CockcroftWeightUsed used = weightOf(input);
    // No weight to name yet: the record names the choice alone.
    if (!(used.kg.value_or(0.0f) > 0.0f)) {
        // The choice is checked against the range before it indexes the list; a value outside it
        // gives an empty label. Only the label changes here: a hint or a refusal set by the helper
        // is passed on.
        const int choice = int(input.weightUsed);
        used.shown = choice >= 0 && choice < kCockcroftWeightCount
                         ? QCoreApplication::translate("List", qPrintable(CockcroftWeightEntries()[choice]))
                         : QString();
    }
    return used;
}

// Returns the clearance as a whole number in text, or no result when the weight or creatinine is 0
// or the chosen weight is refused. The inputs are written to the working before these tests, so a
// working without a result still shows what was read.
FormulaResult CockcroftClearance(const CockcroftInput& input, Working* working)
{
    using namespace working;
    // The sex enters the result only through the constant k: Female selects 1.03 and any other
    // value 1.23, here in the equation text and again in the arithmetic.
    const bool female = input.sex == Sex::Female;
    equation(
        working,
        QStringLiteral(
            "CrCl (ml/min) = (140 \u2212 age) \u00D7 weight (kg) \u00D7 k \u00F7 creatinine (umol/l), k = ") +
            (female ? QStringLiteral("1.03 (female)") : QStringLiteral("1.23 (male)")));
    const float age = TextToFloat(input.age);
    WeightResult weightRecord;
    const float typedWeight = TextToFloat(input.weight);
    weightRecord.SetValue(input.weightUnit, typedWeight);
    PlasmaCreatinineResult creatinineRecord;
    const float typedCreatinine = TextToFloat(input.creatinine);
    creatinineRecord.SetValue(input.creatinineUnit, typedCreatinine);
    read(working, QStringLiteral("Age"), input.age, age, QStringLiteral("years"));
    readIn(working, QStringLiteral("Weight"), input.weight, typedWeight, weightRecord, input.weightUnit);
    // This reading is for the working alone; the weight for the arithmetic comes from
    // CockcroftWeightOf, which reads the ideal weight itself.
    if (input.weightUsed != CockcroftWeight::Actual) {
        WeightResult idealRecord;
        const float typedIdeal = StoreTyped(idealRecord, input.idealWeightUnit, input.idealWeight);
        readIn(working, QStringLiteral("Ideal weight"), input.idealWeight, typedIdeal, idealRecord,
               input.idealWeightUnit);
    }
    readIn(working, QStringLiteral("Creatinine"), input.creatinine, typedCreatinine, creatinineRecord,
           input.creatinineUnit);
    const float c = creatinineRecord.value; // umol/l

    // Keeps a zero creatinine out of the division. The actual weight is required for every choice,
    // so a typed ideal weight alone does not give a clearance.
    if (weightRecord.value == 0.0f || c == 0.0f) {
        noResult(working, QStringLiteral("the weight or the creatinine is 0."));
        return std::nullopt;
    }
    const CockcroftWeightUsed used = CockcroftWeightOf(input);
    // Tests whether a weight is set, not its size: the helper leaves it unset when it refuses the
    // choice.
    if (!used.kg) {
        // Marked for lupdate: noResult looks it up.
        noResult(working, QStringLiteral(QT_TRANSLATE_NOOP(
                              "Working", "no ideal weight is known for the weight chosen.")));
        return std::nullopt;
    }
    add(working, used.working);
    const float w = *used.kg; // kg

    // The micromole form: 1.23 for men; 1.03 for women is this program's long-standing constant.
    const float k = female ? 1.03f : 1.23f;
    // A man of 60, 72 kg, 100 umol/l: 140 - 60 = 80, / 100 = 0.8, x 72 = 57.6, x 1.23 = 70.8,
    // shown as 71. A woman with the same values gets 57.6 x 1.03 = 59.3, shown as 59.
    float r = 140.0f - age;
    step(working, QStringLiteral("140 \u2212 age"), QStringLiteral("140 \u2212 ") + num(age), r);
    // The next lines overwrite r, and the working still needs the age term for its line.
    const float years = r;
    r = r / c;
    r = r * w;
    r = r * k;
    step(working, QStringLiteral("CrCl"),
         num(years) + QStringLiteral(" \u00F7 ") + num(c) + QStringLiteral(" \u00D7 ") + num(w) +
             QStringLiteral(" \u00D7 ") + num(k),
         r, QStringLiteral("ml/min"));
    // The same rounded text goes to the working and to the caller, so the two cannot differ.
    const QString shown = FormatResult(r, ResultFormat::Fixed0);
    result(working, QStringLiteral("CrCl"), shown, QStringLiteral("ml/min"));
    reference(working, QStringLiteral("Cockcroft DW, Gault MH. Nephron 1976;16:31\u201341"));
    return shown;
}
