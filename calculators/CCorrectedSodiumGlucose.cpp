#include "calculators/CCorrectedSodiumGlucose.h"

#include "calculators/FormRegistry.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

const platform::RuntimeClass CCorrectedSodiumGlucose::classCCorrectedSodiumGlucose{
    "CCorrectedSodiumGlucose", 0xFFFF, &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CCorrectedSodiumGlucose::classCCorrectedSodiumGlucose,
                                    &makeForm<CCorrectedSodiumGlucose>);
} // namespace

CCorrectedSodiumGlucose::CCorrectedSodiumGlucose(QWidget* parent)
    : CorrectedSodiumForm(213, &CorrectedSodiumGlucose, parent)
{
    declareCorrecting(glucose, QStringLiteral("Glucose"), plausible::kGlucose);
}

const platform::RuntimeClass* CCorrectedSodiumGlucose::GetRuntimeClass() const
{
    return &classCCorrectedSodiumGlucose;
}
