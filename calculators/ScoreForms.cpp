// The score rows of the calculator table open the score form with their table.
#include "calculators/FormRegistry.h"
#include "forms/ScoreForm.h"
#include "formulas/Scores.h"

namespace {

std::unique_ptr<CalculatorForm> makeScoreForm(const CalculatorDescriptor& row, QWidget* parent)
{
    const score::Definition* definition = score::FindScore(QString::fromUtf8(row.name));
    return definition ? std::make_unique<ScoreForm>(*definition, row.templateId, parent) : nullptr;
}

const FormRegistration registration(ScoreForm::classScoreForm, &makeScoreForm);

} // namespace
