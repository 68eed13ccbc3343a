// A patient's sex as the equations read it, and the texts of every sex list.
#pragma once

#include <QString>
#include <QStringList>

// None until the user picks: no equation assumes a sex on its own.
enum class Sex { None, Male, Female };

// The entries of a sex list, in list order: "Male", "Female".
QStringList SexListEntries();
// The sex of a list's pick: -1 (no pick) or any other position is None.
Sex SexOfPick(int position);
// "Male" or "Female"; empty for None.
QString SexName(Sex sex);
// The sex whose name is `name` exactly; None for any other text.
Sex SexOfName(const QString& name);
