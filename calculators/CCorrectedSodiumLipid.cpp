#include "calculators/CCorrectedSodiumLipid.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

const platform::RuntimeClass CCorrectedSodiumLipid::classCCorrectedSodiumLipid{
    "CCorrectedSodiumLipid", 0xFFFF, &platform::Dialog::classDialog, nullptr};

CCorrectedSodiumLipid::CCorrectedSodiumLipid(QWidget* parent)
    : CorrectedSodiumForm(214, &CorrectedSodiumLipid, parent)
{
    declareCorrecting(triglyceride, QStringLiteral("Triglyceride"), plausible::kTriglyceride);
}

const platform::RuntimeClass* CCorrectedSodiumLipid::GetRuntimeClass() const
{
    return &classCCorrectedSodiumLipid;
}
