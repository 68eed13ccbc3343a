// The program's own dialogs: skin selection, the properties pages and the page viewer.
#include "resources/DialogGroups.h"
#include "resources/ProgramIds.h"

using namespace platform;
using namespace dialogs;
using namespace idc;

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
             CustomControl(CPropertiesDlg::Grid, QStringLiteral("MFCGridCtrl"), QStringLiteral("Custom1"), 7,
                           46, 142, 124),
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
             ComboBox(CSkinsSelection::ResourcesList, 80, 52, 68, 120, ControlStyle::DropDownList),
             TextField(kNoId, QStringLiteral("Currently Using:"), 15, 68, 59, 8, Right),
             TextField(CSkinsSelection::CurrentText, QString(), 80, 68, 68, 8),
             ListBox(CSkinsSelection::FileList, 15, 78, 77, 25, ControlStyle::Sorted),
             PushButton(CSkinsSelection::SelectButton, QStringLiteral("Select"), 98, 89, 50, 14),
         }},
        {230,
         QStringLiteral("Icon"),
         156,
         177,
         8,
         kShellFont,
         {
             ListView(CSelectYourIcon::IconList, 0, 0, 60, 162, ControlStyle::SingleSelection),
             TextField(CSelectYourIcon::UsingText, QStringLiteral("Using this Icon:"), 71, 12, 54, 8, Center),
             TextField(kNoId,
                       QStringLiteral("Select the desired Icon on your left then press on the button below"),
                       77, 42, 72, 36, Center),
             PushButton(CSelectYourIcon::SelectButton, QStringLiteral("Select"), 89, 84, 50, 14),
         }},
        {231,
         QStringLiteral("Background"),
         156,
         177,
         8,
         kShellFont,
         {
             PushButton(CSelectYourBackground::UseButton, QStringLiteral("Use this Image"), 48, 114, 60, 14),
             PushButton(CSelectYourBackground::PreviousButton, QStringLiteral("Previous"), 6, 138, 50, 14),
             PushButton(CSelectYourBackground::NextButton, QStringLiteral("Next"), 96, 138, 50, 14),
         }},
        {233, QStringLiteral("Dialog"), 156, 177, 8, kShellFont, {}},
    };
    return dialogs;
}
