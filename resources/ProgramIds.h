// Control ids of the program's own dialogs: one enum per dialog, used by the template tables, the forms
// and the tests, so that a mistyped id fails to compile.
#pragma once

namespace idc {

// Dialog 224: CPropertiesDlg.
namespace CPropertiesDlg {
enum Id : int {
    Grid = 1145,
};
} // namespace CPropertiesDlg

// Dialog 227: CSkinsSelection.
namespace CSkinsSelection {
enum Id : int {
    ResourcesList = 1092,
    FileList = 1151,
    SelectButton = 1152,
    CurrentText = 1153,
};
} // namespace CSkinsSelection

// Dialog 230: CSelectYourIcon.
namespace CSelectYourIcon {
enum Id : int {
    IconList = 1151,
    SelectButton = 1152,
    UsingText = 1163,
};
} // namespace CSelectYourIcon

// Dialog 231: CSelectYourBackground.
namespace CSelectYourBackground {
enum Id : int {
    NextButton = 1152,
    PreviousButton = 1165,
    UseButton = 1166,
};
} // namespace CSelectYourBackground

} // namespace idc
