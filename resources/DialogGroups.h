// The dialog templates, kept in one table per group of dialogs; Resources.cpp looks them up.
#pragma once

#include "platform/ui/DialogTemplate.h"

#include <QString>
#include <vector>

// What the tables share.
namespace dialogs {
inline constexpr auto Right = platform::ControlStyle::Right;
inline constexpr auto Center = platform::ControlStyle::Center;
inline constexpr auto Sorted = platform::ControlStyle::Sorted;
// A visible static that shows a result: centred text in a box.
inline constexpr platform::ControlStyles ResultField =
    platform::ControlStyle::Center | platform::ControlStyle::Border;
inline const QString kShellFont = QStringLiteral("MS Shell Dlg");
inline const QString kNumberPad = QStringLiteral("MFCNumberPadCtrl");
// The text the resource editor gives custom controls.
inline const QString kCustom1 = QStringLiteral("Custom1");
} // namespace dialogs

// Body size forms: 102, 210, 216.
const std::vector<platform::DialogTemplate>& BodySizeDialogs();
// Renal forms and the age calculator: 202, 215, 217, 218, 220, 221, 232.
const std::vector<platform::DialogTemplate>& RenalDialogs();
// Gap and correction forms: 204, 205, 219, 211, 212, 213, 214.
const std::vector<platform::DialogTemplate>& ElectrolyteDialogs();
// The program's own dialogs: skins 227, 230, 231, properties 224, page viewer 233.
const std::vector<platform::DialogTemplate>& ProgramDialogs();
// Haematology, cardiopulmonary and energy forms: 203, 234, 206, 222, 235, 208.
const std::vector<platform::DialogTemplate>& CardioDialogs();
// The newer calculators: 240 to 247.
const std::vector<platform::DialogTemplate>& NewEquationDialogs();
