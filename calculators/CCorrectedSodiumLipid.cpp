#include "calculators/CCorrectedSodiumLipid.h"

#include "calculators/FormRegistry.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

const platform::RuntimeClass CCorrectedSodiumLipid::classCCorrectedSodiumLipid{
    "CCorrectedSodiumLipid", 0xFFFF, &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CCorrectedSodiumLipid::classCCorrectedSodiumLipid,
                                    &makeForm<CCorrectedSodiumLipid>);
} // namespace

CCorrectedSodiumLipid::CCorrectedSodiumLipid(QWidget* parent)
    : CorrectedSodiumForm(214, &CorrectedSodiumLipid, parent)
{
    declareCorrecting(triglyceride, QStringLiteral("Triglyceride"), plausible::kTriglyceride);
}

const platform::RuntimeClass* CCorrectedSodiumLipid::GetRuntimeClass() const
{
    return &classCCorrectedSodiumLipid;
}
