// The program's own resources by number: dialog templates, menus and the string table. Pictures are
// in resources/pictures (ProgramBitmap).
#pragma once

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MenuTemplate.h"

#include <QString>

// The template of dialog `id`, or null when the program has none.
const platform::DialogTemplate* FindDialogTemplate(int id);
// Menu `id` (128 main window, 147 calculator forms, 156 the list's context popup), or null.
const platform::MenuTemplate* FindMenuTemplate(int id);
// String `id` of the string table; empty when there is none.
QString LoadResourceString(int id);

// Command ids of the menus.
namespace cmd {
// menu 128
inline constexpr int New = 57600;
inline constexpr int Properties = 32819;
inline constexpr int Interpretation = 32818;
inline constexpr int LargeIcon = 59409;
inline constexpr int SmallIcon = 59408;
inline constexpr int List = 59410;
inline constexpr int DetailedList = 32778;
inline constexpr int Favorites = 32806;
inline constexpr int NumberPad = 32821;
inline constexpr int Skins = 32808;
inline constexpr int AppExit = 57665;      // the desktop's addition: closes the program
inline constexpr int AppAbout = 57664;     // the desktop's addition: the About box with the help
inline constexpr int NewPatient = 32850;   // forgets the patient's values
inline constexpr int SharePatient = 32851; // carries values between forms (a check item)
inline constexpr int History = 32852;      // the session's results
// menu 147
inline constexpr int Calculate = 32798;
inline constexpr int Exit = 32797;
inline constexpr int FormInterpretation = 32817;
inline constexpr int Reset = 32796;
inline constexpr int Working = 32840;
inline constexpr int CopyResult = 32841;
inline constexpr int PrintResult = 32842;
// popup 156
inline constexpr int Open = 32815;
inline constexpr int PopupInterpretation = 32803;
inline constexpr int PopupProperties = 32804;
} // namespace cmd

// Numbers of the menus and strings.
namespace res {
inline constexpr int MainMenu = 128;
inline constexpr int FormMenu = 147;
inline constexpr int EntryPopup = 156;
inline constexpr int DocumentTemplateString = 128;
inline constexpr int NewString = 301;
inline constexpr int MenuString = 302;
inline constexpr int AppTitleString = 57344;
} // namespace res
