#include "calculators/CMeasuredCreatClearence.h"

#include "resources/RenalIds.h"
#include "tests/forms/FormTestSupport.h"

namespace ctl = idc::CMeasuredCreatClearence;

namespace {

using namespace formtest;

constexpr int kId = 12;

// Steps: 1120 time, 1121 volume, 1122 urinary and 1123 plasma creatinine, 1124 BSA; lists 1126
// urinary unit, 1127 plasma unit, 1128 result unit.
INSTANTIATE_TEST_SUITE_P(
    MeasuredClearance, FormCase,
    testing::ValuesIn(onForm(
        kId,
        {
            // The form opens with a 24 hour collection and 1.72 m2.
            Case{"Opening",
                 {},
                 {{ctl::Time, "24"},
                  {ctl::BodySurface, ""},
                  {ctl::Volume, ""},
                  {ctl::Urinary, ""},
                  {ctl::Plasma, ""},
                  {ctl::Result, ""}}},
            Case{"PerMinuteWithOpeningTime",
                 {"1121=1440", "1122=10000", "1123=100", "calculate"},
                 {{ctl::Result, "100.0 "}}},
            Case{"NormalisedToTwoSquareMetres",
                 {"1121=1440", "1122=10000", "1123=100", "1124=2", "1128=#1", "calculate"},
                 {{ctl::Result, "86.0 "}}},
            Case{"NormalisedAtOnePointSevenTwoIsTheSame",
                 {"1121=1440", "1122=10000", "1123=100", "1124=1.72", "1128=#1", "calculate"},
                 {{ctl::Result, "100.0 "}}},
            // No BSA is assumed: per 1.72 m2 without one, the raw clearance shows, in ml/min.
            Case{"PerSquareMetresWithoutBsaIsNotNormalised",
                 {"1121=1440", "1122=10000", "1123=100", "1124=", "1128=#1", "calculate"},
                 {{ctl::Result, "100.0 "}, {ctl::ClearanceUnits, "ml/min"}}},
            Case{"UrineInMmolPerLitre",
                 {"1121=1440", "1122=10", "1126=#1", "1123=100", "calculate"},
                 {{ctl::Result, "100.0 "}}},
            Case{"TwelveHours",
                 {"1120=12", "1121=720", "1122=10000", "1123=100", "calculate"},
                 {{ctl::Result, "100.0 "}}},
            Case{"EmptyPlasmaCreatinineIsMissing",
                 {"1121=1440", "1122=10000", "calculate"},
                 {{ctl::Result, ""}}},
            // The result is re-expressed in the unit picked for it at once.
            Case{"ResultUnitPickRecomputes",
                 {"1121=1440", "1122=10000", "1123=100", "1124=2", "calculate", "1128=#1"},
                 {{ctl::Result, "86.0 "}}},
            Case{"ResetRestoresDefaults",
                 {"1120=12", "1121=720", "1122=10", "1126=#1", "1123=100", "1124=2", "calculate", "reset"},
                 {{ctl::Time, "24"},
                  {ctl::BodySurface, ""},
                  {ctl::Volume, ""},
                  {ctl::Urinary, ""},
                  {ctl::Plasma, ""},
                  {ctl::Result, ""},
                  {ctl::UrinaryCreatinineUnits, "mmol/l"}}},
            // Slot 0 urinary creatinine, 1 plasma creatinine, 2 result unit.
            Case{"SavedUnitsShownAndUsed",
                 {"1121=1440", "1122=10", "1123=100", "1124=2", "calculate"},
                 {{ctl::UrinaryCreatinineUnits, "mmol/l"},
                  {ctl::PlasmaCreatinineUnits, "umol/l"},
                  {ctl::ClearanceUnits, "ml/min/1.72m2"},
                  {ctl::Result, "86.0 "}},
                 {1, 0, 1},
                 {1, 0, 1}},
            Case{"PickedUnitsHandedBack",
                 {"1126=#3", "1127=#2", "1128=#0"},
                 {{ctl::PlasmaCreatinineUnits, "mg/dl"}},
                 {1, 0, 1},
                 {3, 2, 0}},
            Case{"ForeignSavedUnitsFallBack", {}, {{ctl::ClearanceUnits, "ml/min"}}, {0, 0, 2}, {0, 0, 0}},
        })),
    CaseName{});

} // namespace
