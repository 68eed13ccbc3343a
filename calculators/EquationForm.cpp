#include "calculators/EquationForm.h"

void EquationForm::fillSexList(int listId)
{
    addListEntries(listId, {QStringLiteral("Male"), QStringLiteral("Female")});
    selectListEntry(listId, sex::none);
}

int EquationForm::pickedSex(int listId)
{
    const int picked = listSelection(listId);
    if (picked == sex::male || picked == sex::female)
        return picked;
    addHint(listId, HintKind::Missing, SexNotPickedHint());
    return sex::none;
}
