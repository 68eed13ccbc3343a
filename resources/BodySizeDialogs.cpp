// Forms of the body size calculators. Controls in resource order, positions in dialog units.
#include "resources/BodySizeIds.h"
#include "resources/DialogGroups.h"

using namespace platform;
using namespace dialogs;
using namespace idc;

const std::vector<DialogTemplate>& BodySizeDialogs()
{
    static const std::vector<DialogTemplate> dialogs{
        {102,
         QStringLiteral("Body Mass Index"),
         161,
         167,
         8,
         kShellFont,
         {
             Label(BMIDlg::WeightLabel, QStringLiteral("Weight:"), 15, 25, 38, 13, Right),
             EditBox(BMIDlg::Weight, 57, 22, 39, 12, Center),
             Label(BMIDlg::HeightLabel, QStringLiteral("Height:"), 15, 39, 38, 13, Right),
             EditBox(BMIDlg::Height, 57, 40, 39, 12, Center),
             ComboBox(BMIDlg::HeightUnits, 101, 40, 27, 57),
             Label(BMIDlg::BmiLabel, QStringLiteral("+BMI:"), 15, 64, 38, 14, Right),
             TextField(BMIDlg::Result, QString(), 57, 64, 39, 14, ResultField),
             ComboBox(BMIDlg::WeightUnits, 101, 22, 27, 62),
             CustomControl(BMIDlg::NumberPad, kNumberPad, QString(), 57, 95, 65, 65),
             Label(kNoId, QStringLiteral("+Kg/m2"), 101, 66, 31, 14, Center),
             Label(kNoId, QStringLiteral("-"), 15, 56, 113, 8),
             Label(kNoId, QStringLiteral("Body Mass Index"), 7, 7, 142, 8, Center),
         }},
        {210,
         QStringLiteral("Body Surface Area"),
         156,
         172,
         8,
         kShellFont,
         {
             Label(BSADlg::WeightLabel, QStringLiteral("Weight:"), 31, 18, 26, 8),
             EditBox(BSADlg::Weight, 63, 15, 40, 14),
             ComboBox(BSADlg::WeightUnits, 108, 16, 28, 76),
             Label(BSADlg::HeightLabel, QStringLiteral("Height:"), 33, 36, 24, 8),
             EditBox(BSADlg::Height, 63, 33, 40, 14),
             ComboBox(BSADlg::HeightUnits, 108, 35, 28, 59),
             Label(BSADlg::EquationLabel, QStringLiteral("Equation:"), 25, 55, 32, 8),
             ComboBox(BSADlg::Equation, 63, 52, 73, 64),
             Label(BSADlg::BodySurfaceAreaLabel, QStringLiteral("+Body Surface Area:"), 7, 82, 56, 25, Right),
             TextField(BSADlg::Result, QString(), 64, 84, 39, 14, ResultField),
             CustomControl(BSADlg::NumberPad, kNumberPad, QString(), 58, 117, 71, 48),
             Label(kNoId, QStringLiteral("-"), 7, 68, 129, 8),
             Label(kNoId, QStringLiteral("m2"), 108, 87, 41, 8),
             Label(kNoId, QStringLiteral("Body Surface Area"), 7, 2, 142, 8, Center),
         }},
        {216,
         QStringLiteral("Ideal Body Weight"),
         156,
         177,
         8,
         kShellFont,
         {
             Label(kNoId, QStringLiteral("Gender:"), 7, 18, 48, 8, Right),
             ComboBox(CIdealBodyWeight::Gender, 60, 17, 40, 30),
             EditBox(CIdealBodyWeight::Height, 60, 33, 40, 14),
             Label(kNoId, QStringLiteral("Height:"), 7, 34, 48, 8, Right),
             Label(kNoId, QStringLiteral("+Weight:"), 7, 68, 48, 19, Right),
             TextField(CIdealBodyWeight::Result, QString(), 60, 68, 38, 14, ResultField),
             ComboBox(CIdealBodyWeight::ResultWeightUnits, 105, 70, 30, 98),
             CustomControl(CIdealBodyWeight::NumberPad, kNumberPad, QString(), 55, 118, 58, 52),
             ComboBox(CIdealBodyWeight::HeightUnits, 105, 35, 30, 128),
             Label(kNoId, QStringLiteral("-"), 7, 52, 128, 8),
             Label(kNoId, QStringLiteral("Ideal Body Weight"), 7, 2, 142, 8, Center),
         }},
    };
    return dialogs;
}
