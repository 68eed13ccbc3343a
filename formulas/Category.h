// What a result means: the accepted interpretation bands of a result, as data. Each function takes
// the number as it is shown (so the band always agrees with what the clinician reads) and returns
// the band's short text and severity, or nothing for a value that has no band (not finite).
#pragma once

#include <QString>
#include <optional>

enum class Severity {
    Note,       // information only, no judgement (drawn in the plain text colour)
    Normal,     // within the reference band
    Borderline, // at the edge, or abnormal only in some patients
    Abnormal,   // outside the reference band
    Critical,   // needs action now
};

struct Category {
    QString text;
    Severity severity = Severity::Note;
    friend bool operator==(const Category&, const Category&) = default;
};

// The shown text of a result as a number: a plain decimal with optional sign and blanks around it
// ("12.00", "2925 ", "-20.00"; "22,9" as a window with a decimal comma shows it). Nothing for "N/A",
// "Negative", an empty field or any other text.
std::optional<double> ShownNumber(const QString& shown);

// Body mass index, kg/m2: the WHO adult classes.
std::optional<Category> BmiCategory(double kgPerM2);

// KDIGO GFR categories G1 to G5 with G3a and G3b, ml/min/1.73 m2.
enum class GfrStage { G1, G2, G3a, G3b, G4, G5 };
std::optional<GfrStage> GfrStageOf(double gfr);
std::optional<Category> GfrCategory(double gfr);

// KDIGO albuminuria categories A1 to A3, from the albumin/creatinine ratio.
enum class AlbuminuriaStage { A1, A2, A3 };
enum class AcrUnit { MgPerG, MgPerMmol };
std::optional<AlbuminuriaStage> AlbuminuriaStageOf(double acr, AcrUnit unit);
std::optional<Category> AlbuminuriaCategory(double acr, AcrUnit unit);

// Fractional excretion of sodium, percent: below 1 prerenal, 1 to 2 indeterminate, above 2 tubular.
std::optional<Category> FenaCategory(double percent);

// QTc in ms, against the limits for men (450) and women (460), short at 390 or less, and high risk
// above 500. The form has no sex input, so the text names both limits, in the unit the QTc is
// shown in.
enum class QtcUnit { Seconds, Milliseconds, Boxes }; // a box is 40 ms at 25 mm/s
std::optional<Category> QtcCategory(double ms, QtcUnit shownIn = QtcUnit::Milliseconds);

// Serum anion gap Na - (Cl + HCO3), mmol/l, against the modern ion-selective range 3 to 11.
std::optional<Category> SerumAnionGapCategory(double mmolPerL);

// Plasma osmolar gap, mosm/kg: raised above 10.
std::optional<Category> OsmolarGapCategory(double mosmPerKg);

// Albumin-corrected calcium, mmol/l: low below 2.20, normal to 2.60, then the hypercalcaemia bands.
std::optional<Category> CorrectedCalciumCategory(double mmolPerL);

// A corrected sodium, mmol/l: the hyponatraemia grades, normal 135 to 145, high above 145.
std::optional<Category> SodiumCategory(double mmolPerL);

// Absolute neutrophil count, cells/mm3 (= /ul): the grades of neutropenia.
std::optional<Category> NeutrophilCategory(double perMm3);

// Alveolar-arterial gradient, mmHg, against the age-expected upper limit age/4 + 4 on room air.
// The form has no age, so the text says from which age the gradient would still be normal.
// Off room air there is no age norm, and the category says so. The limit is named in the unit the
// gradient is shown in.
enum class PressureUnit { KiloPascal, MmHg, CmH2O }; // the pressure record's units, in its order
std::optional<Category> AaGradientCategory(double mmHg, double fio2Percent,
                                           PressureUnit shownIn = PressureUnit::MmHg);

// Cockcroft-Gault creatinine clearance, ml/min: the renal drug-dosing bands.
std::optional<Category> CockcroftCategory(double mlPerMin);
