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

// Control ids are per dialog: a form only ever looks up its own controls. The handheld's dialogs and
// the newer ones keep the numbers they have (scripts use them). A dialog added now numbers its
// controls from kFirstControl in screen order and gives its number pad kNumberPadControl; every new
// dialog uses the same block, so the numbers never run out. RegistryIdsTest checks that the ids of a
// dialog are distinct and never a menu command's (a click is its id's command).
inline constexpr int kFirstControl = 2001;
inline constexpr int kNumberPadControl = 2999;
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
// The newer calculators, from 240.
const std::vector<platform::DialogTemplate>& NewEquationDialogs();
