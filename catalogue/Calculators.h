// Every calculator the program has, one row each: the one place that lists them. The form registry,
// the catalogue's defaults, the synonyms of the find line, quorvane-cli's names and the tests all
// read this table; adding a calculator is adding its row (CONTRIBUTING.md has the checklist).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

// A result other systems can read: its LOINC code and its UCUM unit. Only codes looked up and
// confirmed are written (empty: none is); an empty unit means the user picks the unit on the form,
// and the record takes the UCUM code of the unit picked. A score's sum is "{score}".
struct ResultCode {
    int field;
    const char* loinc;
    const char* ucum;
};

// What one result field shows after the worked example.
struct ExampleResult {
    int field;
    const char* shown;
};

// One worked example: the saved choices handed in, the steps in quorvane-cli's syntax ("1010=70",
// "1011=#1", "1143=on"), Calculate, and what the results then show. The formula, form and
// command-line tests all run it, so a declared calculator is tested by being declared.
struct WorkedExample {
    std::initializer_list<std::int32_t> saved;
    std::initializer_list<const char*> steps;
    std::initializer_list<ExampleResult> results;
};

struct CalculatorDescriptor {
    int id;                // the catalogue slot, and the calculator's number in quorvane-cli
    const char* formClass; // the form's run-time class name
    int templateId;        // its dialog template
    // The catalogue entry's defaults. The name is also the folder and file name of the page.
    const char* name;
    const char* system;
    std::int32_t backgroundId;
    std::int32_t iconIndex;
    std::int32_t reserved2;
    std::initializer_list<const char16_t*> synonyms; // short aliases first, then other words
    int savedSlots;                                  // the saved choices the form uses
    bool savesCatalogue;                             // whether the opener saves after the form closes
    std::initializer_list<ResultCode> codes;
    WorkedExample example;

    const char* page() const { return name; }
};

