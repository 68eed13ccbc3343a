#include "calculators/EquationForm.h"

CalculatorForm::ChoiceSpec EquationForm::genderList(int listId)
{
    return {.control = listId,
            .label = QStringLiteral("Sex"),
            .patientKind = PatientKind::Sex,
            .name = QStringLiteral("gender")};
}

CalculatorForm::ChoiceSpec EquationForm::blackRaceCheck(int checkId)
{
    return {.control = checkId, .label = QStringLiteral("Black race"), .name = QStringLiteral("black")};
}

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
