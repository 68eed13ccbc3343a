// One patient's values for the session: what a Calculate used, by kind, so that the next form opens
// with them. Held in memory only; nothing here is ever written to a file but by an export.
#pragma once

#include "formulas/Plausibility.h"

#include <QDateTime>
#include <QString>
#include <map>
#include <optional>

enum class PatientKind {
    ByRange, // an input's default: the kind its plausible range names (None for a range of no kind)
    None,    // not one of the patient's values (a target, a urine sample)
    Weight,
    Height,
    Age,
    Sex,
    Creatinine,
    UreaNitrogen,
    Albumin,
    TotalProtein,
    Triglyceride,
    Sodium,
    Chloride,
    Bicarbonate,
    Glucose,
    Calcium,
    Haemoglobin,
    Haematocrit,
    PaO2,
    PaCO2,
    FiO2,
    HeartRate,
    CystatinC,
    RespiratoryRate,
    SystolicPressure,     // kPa, as the pressure records hold it
    MeanArterialPressure, // kPa
    PfRatio,              // mmHg
    Platelets,            // 10^9/l
    Bilirubin,            // umol/l
    Inr,
    Gcs,
    Egfr, // an eGFR shown by an adult eGFR form, ml/min/1.73 m2
    AlbuminCreatinineRatio,
    BodySurfaceArea, // m2
    IdealWeight,     // kg: an ideal or predicted body weight, the weight Cockcroft-Gault may use
};

// The kind a plausible range stands for; None for ranges that are no value of the patient as such
// (a urine sample, a QT interval, a collection time).
PatientKind KindOfRange(const PlausibleRange* range);
// "weight", "creatinine": the names the patient file uses; empty for ByRange and None.
QString PatientKindName(PatientKind kind);
std::optional<PatientKind> PatientKindFromName(const QString& name);

struct PatientValue {
    // A number in the base unit of its kind's records (kg, cm, umol/l, ...); a choice (the sex) has
    // no number.
    double base = 0.0;
    QString text;   // as typed, or the entry picked
    QString unit;   // the unit it was typed in; empty for a fixed unit or a choice
    QString source; // the calculator it came from
    QDateTime time;
};

class PatientSet {
public:
    void set(PatientKind kind, PatientValue value);
    const PatientValue* find(PatientKind kind) const;
    void clear() { m_values.clear(); }
    bool isEmpty() const { return m_values.empty(); }
    const std::map<PatientKind, PatientValue>& values() const { return m_values; }

    // Off: forms neither take nor give values.
    bool sharing = true;

private:
    std::map<PatientKind, PatientValue> m_values;
};

// The session's patient, which every form of the program shares.
PatientSet& SessionPatient();

// A number in the base unit shown in a unit of factor `factor` (as Result::factors): about four
// significant digits, no trailing zeros ("97.24", "0.97", "154.3").
QString CarriedText(double base, double factor);

// A patient's values as a JSON file, for scripts that carry values between calculators as the forms
// do ({"quorvane-patient": 1, "values": {"weight": {"base": 70, "text": "70", "unit": "kg",
// "source": "Body Mass Index", "time": "2027-01-03T10:42:00"}, ...}}). A missing or empty file is a
// new patient. Anything else that is not such a file is refused with the reason, and `patient` is
// left as it was.
QString ReadPatientFile(const QString& path, PatientSet& patient);
// Written whole or not at all, readable by its owner only; the reason when it cannot be.
QString WritePatientFile(const QString& path, const PatientSet& patient);
