#include "resources/Resources.h"

#include "resources/DialogGroups.h"

#include <QHash>

using namespace platform;

const DialogTemplate* FindDialogTemplate(int id)
{
    static const std::vector<DialogTemplate>* const groups[] = {
        &BodySizeDialogs(), &RenalDialogs(),  &ElectrolyteDialogs(),
        &ProgramDialogs(),  &CardioDialogs(), &NewEquationDialogs(),
    };
    for (const auto* group : groups)
        for (const DialogTemplate& t : *group)
            if (t.id == id)
                return &t;
    return nullptr;
}

const MenuTemplate* FindMenuTemplate(int id)
{
    static const std::vector<MenuTemplate> menus{
        {res::MainMenu,
         {
             MenuCommand(LoadResourceString(res::NewString), cmd::New),
             MenuPopup(LoadResourceString(res::MenuString),
                       {
                           MenuCommand(QStringLiteral("New Patient"), cmd::NewPatient),
                           MenuCommand(QStringLiteral("History..."), cmd::History),
                           MenuCommand(QStringLiteral("Share Values Between Forms"), cmd::SharePatient),
                           MenuSeparator(),
                           MenuCommand(QStringLiteral("Properties..."), cmd::Properties),
                           MenuCommand(QStringLiteral("Interpretation..."), cmd::Interpretation),
                           MenuSeparator(),
                           MenuCommand(QStringLiteral("Large Icon"), cmd::LargeIcon),
                           MenuCommand(QStringLiteral("Small Icon"), cmd::SmallIcon),
                           MenuCommand(QStringLiteral("List"), cmd::List),
                           MenuCommand(QStringLiteral("Detailed List"), cmd::DetailedList),
                           MenuSeparator(),
                           MenuCommand(QStringLiteral("Favorites"), cmd::Favorites),
                           MenuCommand(QStringLiteral("Number Pad"), cmd::NumberPad),
                           MenuCommand(QStringLiteral("Skins..."), cmd::Skins),
                           MenuSeparator(),
                           MenuCommand(QStringLiteral("Help..."), cmd::AppAbout),
                           MenuCommand(QStringLiteral("Exit"), cmd::AppExit),
                       }),
         }},
        {res::FormMenu,
         {
             MenuCommand(QStringLiteral("Calculate"), cmd::Calculate),
             MenuPopup(QStringLiteral("Options"),
                       {
                           MenuCommand(QStringLiteral("Exit"), cmd::Exit),
                           MenuCommand(QStringLiteral("Interpretation..."), cmd::FormInterpretation),
                           MenuCommand(QStringLiteral("Working..."), cmd::Working),
                           MenuCommand(QStringLiteral("Copy Result"), cmd::CopyResult),
                           MenuCommand(QStringLiteral("Print..."), cmd::PrintResult),
                           MenuCommand(QStringLiteral("Reset"), cmd::Reset),
                       }),
         }},
        {res::EntryPopup,
         {
             MenuPopup(QStringLiteral("Properties"),
                       {
                           MenuCommand(QStringLiteral("Open"), cmd::Open),
                           MenuCommand(QStringLiteral("Interpretation..."), cmd::PopupInterpretation),
                           MenuCommand(QStringLiteral("Properties"), cmd::PopupProperties),
                       }),
         }},
    };
    for (const MenuTemplate& m : menus)
        if (m.id == id)
            return &m;
    return nullptr;
}

QString LoadResourceString(int id)
{
    static const QHash<int, QString> strings{
        {res::DocumentTemplateString,
         QStringLiteral("Quorvane\n\nQuorvane\n\n\nQuorvane.Document\nQuorvane.Document")},
        {res::NewString, QStringLiteral("New")},
        {res::MenuString, QStringLiteral("Menu")},
        {res::AppTitleString, QStringLiteral("Quorvane")},
    };
    return strings.value(id);
}
