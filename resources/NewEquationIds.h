// Control ids of the newer calculators' forms, shared by their templates, forms and tests.
#pragma once

namespace neweqids {

// Every form: its number pad.
inline constexpr int kPad = 1299;

namespace ckdepi { // form 240
enum : int { Age = 1201, Sex, Creatinine, CreatinineUnit, Acr, AcrUnits, Egfr, Grid, Risk };
}
namespace cystatin { // form 241
enum : int { Age = 1211, Sex, Cystatin, Creatinine, CreatinineUnit, EgfrCys, EgfrCrCys };
}
namespace qtc4 { // form 242
enum : int { QtInterval = 1221, QtUnit, Rate, Rr, RrUnit, Bazett, Fridericia, Framingham, Hodges };
}
namespace mifflin { // form 243
enum : int { Weight = 1231, WeightUnit, Height, HeightUnit, Age, Sex, Energy, EnergyUnit };
}
namespace pbw { // form 244
enum : int {
    Sex = 1241,
    Height,
    HeightUnit,
    Weight,
    WeightUnit,
    Predicted,
    ResultUnit,
    Tidal6,
    Tidal8,
    Adjusted,
    AdjustedUnit
};
}
namespace aggap { // form 245
enum : int { Sodium = 1261, Chloride, Bicarbonate, Albumin, AlbuminUnit, Gap, Corrected, Ratio };
}
namespace feurea { // form 246
enum : int {
    PlasmaUrea = 1271,
    PlasmaUreaUnit,
    UrineUrea,
    UrineUreaUnit,
    PlasmaCreatinine,
    PlasmaCreatinineUnit,
    UrineCreatinine,
    UrineCreatinineUnit,
    Percent
};
}
namespace pf { // form 247
enum : int { PaO2 = 1281, PaO2Unit, FiO2, Ratio };
}

} // namespace neweqids
