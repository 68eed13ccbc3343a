#include "calculators/CCorrectedSodiumProtein.h"

#include "calculators/FormRegistry.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

const platform::RuntimeClass CCorrectedSodiumProtein::classCCorrectedSodiumProtein{
    "CCorrectedSodiumProtein", 0xFFFF, &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CCorrectedSodiumProtein::classCCorrectedSodiumProtein,
                                    &makeForm<CCorrectedSodiumProtein>);
} // namespace

CCorrectedSodiumProtein::CCorrectedSodiumProtein(QWidget* parent)
    : CorrectedSodiumForm(212, &CorrectedSodiumProtein, parent)
{
    declareCorrecting(protein, QStringLiteral("Protein"), plausible::kTotalProtein);
}

const platform::RuntimeClass* CCorrectedSodiumProtein::GetRuntimeClass() const
{
    return &classCCorrectedSodiumProtein;
}
