// Serum anion gap form.
#pragma once

#include <QString>
#include <QStringView>

// Pure computation

// The gap of the three typed values in mmol/L: Na - (Cl + HCO3), with "%0.2f". Always shown.
QString SerumAnionGap(QStringView sodium, QStringView chloride, QStringView bicarbonate);
