#include "calculators/CCorrectedSodiumProtein.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

const platform::RuntimeClass CCorrectedSodiumProtein::classCCorrectedSodiumProtein{
    "CCorrectedSodiumProtein", 0xFFFF, &platform::Dialog::classDialog, nullptr};

CCorrectedSodiumProtein::CCorrectedSodiumProtein(QWidget* parent)
    : CorrectedSodiumForm(212, &CorrectedSodiumProtein, parent)
{
    declareCorrecting(protein, QStringLiteral("Protein"), plausible::kTotalProtein);
}

const platform::RuntimeClass* CCorrectedSodiumProtein::GetRuntimeClass() const
{
    return &classCCorrectedSodiumProtein;
}
