#include "catalogue/QuorvaneDoc.h"

using platform::Archive;

namespace {

platform::CObject* makePref()
{
    return new dlgPref;
}

struct Default {
    const char* name;
    const char* system;
    std::int32_t backgroundId;
    std::int32_t iconIndex;
    std::int32_t reserved2;
};

// Slot k is calculator id k.
constexpr Default kDefaults[CQuorvaneDoc::kCalculatorCount] = {
    {"Body Mass Index", "Anthropometric", 141, 0, 2},
    {"Body Surface Area", "Anthropometric", 141, 0, 3},
    {"Estimated Clearance of Creatinine (Cockroft)", "Nephrology", 143, 2, 2},
    {"Absolute Neutrophil Count", "Hematology", 145, 3, 2},
    {"Urinary Anion Gap", "Electrolytes", 143, 2, 2},
    {"Serum Anion Gap", "Electrolytes", 145, 4, 2},
    {"Alveolar Arterial Gradient", "Pulmonology", 142, 5, 2},
    {"Basal Energy Expenditure", "Metabolism", 141, 0, 2},
    {"Corrected Calcium (Albumin)", "Calcium metabolism", 144, 7, 2},
    {"Corrected Sodium (Protein)", "Electrolytes", 140, 6, 2},
    {"Corrected Sodium (Lipids)", "Electrolytes", 140, 6, 2},
    {"Corrected Sodium (Glucose)", "Electrolytes", 140, 6, 2},
    {"Creatinine Clearance (Measured)", "Nephrology", 143, 2, 2},
    {"Fractional Excretion of Sodium", "Nephrology", 143, 2, 2},
    {"Ideal Body Weight", "Anthropometric", 141, 0, 2},
    {"Microalbuminuria", "Nephrology", 143, 2, 2},
    {"Plasma Osmolar Gap", "Electrolytes", 145, 4, 2},
    {"GFR (Levey 6 Variable Equation)", "Nephrology", 143, 2, 2},
    {"GFR (Levey 4 Variable Equation)", "Nephrology", 143, 2, 2},
    {"QTc", "Cardiology", 139, 1, 2},
    {"Age Calculator", "Anthropometric", 141, 0, 2},
    {"Allowable Blood Loss", "Hematology", 145, 3, 2},
    {"Cardiac output (Fick)", "Cardiology", 139, 1, 2},
};

} // namespace

const platform::RuntimeClass dlgPref::classdlgPref{"dlgPref", 1, &platform::CObject::classCObject, &makePref};

namespace {
const platform::RuntimeClassRegistration registerPref(&dlgPref::classdlgPref);
} // namespace

const platform::RuntimeClass* dlgPref::GetRuntimeClass() const
{
    return &classdlgPref;
}

void dlgPref::Serialize(Archive& ar)
{
    ar.io(name);
    ar.io(system);
    ar.io(comment);
    ar.io(backgroundId);
    ar.io(iconIndex);
    ar.io(favorite);
    ar.io(reserved1);
    for (auto& v : reservedValues)
        ar.io(v);
    ar.io(reserved2);
    for (auto& v : savedChoices)
        ar.io(v);
}

bool CQuorvaneDoc::OnNewDocument()
{
    if (!platform::Document::OnNewDocument())
        return false;
    for (int k = 0; k < kCalculatorCount; ++k) {
        const Default& d = kDefaults[k];
        dlgPref& e = entry(k);
        e.id = k;
        e.name = QString::fromLatin1(d.name);
        e.system = QString::fromLatin1(d.system);
        e.comment.clear();
        e.backgroundId = d.backgroundId;
        e.iconIndex = d.iconIndex;
        e.favorite = 0;
        e.reserved2 = d.reserved2;
    }
    return true;
}

void CQuorvaneDoc::Serialize(Archive& ar)
{
    for (dlgPref& e : entries)
        e.Serialize(ar);
}
