/*
 * Translates a unit's shown spelling into its UCUM code through one fixed table. The table is
 * built on the first call and only read afterwards; each lookup brings the text into the form of
 * the table's names before searching.
 */
#include "records/UcumUnits.h"

#include <QHash>

QString UcumCode(const QString& shown)
{
    // The forms' spellings, compared without case or blanks: "ml/min" and "mL/min" are one unit.
    static const QHash<QString, QString> codes = [] {
        // Names here must be in lower case and without blanks, because the lookup key is. An entry
        // written "mL/min" would never be found. Several names may share a code. The micro sign
        // and the Greek mu look alike but are different characters that lower-casing does not
        // unite, so units with them are listed twice.
        const std::pair<const char*, const char*> table[] = {
            {"", "1"},
            {"kg", "kg"},
            {"g", "g"},
            {"lb", "[lb_av]"},
            {"lbs", "[lb_av]"},
            {"cm", "cm"},
            {"m", "m"},
            {"in", "[in_i]"},
            {"inch", "[in_i]"},
            {"inches", "[in_i]"},
            {"ft", "[ft_i]"},
            {"m2", "m2"},
            {"kg/m2", "kg/m2"},
            {"years", "a"},
            {"year", "a"},
            {"yr", "a"},
            {"days", "d"},
            {"mg/dl", "mg/dL"},
            {"mg/dlbun", "mg/dL{BUN}"},
            {"mg/dluun", "mg/dL{UUN}"},
            {"mmol/l", "mmol/L"},
            {"µmol/l", "umol/L"},
            {"μmol/l", "umol/L"},
            {"umol/l", "umol/L"},
            {"g/dl", "g/dL"},
            {"g/l", "g/L"},
            {"mg/l", "mg/L"},
            {"mg/g", "mg/g"},
            {"mg/mmol", "mg/mmol"},
            {"meq/l", "meq/L"},
            {"mosm/kg", "mosm/kg"},
            {"mosm/kgh2o", "mosm/kg{H2O}"},
            {"mosm/l", "mosm/L"},
            {"ml", "mL"},
            {"l", "L"},
            {"ml/min", "mL/min"},
            {"ml/min/1.73m2", "mL/min/{1.73_m2}"},
            {"ml/min/1.73m²", "mL/min/{1.73_m2}"},
            {"ml/min/1.72m2", "mL/min/{1.72_m2}"},
            {"l/min", "L/min"},
            {"l/min/m2", "L/min/m2"},
            {"ml/min/m2", "mL/min/m2"},
            {"ml/24h", "mL/(24.h)"},
            {"ml/day", "mL/d"},
            {"min", "min"},
            {"hours", "h"},
            {"h", "h"},
            {"ms", "ms"},
            {"msec", "ms"},
            {"s", "s"},
            {"sec", "s"},
            {"bpm", "/min"},
            {"/min", "/min"},
            {"beats/min", "/min"},
            {"mmhg", "mm[Hg]"},
            {"kpa", "kPa"},
            {"cmh2o", "cm[H2O]"},
            {"%", "%"},
            {"°c", "Cel"},
            {"kcal/day", "kcal/d"},
            {"kcal/d", "kcal/d"},
            {"kcal", "kcal"},
            {"cells/µl", "/uL"},
            {"cells/μl", "/uL"},
            {"/µl", "/uL"},
            {"/μl", "/uL"},
            {"/ul", "/uL"},
            {"/mm3", "/mm3"},
            {"cells/mm3", "/mm3"},
            {"10^9/l", "10*9/L"},
            {"x10^9/l", "10*9/L"},
            {"×10^9/l", "10*9/L"},
            {"x10⁹/l", "10*9/L"},
            {"10*9/l", "10*9/L"},
            {"g/24h", "g/(24.h)"},
            {"mg/24h", "mg/(24.h)"},
            {"points", "{score}"},
            // The forms' own spellings.
            {"inchs", "[in_i]"},
            {"feet", "[ft_i]"},
            {"meters", "m"},
            {"c/mm3", "/mm3"},
            {"cmh20", "cm[H2O]"},
            {"bunmg/dl", "mg/dL{BUN}"},
            {"mg/dlurea", "mg/dL{urea}"},
            {"g/lurea", "g/L{urea}"},
            {"ug/dl", "ug/dL"},
            // QTc in small squares of the ECG paper: a count, named by its annotation.
            {"box", "{box}"},
            // A factor of the basal energy expenditure.
            {"(xb.e.e.)", "1"},
            // The energy forms give an expenditure per day under these names.
            {"kilocalorie", "kcal/d"},
            {"kilojoules", "kJ/d"},
        };
        // insert() replaces the code of a name already present, so of two entries with the same
        // name the later one counts. The names are read as UTF-8 because some hold characters such
        // as µ, ° or ⁹; the codes are plain ASCII.
        QHash<QString, QString> byName;
        for (const auto& [name, code] : table)
            byName.insert(QString::fromUtf8(name), QString::fromLatin1(code));
        return byName;
    }();
    // "mg/dL BUN" becomes "mg/dlbun" and finds "mg/dL{BUN}". Only the ordinary blank is removed: a
    // tab or a no-break space stays in the key and the lookup misses.
    QString key = shown.toLower();
    key.remove(u' ');
    // value() gives an empty text for a missing key and adds nothing to the table. The FHIR export
    // relies on that to send a quantity without system and code.
    return codes.value(key);
}
