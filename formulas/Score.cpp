#include "formulas/Score.h"

#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace score {

namespace {

bool inBand(const Band& band, double value)
{
    const bool aboveFrom = band.fromIncluded ? value >= band.from : value > band.from;
    const bool belowTo = band.toIncluded ? value <= band.to : value < band.to;
    return aboveFrom && belowTo;
}

// "72 years"; in another unit with the value the bands read: "20 mg/dl = 3.330003 mmol/l".
QString numberText(const Item& item, const Answer& answer)
{
    const auto withUnit = [](const QString& value, const QString& unit) {
        return unit.isEmpty() ? value : value + QLatin1Char(' ') + unit;
    };
    if (answer.unit == 0)
        return withUnit(answer.number.trimmed(), item.unit);
    return withUnit(answer.number.trimmed(), item.otherUnits[std::size_t(answer.unit - 1)].name) +
           QStringLiteral(" = ") + withUnit(working::num(*BandValue(item, answer)), item.unit);
}

bool counts(const Sum& sum, int item)
{
    return std::find(sum.leftOut.begin(), sum.leftOut.end(), item) == sum.leftOut.end();
}

// What the working says of an item that has no points yet.
QString unansweredText(const Item& item, const Answer& answer)
{
    if (item.kind == Item::Kind::Pick && answer.choice >= 0 && answer.choice < int(item.choices.size()))
        return QStringLiteral("%1: %2").arg(item.label, item.choices[std::size_t(answer.choice)].label);
    return item.label + QStringLiteral(" is not answered");
}

} // namespace

std::optional<double> BandValue(const Item& item, const Answer& answer)
{
    const NumberReading reading = ReadNumberText(answer.number);
    if (reading.shape != TextShape::Plain)
        return std::nullopt;
    if (answer.unit == 0)
        return double(reading.value);
    if (answer.unit < 0 || answer.unit > int(item.otherUnits.size()))
        return std::nullopt;
    return double(reading.value) * item.otherUnits[std::size_t(answer.unit - 1)].toBandUnit;
}

QString SumText(double sum)
{
    // The points are halves and tenths at most: one decimal shows every sum exactly.
    return sum == std::floor(sum) ? QString::number(sum, 'f', 0) : QString::number(sum, 'f', 1);
}

QString PointsText(double points)
{
    return points < 0 ? SumText(points) : QLatin1Char('+') + SumText(points);
}

std::optional<double> PointsOf(const Item& item, const Answer& answer)
{
    switch (item.kind) {
    case Item::Kind::Check:
        return answer.choice > 0 ? item.points : 0.0;
    case Item::Kind::Pick:
        if (answer.choice < 0 || answer.choice >= int(item.choices.size()))
            return std::nullopt;
        return item.choices[std::size_t(answer.choice)].points;
    case Item::Kind::Number:
        break;
    }
    const std::optional<double> value = BandValue(item, answer);
    if (!value)
        return std::nullopt;
    for (const Band& band : item.bands)
        if (inBand(band, *value))
            return band.points;
    return std::nullopt;
}

std::vector<std::optional<double>> Sums(const Definition& definition, const std::vector<Answer>& answers,
                                        Working* w)
{
    std::vector<std::optional<double>> points;
    for (std::size_t k = 0; k < definition.items.size(); ++k) {
        const Item& item = definition.items[k];
        const Answer answer = k < answers.size() ? answers[k] : Answer{};
        points.push_back(PointsOf(item, answer));
        if (!points.back() || *points.back() == 0)
            continue;
        QString line = item.label;
        if (item.kind == Item::Kind::Pick)
            line += QStringLiteral(": ") + item.choices[std::size_t(answer.choice)].label;
        else if (item.kind == Item::Kind::Number)
            line += QLatin1Char(' ') + numberText(item, answer) + QStringLiteral(" \u2192");
        working::add(w, line + QLatin1Char(' ') + PointsText(*points.back()));
    }
    std::vector<std::optional<double>> sums;
    for (const Sum& sum : definition.sums) {
        double total = 0;
        std::optional<int> missing;
        for (std::size_t k = 0; k < points.size() && !missing; ++k) {
            if (!counts(sum, int(k)))
                continue;
            if (points[k])
                total += *points[k];
            else
                missing = int(k);
        }
        if (missing) {
            const std::size_t k = std::size_t(*missing);
            working::add(w, QStringLiteral("No %1: %2.")
                                .arg(sum.label, unansweredText(definition.items[k],
                                                               k < answers.size() ? answers[k] : Answer{})));
            sums.push_back(std::nullopt);
            continue;
        }
        working::result(w, sum.label, SumText(total));
        sums.push_back(total);
    }
    if (!definition.source.isEmpty())
        working::reference(w, definition.source);
    return sums;
}

std::optional<Category> CategoryOf(const Sum& sum, double value, const std::vector<Answer>& answers)
{
    for (const SumCategory& c : sum.categories) {
        if (c.whenItem >= 0 &&
            (c.whenItem >= int(answers.size()) || answers[std::size_t(c.whenItem)].choice != c.whenChoice))
            continue;
        if (value >= c.from && value <= c.to)
            return c.category;
    }
    return std::nullopt;
}

QString NotPossibleHint(const QString& label, const QString& numberWithUnit)
{
    return QCoreApplication::translate("ScoreForm", "%1 %2 is not possible: no points.")
        .arg(label, numberWithUnit);
}

QString PickHint(const QStringList& labels)
{
    return QCoreApplication::translate("ScoreForm", "Pick: %1.").arg(labels.join(QStringLiteral(", ")));
}

QString NoSumHint(const QStringList& entries)
{
    return QCoreApplication::translate("ScoreForm", "No sum with %1.")
        .arg(entries.join(QStringLiteral(", ")));
}

} // namespace score
