#include "calculators/CCystatinGfr.h"

#include "formulas/CCystatinGfr.h"
#include "resources/NewEquationIds.h"

using namespace neweqids::cystatin;

const platform::RuntimeClass CCystatinGfr::classCCystatinGfr{"CCystatinGfr", 0xFFFF,
                                                             &platform::Dialog::classDialog, nullptr};

const platform::RuntimeClass* CCystatinGfr::GetRuntimeClass() const
{
    return &classCCystatinGfr;
}

const platform::MessageMap* CCystatinGfr::GetMessageMap() const
{
    static const platform::MessageMap map(CalculatorForm::GetMessageMap(),
                                          {
                                              platform::onCommand(cmd::Calculate, &CCystatinGfr::OnCalculate),
                                              platform::onCommand(cmd::Reset, &CCystatinGfr::OnReset),
                                          });
    return &map;
}

CCystatinGfr::CCystatinGfr(QWidget* parent)
    : EquationForm(241, parent)
{
    declare({
        .numberPad = neweqids::kPad,
        .padTargets = {Age, Cystatin, Creatinine},
        .unitLists = {{CreatinineUnit, creatinine}},
        .savedSlots = {creatinine},
        .inputs =
            {
                {.edit = Age, .label = QStringLiteral("Age"), .feeds = {EgfrCys, EgfrCrCys}},
                {.edit = Cystatin, .label = QStringLiteral("Cystatin C"), .feeds = {EgfrCys, EgfrCrCys}},
                {.edit = Creatinine, .unitList = CreatinineUnit, .label = QStringLiteral("Creatinine")},
            },
    });
}

void CCystatinGfr::OnInitForm()
{
    fillSexList(Sex);
}

void CCystatinGfr::OnCalculate()
{
    const CystatinGfrOutput out = CystatinGfr({
        .age = fieldText(Age),
        .sex = pickedSex(Sex),
        .cystatin = fieldText(Cystatin),
        .creatinine = fieldText(Creatinine),
        .creatinineUnit = creatinine.selectedUnit,
    });
    showResult(EgfrCys, out.cystatin);
    showResult(EgfrCrCys, out.combined);
}

void CCystatinGfr::OnReset()
{
    clearFields({Age, Cystatin, Creatinine, EgfrCys, EgfrCrCys});
}
