// The point scores of the catalogue, by the name of their calculator row: each is one table
// (formulas/Score.h) that the score form lays out.
#pragma once

#include "formulas/Score.h"

namespace score {

// The table of the score whose catalogue name is `name`, or null.
const Definition* FindScore(const QString& name);

} // namespace score
