// Control ids of the haematology, cardiopulmonary and energy forms: one enum per dialog, used by the template
// tables, the forms and the tests, so that a mistyped id fails to compile.
#pragma once

namespace idc {

// Dialog 203: ANCDlg.
namespace ANCDlg {
enum Id : int {
    TotalWbc = 1048,
    Polys = 1049,
    Bands = 1050,
    NumberPad = 1051,
    TotalWbcLabel = 1053,
    PolysLabel = 1054,
    BandsLabel = 1055,
    AbsoluteNeutrophilCountLabel = 1056,
    TotalWbcUnitLabel = 1057,
    PolysPercentLabel = 1058,
    BandsPercentLabel = 1059,
    ResultUnitLabel = 1060,
    Result = 1061,
};
} // namespace ANCDlg

// Dialog 206: CAlveolarArterialGrad.
namespace CAlveolarArterialGrad {
enum Id : int {
    NumberPad = 1051,
    Pao2 = 1077,
    Paco2 = 1078,
    Altitude = 1079,
    Fio2 = 1080,
    Quotient = 1081,
    Pao2Units = 1084,
    Paco2Units = 1085,
    AltitudeUnits = 1086,
    Result = 1087,
    GradientUnits = 1088,
};
} // namespace CAlveolarArterialGrad

// Dialog 208: CBasalEnergyExpen.
namespace CBasalEnergyExpen {
enum Id : int {
    NumberPad = 1051,
    Age = 1089,
    Weight = 1090,
    Height = 1091,
    Gender = 1092,
    Correction = 1093,
    WeightUnits = 1094,
    HeightUnits = 1095,
    Result = 1096,
    EnergyUnits = 1097,
};
} // namespace CBasalEnergyExpen

// Dialog 222: CQTc.
namespace CQTc {
enum Id : int {
    QtInterval = 1089,
    RrInterval = 1090,
    QtUnits = 1092,
    RrUnits = 1094,
    QtcUnits = 1095,
    NumberPad = 1145,
    Result = 1146,
};
} // namespace CQTc

// Dialog 234: CAllowableBloodLoss.
namespace CAllowableBloodLoss {
enum Id : int {
    NumberPad = 1051,
    StartingHct = 1089,
    Weight = 1090,
    AllowableHct = 1091,
    Result = 1092,
    WeightUnits = 1094,
    AgeGroup = 1095,
};
} // namespace CAllowableBloodLoss

// Dialog 235: CQCardFick.
namespace CQCardFick {
enum Id : int {
    NumberPad = 1051,
    Vo2 = 1089,
    Sao2 = 1090,
    Hb = 1091,
    Svo2 = 1092,
    Result = 1093,
    Bsa = 1094,
    HemoglobinUnits = 1095,
    Vo2Units = 1098,
    ResultUnits = 1099,
    BsaSwitch = 1148,
};
} // namespace CQCardFick

} // namespace idc