// clang-format off
inline constexpr CalculatorDescriptor kCalculators[] = {
    {0, "BMIDlg", 102, "Body Mass Index", "Anthropometric", 141, 0, 2,
     {u"BMI", u"Quetelet index", u"obesity"}, 2, true,
     {{1110, "39156-5", "kg/m2"}},
     {{}, {"1010=70", "1012=175"}, {{1110, "22.9"}}}},
    {1, "BSADlg", 210, "Body Surface Area", "Anthropometric", 141, 0, 3,
     {u"BSA", u"Mosteller", u"Du Bois", u"DuBois", u"Haycock"}, 3, true,
     {{1034, "3140-1", "m2"}},
     {{}, {"1010=70", "1012=175", "1026=#2"}, {{1034, "1.84"}}}},
    {2, "CCockCroftDlg", 202, "Estimated Clearance of Creatinine (Cockroft)", "Nephrology", 143, 2, 2,
     {u"CrCl", u"Cockcroft-Gault", u"CG", u"creatinine clearance", u"renal function", u"drug dosing"}, 4, true,
     {{1046, "35591-7", "mL/min"}},
     {{}, {"1047=#0", "1037=40", "1010=154", "1040=#1", "1039=1.13", "1041=#2"}, {{1046, "86"}}}},
    {3, "ANCDlg", 203, "Absolute Neutrophil Count", "Hematology", 145, 3, 2,
     {u"ANC", u"neutrophils", u"neutropenia"}, 0, true,
     {{1061, "26499-4", "/mm3"}},
     {{}, {"1048=4500", "1049=60", "1050=5"}, {{1061, "2925 "}}}},
    {4, "UrinaryAnionGapDlg", 204, "Urinary Anion Gap", "Electrolytes", 143, 2, 2,
     {u"UAG", u"AG", u"urine anion gap", u"urine net charge"}, 0, false,
     {{1072, "", "mmol/L"}},
     {{}, {"1062=20", "1063=10", "1064=50"}, {{1072, "-20.00"}}}},
    {5, "SerumAnionGapDlg", 205, "Serum Anion Gap", "Electrolytes", 145, 4, 2,
     {u"AG", u"SAG", u"anion gap", u"metabolic acidosis"}, 0, false,
     {{1072, "", "mmol/L"}},
     {{}, {"1076=140", "1075=104", "1074=24"}, {{1072, "12.00"}}}},
    {6, "CAlveolarArterialGrad", 206, "Alveolar Arterial Gradient", "Pulmonology", 142, 5, 2,
     {u"A-a", u"Aa", u"A-a gradient", u"AaDO2", u"oxygen gradient", u"alveolar gas equation"}, 4, true,
     {},
     {{1, 1, 0, 1}, {"1077=90", "1078=40", "1079=0"}, {{1087, "10"}}}},
    {7, "CBasalEnergyExpen", 208, "Basal Energy Expenditure", "Metabolism", 141, 0, 2,
     {u"BEE", u"Harris-Benedict", u"energy", u"calories"}, 3, true,
     {},
     {{0, 0, 1}, {"1092=#0", "1089=30", "1090=70", "1091=175"}, {{1096, "1696"}}}},
    {8, "CCorrectedCaAlbumin", 211, "Corrected Calcium (Albumin)", "Calcium metabolism", 144, 7, 2,
     {u"Ca", u"albumin-corrected calcium", u"hypocalcaemia", u"hypocalcemia"}, 3, true,
     {},
     {{0, 0, 1}, {"1089=2.0", "1090=30"}, {{1117, "8.80 "}}}},
    {9, "CCorrectedSodiumProtein", 212, "Corrected Sodium (Protein)", "Electrolytes", 140, 6, 2,
     {u"Na", u"pseudohyponatraemia", u"pseudohyponatremia", u"hyperproteinaemia"}, 1, true,
     {{1117, "", "mmol/L"}},
     {{}, {"1089=130", "1090=80"}, {{1117, "130 "}}}},
    {10, "CCorrectedSodiumLipid", 214, "Corrected Sodium (Lipids)", "Electrolytes", 140, 6, 2,
     {u"Na", u"pseudohyponatraemia", u"pseudohyponatremia", u"triglycerides"}, 1, true,
     {{1117, "", "mmol/L"}},
     {{}, {"1089=130", "1090=20"}, {{1117, "134 "}}}},
    {11, "CCorrectedSodiumGlucose", 213, "Corrected Sodium (Glucose)", "Electrolytes", 140, 6, 2,
     {u"Na", u"hyperglycaemia", u"hyperglycemia", u"glucose-corrected sodium"}, 1, true,
     {{1117, "", "mmol/L"}},
     {{}, {"1093=#1", "1089=130", "1090=540"}, {{1117, "137 "}}}},
    {12, "CMeasuredCreatClearence", 215, "Creatinine Clearance (Measured)", "Nephrology", 143, 2, 2,
     {u"CrCl", u"creatinine clearance", u"24-hour urine", u"urine collection"}, 3, true,
     {},
     {{0, 0, 1}, {"1121=1440", "1122=10000", "1123=100", "1124=2"}, {{1125, "86.0 "}}}},
    {13, "CFENa", 217, "Fractional Excretion of Sodium", "Nephrology", 143, 2, 2,
     {u"FENa", u"FE Na", u"prerenal", u"acute kidney injury", u"AKI"}, 2, true,
     {{1130, "", "%"}},
     {{}, {"1089=140", "1090=40", "1091=100", "1092=1000"}, {{1130, "2.86 "}}}},
    {14, "CIdealBodyWeight", 216, "Ideal Body Weight", "Anthropometric", 141, 0, 2,
     {u"IBW"}, 2, true,
     {},
     {{}, {"1092=#0", "1089=175"}, {{1133, "68 "}}}},
    {15, "CMicroalbuminuria", 218, "Microalbuminuria", "Nephrology", 143, 2, 2,
     {u"ACR", u"UACR", u"albumin/creatinine ratio", u"albuminuria"}, 3, true,
     {},
     {{}, {"1089=3", "1094=#2", "1090=10", "1092=#1"}, {{1135, "26.5"}}}},
    {16, "CPlasmaOsmolarGap", 219, "Plasma Osmolar Gap", "Electrolytes", 145, 4, 2,
     {u"osmolal gap", u"osmolality", u"osm gap", u"toxic alcohols"}, 3, true,
     {{1137, "", "mosm/kg"}, {1138, "", "mosm/kg"}},
     {{1, 1, 1}, {"1089=140", "1090=14", "1091=90", "1093=300"}, {{1137, "290.0"}, {1138, "10.0"}}}},
    {17, "CLevey", 220, "GFR (Levey 6 Variable Equation)", "Nephrology", 143, 2, 2,
     {u"MDRD", u"MDRD 6", u"eGFR", u"Levey", u"kidney function"}, 3, true,
     {{1144, "77147-7", "mL/min/{1.73_m2}"}},
     {{}, {"1097=#0", "1089=60", "1090=1.0", "1092=#2", "1094=#1", "1091=15", "1093=4.0", "1095=#1"}, {{1144, "68"}}}},
    {18, "CLevey4Var", 221, "GFR (Levey 4 Variable Equation)", "Nephrology", 143, 2, 2,
     {u"MDRD", u"MDRD 4", u"eGFR", u"Levey", u"kidney function"}, 1, true,
     {{1144, "77147-7", "mL/min/{1.73_m2}"}},
     {{}, {"1097=#0", "1089=60", "1090=88.4", "1143=on"}, {{1144, "98"}}}},
    {19, "CQTc", 222, "QTc", "Cardiology", 139, 1, 2,
     {u"QT", u"Bazett", u"corrected QT", u"HR"}, 3, true,
     {{1146, "8636-3", ""}},
     {{1, 1, 1}, {"1089=400", "1090=800"}, {{1146, "447.21"}}}},
    {20, "CAgeCalculator", 232, "Age Calculator", "Anthropometric", 141, 0, 2,
     {u"age", u"date of birth", u"DOB", u"birthday"}, 0, true,
     {{1172, "", "d"}},
     {{}, {"1169=2000-01-01T00:00:00", "1170=2007-01-01T00:00:00"},
      {{1172, "2557 Days\nor 365 weeks and 2 days\nor 84.0 months\nor 7.0 years"}}}},
    {21, "CAllowableBloodLoss", 234, "Allowable Blood Loss", "Hematology", 145, 3, 2,
     {u"ABL", u"MABL", u"EBL", u"blood loss", u"estimated blood loss", u"haematocrit", u"hematocrit"}, 2, true,
     {{1092, "", "mL"}},
     {{}, {"1089=45", "1091=30", "1090=154", "1094=#1"}, {{1092, "1746"}}}},
    {22, "CQCardFick", 235, "Cardiac output (Fick)", "Cardiology", 139, 1, 2,
     {u"CO", u"CI", u"cardiac index", u"oxygen consumption", u"VO2"}, 0, true,
     {},
     {{}, {"1091=15", "1090=98", "1092=70", "1148=on", "1094=2.2"}, {{1093, "1.6"}}}},
    // The newer calculators, in the catalogue's spare slots. "PaO2 FiO2 Ratio" has no "/": a name is
    // also a folder of the pages.
    {23, "CCkdEpi2021", 240, "eGFR (CKD-EPI 2021)", "Nephrology", 143, 2, 2,
     {u"CKD-EPI", u"CKD-EPI 2021", u"eGFR", u"GFR", u"KDIGO", u"kidney function", u"ACR"}, 2, true,
     {{1207, "98979-8", "mL/min/{1.73_m2}"}},
     {{}, {"1201=60", "1202=#0", "1203=1.0", "1204=#2"}, {{1207, "86"}}}},
    {24, "CCystatinGfr", 241, "eGFR (Cystatin C)", "Nephrology", 143, 2, 2,
     {u"CKD-EPI", u"cystatin", u"eGFRcys", u"eGFRcr-cys", u"GFR", u"kidney function"}, 1, true,
     {{1216, "50210-4", "mL/min/{1.73_m2}"}, {1217, "98980-6", "mL/min/{1.73_m2}"}},
     {{}, {"1211=60", "1212=#0", "1213=1.0", "1214=88.4"}, {{1217, "85"}}}},
    {25, "CQTcFormulas", 242, "QTc (Four Formulas)", "Cardiology", 139, 1, 2,
     {u"QT", u"QTc", u"QTcF", u"QTcB", u"Bazett", u"Fridericia", u"Framingham", u"Hodges", u"corrected QT",
      u"HR", u"heart rate"}, 2, true,
     {{1226, "", "ms"}, {1227, "", "ms"}, {1228, "", "ms"}, {1229, "", "ms"}},
     {{}, {"1221=400", "1222=#1", "1223=75"}, {{1227, "431"}}}},
    {26, "CMifflinStJeor", 243, "Resting Energy (Mifflin)", "Metabolism", 141, 0, 2,
     {u"REE", u"RMR", u"BMR", u"Mifflin-St Jeor", u"energy", u"calories"}, 3, true,
     {},
     {{0, 0, 1}, {"1231=60", "1233=165", "1235=40", "1236=#1"}, {{1237, "1270"}}}},
    {27, "CPredictedBodyWeight", 244, "Predicted Body Weight", "Pulmonology", 142, 5, 2,
     {u"PBW", u"ARDSNet", u"tidal volume", u"lung-protective ventilation", u"adjusted body weight"}, 3, true,
     {{1248, "", "mL"}, {1249, "", "mL"}},
     {{}, {"1241=#1", "1242=165"}, {{1246, "57.0"}}}},
    {28, "CAnionGapAlbumin", 245, "Anion Gap (Albumin)", "Electrolytes", 145, 4, 2,
     {u"AG", u"albumin-corrected anion gap", u"corrected anion gap", u"delta ratio", u"delta gap",
      u"metabolic acidosis"}, 1, true,
     {{1266, "", "mmol/L"}, {1267, "", "mmol/L"}, {1268, "", "1"}},
     {{}, {"1261=140", "1262=100", "1263=12", "1264=20"}, {{1268, "1.75"}}}},
    {29, "CFEUrea", 246, "FEUrea", "Nephrology", 143, 2, 2,
     {u"FEUrea", u"FE urea", u"FEUN", u"fractional excretion of urea", u"prerenal", u"AKI"}, 4, true,
     {{1279, "", "%"}},
     {{}, {"1271=10", "1273=300", "1275=150", "1277=10000"}, {{1279, "45.0"}}}},
    {30, "CPaO2FiO2", 247, "PaO2 FiO2 Ratio", "Pulmonology", 142, 5, 2,
     {u"P/F", u"PF", u"PF ratio", u"P/F ratio", u"Horowitz index", u"ARDS", u"Berlin", u"oxygenation"}, 1, true,
     {{1284, "50984-4", "mm[Hg]"}},
     {{1}, {"1281=80", "1283=40"}, {{1284, "200"}}}},
    // The bedside scores: each row's form is laid out from its table (formulas/Scores.cpp); item k
    // is control 2001 + k, the sums follow the last item.
    {31, "ScoreForm", 248, "CHA2DS2-VASc", "Cardiology", 139, 1, 2,
     {u"CHA2DS2-VASc", u"CHA2DS2-VA", u"chads", u"af stroke", u"atrial fibrillation", u"stroke risk",
      u"anticoagulation"}, 0, false,
     {{2008, "", "{score}"}, {2009, "", "{score}"}},
     {{}, {"2002=on", "2003=76", "2007=#1"}, {{2008, "4"}, {2009, "3"}}}},
    {32, "ScoreForm", 249, "HAS-BLED", "Cardiology", 139, 1, 2,
     {u"HAS-BLED", u"HASBLED", u"bleeding risk", u"anticoagulation", u"atrial fibrillation"}, 0, false,
     {{2010, "", "{score}"}},
     {{}, {"2001=on", "2007=70", "2008=on"}, {{2010, "3"}}}},
    {33, "ScoreForm", 250, "HEART Score", "Cardiology", 139, 1, 2,
     {u"HEART", u"chest pain", u"MACE", u"acute coronary syndrome", u"ACS", u"troponin"}, 0, false,
     {{2006, "", "{score}"}},
     {{}, {"2001=#1", "2002=#1", "2003=50", "2004=#1", "2005=#1"}, {{2006, "5"}}}},
    {34, "CMeanArterialPressure", 251, "Mean Arterial Pressure", "Cardiology", 139, 1, 2,
     {u"MAP", u"mean arterial pressure", u"mean blood pressure", u"blood pressure", u"perfusion pressure"}, 3, true,
     {},
     {{1, 1, 1}, {"2001=120", "2003=80"}, {{2005, "93.3"}}}},
    {35, "ScoreForm", 252, "Wells Score (PE)", "Pulmonology", 142, 5, 2,
     {u"Wells", u"pe", u"pulmonary embolism", u"pretest probability"}, 0, false,
     {{2008, "", "{score}"}},
     {{}, {"2003=110", "2006=on"}, {{2008, "2.5"}}}},
    {36, "ScoreForm", 253, "PERC Rule", "Pulmonology", 142, 5, 2,
     {u"PERC", u"pe", u"pulmonary embolism", u"rule-out"}, 0, false,
     {{2009, "", "1"}},
     {{}, {"2001=40", "2002=80", "2003=98"}, {{2009, "0"}}}},
    {37, "ScoreForm", 254, "Wells Score (DVT)", "Hematology", 145, 3, 2,
     {u"Wells", u"dvt", u"deep vein thrombosis", u"pretest probability"}, 0, false,
     {{2011, "", "{score}"}},
     {{}, {"2001=on", "2005=on"}, {{2011, "2"}}}},
    {38, "ScoreForm", 255, "CURB-65", "Pulmonology", 142, 5, 2,
     {u"CURB-65", u"CURB65", u"pneumonia", u"community-acquired pneumonia", u"CAP"}, 0, false,
     {{2006, "", "{score}"}},
     {{}, {"2002=8", "2003=16", "2005=70"}, {{2006, "2"}}}},
    {39, "ScoreForm", 256, "qSOFA", "Critical Care", 142, 5, 2,
     {u"qSOFA", u"quick SOFA", u"sepsis", u"Sepsis-3", u"infection"}, 0, false,
     {{2004, "", "{score}"}},
     {{}, {"2001=24", "2003=95"}, {{2004, "2"}}}},
    // SOFA's renal and cardiovascular organs each take the worse of two measures; NEWS2 bands from
    // its highest single parameter too; MELD's results are equations of its items.
    {40, "ScoreForm", 257, "SOFA", "Critical Care", 142, 5, 2,
     {u"SOFA", u"sepsis", u"organ failure", u"organ dysfunction", u"Sepsis-3", u"intensive care", u"ICU"}, 0, false,
     {},
     {{}, {"2001=250", "2003=120", "2004=1.5", "2005=65", "2006=#0", "2007=14", "2008=1.5"}, {{2010, "7"}}}},
    {41, "ScoreForm", 258, "Glasgow Coma Scale", "Neurology", 141, 0, 2,
     {u"GCS", u"gcs", u"coma", u"GCS-P", u"consciousness", u"head injury", u"pupils"}, 0, false,
     {},
     {{}, {"2001=#1", "2002=#1", "2003=#1", "2004=#1"}, {{2005, "12"}, {2006, "11"}}}},
    {42, "ScoreForm", 259, "NEWS2", "Critical Care", 142, 5, 2,
     {u"NEWS2", u"NEWS", u"early warning", u"early warning score", u"deterioration", u"vital signs",
      u"sepsis"}, 0, false,
     {},
     {{}, {"2001=22", "2002=#0", "2003=94", "2004=#1", "2005=105", "2006=95", "2007=#0", "2008=38.5"},
      {{2009, "8"}}}},
    {43, "ScoreForm", 260, "Child-Pugh", "Hepatology", 145, 3, 2,
     {u"Child-Pugh", u"Child-Turcotte-Pugh", u"CTP", u"cirrhosis", u"liver", u"liver disease"}, 0, false,
     {},
     {{}, {"2001=2.5", "2002=3.0", "2003=1.5", "2004=#1", "2005=#0"}, {{2006, "8"}}}},
    {44, "ScoreForm", 261, "MELD 3.0", "Hepatology", 145, 3, 2,
     {u"MELD", u"meld", u"MELD-Na", u"MELD 3.0", u"cirrhosis", u"liver", u"liver transplant", u"end-stage liver"},
     0, false,
     {},
     {{}, {"2001=3.0", "2002=130", "2003=2.0", "2004=1.5", "2005=2.5", "2006=#0"}, {{2008, "27"}, {2009, "26"}}}},
    {45, "CKidneyFailureRisk", 262, "Kidney Failure Risk", "Nephrology", 143, 2, 2,
     {u"KFRE", u"kidney failure risk equation", u"Tangri", u"CKD progression", u"dialysis risk",
      u"nephrology referral", u"ACR"}, 1, true,
     {},
     {{}, {"2001=60", "2002=#0", "2003=30", "2004=300", "2006=#0"}, {{2007, "8.6"}, {2008, "24.6"}}}},
    {46, "CEkfc", 263, "eGFR (EKFC)", "Nephrology", 143, 2, 2,
     {u"EKFC", u"European Kidney Function Consortium", u"Pottel", u"eGFR", u"GFR", u"kidney function",
      u"full age spectrum"}, 1, true,
     {},
     {{}, {"2001=60", "2002=#0", "2003=1.0", "2004=#2"}, {{2005, "78"}}}},
    {47, "CChildrenGfr", 264, "eGFR (Children)", "Nephrology", 143, 2, 2,
     {u"Schwartz", u"bedside Schwartz", u"CKiD U25", u"U25", u"paediatric", u"pediatric", u"children",
      u"eGFR", u"GFR", u"kidney function"}, 2, true,
     {},
     {{}, {"2001=10", "2002=#0", "2003=140", "2005=0.6", "2006=#2"}, {{2007, "96.4"}, {2008, "89.6"}}}},
    {48, "CFreeWaterDeficit", 265, "Free Water Deficit", "Electrolytes", 140, 6, 2,
     {u"FWD", u"free water", u"water deficit", u"hypernatraemia", u"hypernatremia", u"hyponatraemia",
      u"hyponatremia", u"Adrogue-Madias", u"sodium correction", u"infusate"}, 1, true,
     {},
     {{}, {"2001=70", "2003=40", "2004=#0", "2005=160", "2007=#0"},
      {{2008, "42.0"}, {2009, "6.0"}, {2010, "-3.72"}}}},
    {49, "CWinterFormula", 266, "Expected PaCO2 (Winter)", "Electrolytes", 145, 4, 2,
     {u"Winter", u"Winters", u"Winter's formula", u"acid base", u"acid-base", u"metabolic acidosis",
      u"respiratory compensation", u"expected PaCO2"}, 2, true,
     {},
     {{1, 1}, {"2001=12", "2002=30"},
      {{2004, "26.0"}, {2006, "24.0 to 28.0"}, {2007, "Above: added respiratory acidosis"}}}},
};
// clang-format on

// The calculators, in catalogue order: row k is catalogue slot k.
inline constexpr int kCalculatorRows = int(std::size(kCalculators));

// The row of catalogue id `id`, or null.
constexpr const CalculatorDescriptor* FindCalculator(int id)
{
    return id >= 0 && id < kCalculatorRows ? &kCalculators[id] : nullptr;
}
