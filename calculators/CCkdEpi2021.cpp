#include "calculators/CCkdEpi2021.h"

#include "calculators/KdigoRiskGrid.h"
#include "formulas/CCkdEpi2021.h"
#include "quantities/NumberText.h"
#include "resources/NewEquationIds.h"

using namespace neweqids::ckdepi;

const platform::RuntimeClass CCkdEpi2021::classCCkdEpi2021{"CCkdEpi2021", 0xFFFF,
                                                           &platform::Dialog::classDialog, nullptr};

const platform::RuntimeClass* CCkdEpi2021::GetRuntimeClass() const
{
    return &classCCkdEpi2021;
}

const platform::MessageMap* CCkdEpi2021::GetMessageMap() const
{
    static const platform::MessageMap map(CalculatorForm::GetMessageMap(),
                                          {
                                              platform::onCommand(cmd::Calculate, &CCkdEpi2021::OnCalculate),
                                              platform::onCommand(cmd::Reset, &CCkdEpi2021::OnReset),
                                          });
    return &map;
}

CCkdEpi2021::CCkdEpi2021(QWidget* parent)
    : EquationForm(240, parent)
    , m_grid(new KdigoRiskGrid)
{
    bindControl(Grid, m_grid);
    declare({
        .numberPad = neweqids::kPad,
        .padTargets = {Age, Creatinine, Acr},
        .unitLists = {{CreatinineUnit, creatinine}, {AcrUnits, acr}},
        .savedSlots = {creatinine, acr},
        .inputs =
            {
                {.edit = Age, .label = QStringLiteral("Age"), .feeds = {Egfr, Risk}},
                {.edit = Creatinine,
                 .unitList = CreatinineUnit,
                 .label = QStringLiteral("Creatinine"),
                 .feeds = {Egfr, Risk}},
                {.edit = Acr, .unitList = AcrUnits, .label = QStringLiteral("Albumin/creatinine ratio")},
            },
    });
}

void CCkdEpi2021::OnInitForm()
{
    fillSexList(Sex);
}

void CCkdEpi2021::OnCalculate()
{
    const QString egfr = CkdEpi2021({
        .age = fieldText(Age),
        .sex = pickedSex(Sex),
        .creatinine = fieldText(Creatinine),
        .creatinineUnit = creatinine.selectedUnit,
    });
    showResult(Egfr, egfr);
    const std::optional<double> shown = ShownNumber(egfr);
    const std::optional<GfrStage> g = shown ? GfrStageOf(*shown) : std::nullopt;
    const float ratio = TextToFloat(fieldText(Acr));
    const std::optional<AlbuminuriaStage> a =
        ratio > 0.0f ? AlbuminuriaStageOf(double(ratio), AcrUnitOf(acr.selectedUnit)) : std::nullopt;
    m_grid->setPatient(g, a);
    showResult(Risk, g && a ? KdigoRiskText(*g, *a) : QString());
}

void CCkdEpi2021::OnReset()
{
    clearFields({Age, Creatinine, Acr, Egfr, Risk});
    m_grid->setPatient(std::nullopt, std::nullopt);
}
