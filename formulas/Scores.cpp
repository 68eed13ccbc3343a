#include "formulas/Scores.h"

namespace score {

namespace {

// Each score's table is added here under its catalogue name, its categories with their source.
const std::vector<std::pair<QString, Definition>>& scores()
{
    static const std::vector<std::pair<QString, Definition>> all;
    return all;
}

} // namespace

const Definition* FindScore(const QString& name)
{
    for (const auto& [scoreName, definition] : scores())
        if (scoreName == name)
            return &definition;
    return nullptr;
}

} // namespace score
