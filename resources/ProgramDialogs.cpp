// The program's own dialogs: skin selection, the properties pages and the page viewer.
#include "resources/DialogGroups.h"

using namespace platform;
using namespace dialogs;

const std::vector<DialogTemplate>& ProgramDialogs()
{
    static const std::vector<DialogTemplate> dialogs{
        {224,
         QStringLiteral("Properties"),
         156,
         177,
         8,
         kShellFont,
         {
             CustomControl(1145, QStringLiteral("MFCGridCtrl"), QStringLiteral("Custom1"), 7, 46, 142, 124),
         }},
        {227,
         QStringLiteral("Skins"),
         156,
         177,
         8,
         kShellFont,
         {
             Picture(kNoId, 160, 30, 7, 100, 25),
             TextField(kNoId, QStringLiteral("Add skins to the program folder"), 7, 35, 141, 8, Center),
             TextField(kNoId, QStringLiteral("Resources:"), 15, 54, 59, 8, Right),
             ComboBox(1092, 80, 52, 68, 120, ControlStyle::DropDownList),
             TextField(kNoId, QStringLiteral("Currently Using:"), 15, 68, 59, 8, Right),
             TextField(1153, QString(), 80, 68, 68, 8),
             ListBox(1151, 15, 78, 77, 25, ControlStyle::Sorted),
             PushButton(1152, QStringLiteral("Select"), 98, 89, 50, 14),
         }},
        {230,
         QStringLiteral("Icon"),
         156,
         177,
         8,
         kShellFont,
         {
             ListView(1151, 0, 0, 60, 162, ControlStyle::SingleSelection),
             TextField(1163, QStringLiteral("Using this Icon:"), 71, 12, 54, 8, Center),
             TextField(kNoId,
                       QStringLiteral("Select the desired Icon on your left then press on the button below"),
                       77, 42, 72, 36, Center),
             PushButton(1152, QStringLiteral("Select"), 89, 84, 50, 14),
         }},
        {231,
         QStringLiteral("Background"),
         156,
         177,
         8,
         kShellFont,
         {
             PushButton(1166, QStringLiteral("Use this Image"), 48, 114, 60, 14),
             PushButton(1165, QStringLiteral("Previous"), 6, 138, 50, 14),
             PushButton(1152, QStringLiteral("Next"), 96, 138, 50, 14),
         }},
        {233, QStringLiteral("Dialog"), 156, 177, 8, kShellFont, {}},
    };
    return dialogs;
}
