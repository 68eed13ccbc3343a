#include "calculators/EquationForm.h"

void EquationForm::fillSexList(int listId)
{
    addListEntries(listId, SexListEntries());
    selectListEntry(listId, -1);
}

Sex EquationForm::pickedSex(int listId)
{
    const Sex picked = SexOfPick(listSelection(listId));
    if (picked == Sex::None)
        addHint(listId, HintKind::Missing, SexNotPickedHint());
    return picked;
}
