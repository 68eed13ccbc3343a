#include "formulas/Score.h"

#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"

namespace score {

QString PointsText(int points)
{
    return points < 0 ? QString::number(points) : QStringLiteral("+%1").arg(points);
}

std::optional<int> PointsOf(const Item& item, const Answer& answer)
{
    switch (item.kind) {
    case Item::Kind::Check:
        return answer.choice > 0 ? item.points : 0;
    case Item::Kind::Pick:
        if (answer.choice < 0 || answer.choice >= int(item.choices.size()))
            return std::nullopt;
        return item.choices[std::size_t(answer.choice)].points;
    case Item::Kind::Number:
        break;
    }
    const NumberReading reading = ReadNumberText(answer.number);
    if (reading.shape != TextShape::Plain)
        return std::nullopt;
    const double value = double(reading.value);
    for (const Band& band : item.bands)
        if (value >= band.from && value < band.below)
            return band.points;
    return std::nullopt;
}

std::optional<int> Sum(const Definition& definition, const std::vector<Answer>& answers, Working* w)
{
    int sum = 0;
    for (std::size_t k = 0; k < definition.items.size(); ++k) {
        const Item& item = definition.items[k];
        const Answer answer = k < answers.size() ? answers[k] : Answer{};
        const std::optional<int> points = PointsOf(item, answer);
        if (!points) {
            working::add(w, QStringLiteral("No result: %1 is not answered.").arg(item.label));
            return std::nullopt;
        }
        sum += *points;
        if (*points == 0)
            continue;
        QString line = item.label;
        if (item.kind == Item::Kind::Pick)
            line += QStringLiteral(": ") + item.choices[std::size_t(answer.choice)].label;
        else if (item.kind == Item::Kind::Number)
            line += QLatin1Char(' ') + answer.number.trimmed() +
                    (item.unit.isEmpty() ? QString() : QLatin1Char(' ') + item.unit);
        working::add(w, line + QLatin1Char(' ') + PointsText(*points));
    }
    working::result(w, definition.sumLabel, QString::number(sum));
    return sum;
}

std::optional<Category> CategoryOf(const Definition& definition, int sum)
{
    for (const SumCategory& c : definition.categories)
        if (sum >= c.from && sum <= c.to)
            return c.category;
    return std::nullopt;
}

} // namespace score
