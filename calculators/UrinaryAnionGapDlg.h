// Urinary anion gap form.
#pragma once

#include <QString>
#include <QStringView>

// Pure computation

// The gap of the three typed values in mmol/L: (K + Na) - Cl, with "%0.2f". Always shown.
QString UrinaryAnionGap(QStringView sodium, QStringView potassium, QStringView chloride);
