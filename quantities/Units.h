// The positions of each record kind's units in its unit list, by name. Saved choices and the
// forms' lists hold these positions, so an enumerator's value never changes; a new unit goes last.
#pragma once

namespace unit {

namespace time {
enum Index : int { hours = 0, days = 1, months = 2, years = 3 };
}
namespace weight {
enum Index : int { kg = 0, lb = 1 };
}
namespace height {
enum Index : int { cm = 0, in = 1, feet = 2, m = 3 };
}
namespace creatinine {
enum Index : int { umolL = 0, mmolL = 1, mgDl = 2, mgL = 3 };
}
namespace albumin {
enum Index : int { gL = 0, gDl = 1, mgDl = 2, ugDl = 3 };
}
namespace hemoglobin {
enum Index : int { gDl = 0, gL = 1 };
}
namespace protein {
enum Index : int { gL = 0, gDl = 1 };
}
namespace triglyceride {
enum Index : int { mmolL = 0, mgDl = 1, gL = 2 };
}
namespace bun {
enum Index : int { mmolL = 0, mgDl = 1 };
}
namespace urea {
enum Index : int { mmolL = 0, mgDl = 1, gL = 2 };
}
namespace glucose {
enum Index : int { mmolL = 0, mgDl = 1 };
}
namespace calcium {
enum Index : int { mmolL = 0, mgDl = 1, mgL = 2 };
}
namespace pressure {
enum Index : int { kPa = 0, mmHg = 1, cmH2O = 2 };
}
namespace altitude {
enum Index : int { meters = 0, feet = 1 };
}
namespace energy {
enum Index : int { kJ = 0, kcal = 1 };
}
namespace ecg {
enum Index : int { s = 0, ms = 1, box = 2 };
}
// Urea or its nitrogen, in plasma or in urine.
namespace ureaOrNitrogen {
enum Index : int { mmolL = 0, mgDlUrea = 1, gLUrea = 2, mgDlNitrogen = 3 };
}
namespace urineAlbumin {
enum Index : int { mgL = 0, gL = 1, mgDl = 2, ugDl = 3 };
}
namespace acr {
enum Index : int { mgG = 0, mgMmol = 1 };
}
namespace gfr {
enum Index : int { mlMin = 0, mlMinPer172 = 1 };
}

} // namespace unit
