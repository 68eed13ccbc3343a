// What the newer calculators' forms share on top of the frame: the sex list, which starts with no
// pick, so that no equation silently assumes a sex.
#pragma once

#include "forms/CalculatorForm.h"
#include "formulas/Sex.h"

class EquationForm : public CalculatorForm {
    Q_OBJECT
protected:
    using CalculatorForm::CalculatorForm;

    // The sex list of one of the handheld's forms, carried as the patient's sex; scripts call it
    // by the word painted beside it there, "gender".
    static ChoiceSpec genderList(int listId);
    // The race check box of the handheld's GFR forms, "black" to scripts.
    static ChoiceSpec blackRaceCheck(int checkId);

    // Fills a sex list with "Male" and "Female" and leaves it unpicked.
    void fillSexList(int listId);
    // The pick of a sex list (None when there is none); a missing pick is named in the hint line.
    Sex pickedSex(int listId);
};
