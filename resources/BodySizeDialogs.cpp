// Forms of the body size calculators. Controls in resource order, positions in dialog units.
#include "resources/DialogGroups.h"

using namespace platform;
using namespace dialogs;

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
             Label(1009, QStringLiteral("Weight:"), 15, 25, 38, 13, Right),
             EditBox(1010, 57, 22, 39, 12, Center),
             Label(1015, QStringLiteral("Height:"), 15, 39, 38, 13, Right),
             EditBox(1012, 57, 40, 39, 12, Center),
             ComboBox(1013, 101, 40, 27, 57),
             Label(1016, QStringLiteral("+BMI:"), 15, 64, 38, 14, Right),
             TextField(1110, QString(), 57, 64, 39, 14, ResultField),
             ComboBox(1011, 101, 22, 27, 62),
             CustomControl(1021, kNumberPad, QString(), 57, 95, 65, 65),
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
             Label(1030, QStringLiteral("Weight:"), 31, 18, 26, 8),
             EditBox(1010, 63, 15, 40, 14),
             ComboBox(1011, 108, 16, 28, 76),
             Label(1031, QStringLiteral("Height:"), 33, 36, 24, 8),
             EditBox(1012, 63, 33, 40, 14),
             ComboBox(1013, 108, 35, 28, 59),
             Label(1032, QStringLiteral("Equation:"), 25, 55, 32, 8),
             ComboBox(1026, 63, 52, 73, 64),
             Label(1033, QStringLiteral("+Body Surface Area:"), 7, 82, 56, 25, Right),
             TextField(1034, QString(), 64, 84, 39, 14, ResultField),
             CustomControl(1028, kNumberPad, QString(), 58, 117, 71, 48),
             Label(kNoId, QStringLiteral("-"), 7, 68, 129, 8),
             Label(kNoId, QStringLiteral("m2"), 108, 87, 41, 8),
             Label(kNoId, QStringLiteral("Body Surface Area"), 7, 7, 142, 8, Center),
         }},
        {216,
         QStringLiteral("Ideal Body Weight"),
         156,
         177,
         8,
         kShellFont,
         {
             Label(kNoId, QStringLiteral("Gender:"), 7, 18, 48, 8, Right),
             ComboBox(1092, 60, 17, 40, 30),
             EditBox(1089, 60, 33, 40, 14),
             Label(kNoId, QStringLiteral("Height:"), 7, 34, 48, 8, Right),
             Label(kNoId, QStringLiteral("+Weight:"), 7, 68, 48, 19, Right),
             TextField(1133, QString(), 60, 68, 38, 14, ResultField),
             ComboBox(1094, 105, 70, 30, 98),
             CustomControl(1132, kNumberPad, QString(), 55, 118, 58, 52),
             ComboBox(1095, 105, 35, 30, 128),
             Label(kNoId, QStringLiteral("-"), 7, 52, 128, 8),
             Label(kNoId, QStringLiteral("Ideal Body Weight"), 7, 7, 142, 8, Center),
         }},
    };
    return dialogs;
}
