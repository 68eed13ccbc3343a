#include "formulas/Score.h"

#include "formulas/WorkingSteps.h"
#include "platform/core/DisplayText.h"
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
        return unit.isEmpty() ? value : value + QLatin1Char(' ') + display::text(display::kList, unit);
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

// An item's or a sum's name, and a pick list entry, as the window shows them.
QString label(const QString& text)
{
    return display::text(display::kLabel, text);
}

QString entry(const QString& text)
{
    return display::text(display::kList, text);
}

bool holds(const Band& band, const std::vector<Answer>& answers)
{
    return std::all_of(band.when.begin(), band.when.end(), [&answers](const Condition& c) {
        return c.item >= 0 && std::size_t(c.item) < answers.size() &&
               answers[std::size_t(c.item)].choice == c.choice;
    });
}

Answer answerOf(const std::vector<Answer>& answers, std::size_t k)
{
    return k < answers.size() ? answers[k] : Answer{};
}

std::optional<double> ownPoints(const Definition& definition, const std::vector<Answer>& answers, int k)
{
    return PointsOf(definition.items[std::size_t(k)], answerOf(answers, std::size_t(k)), answers);
}

// The item that is the second measure of item k, or -1.
int partnerOf(const Definition& definition, int k)
{
    for (std::size_t j = 0; j < definition.items.size(); ++j)
        if (definition.items[j].worseOf == k)
            return int(j);
    return -1;
}

// An item as the working names it: "Hypertension", "Sex: Female", "Age 72 years".
QString answerText(const Item& item, const Answer& answer)
{
    if (item.kind == Item::Kind::Pick)
        return label(item.label) + QStringLiteral(": ") +
               entry(item.choices[std::size_t(answer.choice)].label);
    if (item.kind == Item::Kind::Number)
        return label(item.label) + QLatin1Char(' ') + numberText(item, answer);
    return label(item.label);
}

// What the working says of an item that has no points yet.
QString unansweredText(const Definition& definition, const std::vector<Answer>& answers, int k)
{
    const Item& item = definition.items[std::size_t(k)];
    const int partner = partnerOf(definition, k);
    if (partner >= 0) {
        const Item& other = definition.items[std::size_t(partner)];
        if (other.eitherAnswers)
            return QCoreApplication::translate("Working", "%1 or %2 is not answered")
                .arg(label(item.label), label(other.label));
        if (ownPoints(definition, answers, k))
            return unansweredText(definition, answers, partner);
    }
    const Answer answer = answerOf(answers, std::size_t(k));
    if (item.kind == Item::Kind::Pick && answer.choice >= 0 && answer.choice < int(item.choices.size()))
        return QStringLiteral("%1: %2").arg(label(item.label),
                                            entry(item.choices[std::size_t(answer.choice)].label));
    const std::optional<double> value =
        item.kind == Item::Kind::Number ? BandValue(item, answer) : std::nullopt;
    if (value && *value != 0) {
        // A band that covers the value waits for another answer (the SpO2 scale); none: impossible.
        for (const Band& band : item.bands)
            if (inBand(band, *value))
                for (const Condition& c : band.when)
                    if (answerOf(answers, std::size_t(c.item)).choice < 0)
                        return unansweredText(definition, answers, c.item);
        return QCoreApplication::translate("Working", "%1 is not possible").arg(answerText(item, answer));
    }
    return QCoreApplication::translate("Working", "%1 is not answered").arg(label(item.label));
}

} // namespace

std::optional<double> BandValue(const Item& item, const Answer& answer)
{
    const NumberReading reading = ReadNumberText(answer.number);
    if (reading.shape != TextShape::Plain)
        return std::nullopt;
    // The decimal the float stands for: 2.8 typed is 2.8 at a band's edge, not 2.7999999523.
    const double typed = QString::number(double(reading.value), 'g', 7).toDouble();
    if (answer.unit == 0)
        return typed;
    if (answer.unit < 0 || answer.unit > int(item.otherUnits.size()))
        return std::nullopt;
    return typed * item.otherUnits[std::size_t(answer.unit - 1)].toBandUnit;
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

std::optional<double> PointsOf(const Item& item, const Answer& answer, const std::vector<Answer>& answers)
{
    switch (item.kind) {
    case Item::Kind::Check:
        return answer.choice > 0 && item.scores ? item.points : 0.0;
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
        if (inBand(band, *value) && holds(band, answers))
            return band.points;
    return std::nullopt;
}

std::optional<double> CountedPoints(const Definition& definition, const std::vector<Answer>& answers, int k)
{
    const Item& item = definition.items[std::size_t(k)];
    if (item.worseOf >= 0)
        return CountedPoints(definition, answers, item.worseOf) ? std::optional<double>(0.0) : std::nullopt;
    const std::optional<double> own = ownPoints(definition, answers, k);
    const int partner = partnerOf(definition, k);
    if (partner < 0)
        return own;
    const std::optional<double> other = ownPoints(definition, answers, partner);
    if (own && other)
        return std::max(*own, *other);
    return definition.items[std::size_t(partner)].eitherAnswers && (own || other) ? (own ? own : other)
                                                                                  : std::nullopt;
}

std::vector<std::optional<double>> Sums(const Definition& definition, const std::vector<Answer>& answers,
                                        Working* w)
{
    const int count = int(definition.items.size());
    std::vector<std::optional<double>> values; // what an equation reads
    for (int k = 0; k < count; ++k) {
        const Item& item = definition.items[std::size_t(k)];
        const Answer answer = answerOf(answers, std::size_t(k));
        const std::optional<double> points = ownPoints(definition, answers, k);
        if (!points)
            values.push_back(std::nullopt);
        else if (item.kind == Item::Kind::Number)
            values.push_back(BandValue(item, answer));
        else
            values.push_back(item.kind == Item::Kind::Pick ? double(answer.choice)
                                                           : (answer.choice > 0 ? 1.0 : 0.0));
        if (!points)
            continue;
        if (!item.scores) {
            if (item.kind != Item::Kind::Check || answer.choice > 0)
                working::add(w, answerText(item, answer));
            continue;
        }
        if (*points == 0)
            continue;
        QString line = answerText(item, answer);
        if (item.kind == Item::Kind::Number)
            line += QStringLiteral(" \u2192");
        line += QLatin1Char(' ') + PointsText(*points);
        // Of two measures of one organ the lower is shown but not counted.
        const int other = item.worseOf >= 0 ? item.worseOf : partnerOf(definition, k);
        if (other >= 0) {
            const std::optional<double> otherPoints = ownPoints(definition, answers, other);
            if (otherPoints && (*otherPoints > *points || (*otherPoints == *points && item.worseOf >= 0)))
                line += QLatin1Char(' ') +
                        QCoreApplication::translate("Working", "(not counted: the higher of the two counts)");
        }
        working::add(w, line);
    }
    std::vector<std::optional<double>> sums;
    for (const Sum& sum : definition.sums) {
        double total = 0;
        std::optional<int> missing;
        for (int k = 0; k < count && !missing; ++k) {
            if (!counts(sum, k))
                continue;
            if (const std::optional<double> points = CountedPoints(definition, answers, k))
                total += *points;
            else
                missing = k;
        }
        if (missing) {
            working::add(w, QCoreApplication::translate("Working", "No %1: %2.")
                                .arg(label(sum.label), unansweredText(definition, answers, *missing)));
            sums.push_back(std::nullopt);
            continue;
        }
        if (sum.formula) {
            std::vector<std::optional<double>> counted = values;
            for (int k = 0; k < count; ++k)
                if (!counts(sum, k))
                    counted[std::size_t(k)] = std::nullopt;
            const std::optional<double> value = sum.formula(counted, w);
            if (value)
                working::result(w, sum.label, SumText(*value));
            sums.push_back(value);
            continue;
        }
        working::result(w, sum.label, SumText(total));
        sums.push_back(total);
    }
    if (!definition.source.isEmpty())
        working::reference(w, definition.source);
    return sums;
}

std::optional<Category> CategoryOf(const Sum& sum, double value, const std::vector<Answer>& answers,
                                   const Definition* definition)
{
    std::optional<double> highest;
    if (definition)
        for (int k = 0; k < int(definition->items.size()); ++k)
            if (counts(sum, k) && definition->items[std::size_t(k)].scores)
                if (const std::optional<double> points = CountedPoints(*definition, answers, k))
                    highest = std::max(highest.value_or(*points), *points);
    for (const SumCategory& c : sum.categories) {
        if (c.whenSingleItem > 0 && !(highest && *highest >= c.whenSingleItem))
            continue;
        if (c.whenItem >= 0 &&
            (c.whenItem >= int(answers.size()) || answers[std::size_t(c.whenItem)].choice != c.whenChoice))
            continue;
        if (value >= c.from && value <= c.to)
            return c.category;
    }
    return std::nullopt;
}

bool EitherOfTwo(const Definition& definition, int k)
{
    const std::vector<Item>& items = definition.items;
    const Item& item = items[std::size_t(k)];
    if (item.worseOf >= 0)
        return item.eitherAnswers;
    return std::any_of(items.begin(), items.end(),
                       [k](const Item& other) { return other.worseOf == k && other.eitherAnswers; });
}

std::vector<SumHint> SumHints(const Definition& definition, const std::vector<Answer>& answers,
                              const std::function<bool(int)>& hinted)
{
    std::vector<SumHint> hints;
    QStringList notPicked;
    QStringList noPoints; // an entry such as "Not testable"
    QStringList lines;    // one short line each: the hint strip holds two
    for (std::size_t k = 0; k < definition.items.size(); ++k) {
        const Item& item = definition.items[k];
        if (item.worseOf >= 0 && item.eitherAnswers && !CountedPoints(definition, answers, int(k)) &&
            answers[k].number.trimmed().isEmpty() &&
            answers[std::size_t(item.worseOf)].number.trimmed().isEmpty())
            lines << QCoreApplication::translate("ScoreForm", "Type %1 or %2.")
                         .arg(label(definition.items[std::size_t(item.worseOf)].label), label(item.label));
        if (PointsOf(item, answers[k], answers))
            continue;
        if (item.kind == Item::Kind::Pick) {
            if (answers[k].choice < 0)
                notPicked << label(item.label);
            else
                noPoints << QStringLiteral("%1: %2").arg(
                    label(item.label), entry(item.choices[std::size_t(answers[k].choice)].label));
            continue;
        }
        const NumberReading reading = ReadNumberText(answers[k].number);
        if (item.kind != Item::Kind::Number || reading.shape != TextShape::Plain || reading.value == 0.0f)
            continue;
        // A band that waits for a list not yet picked (the SpO2 scale): the list is named.
        const auto waits = [&answers](const Band& band) {
            return std::any_of(band.when.begin(), band.when.end(), [&answers](const Condition& c) {
                return std::size_t(c.item) < answers.size() && answers[std::size_t(c.item)].choice < 0;
            });
        };
        if (std::any_of(item.bands.begin(), item.bands.end(), waits) && BandValue(item, answers[k]))
            continue;
        // The frame's own range check may have named it already (an age over 130).
        if (hinted(int(k)))
            continue;
        const std::size_t unit = std::size_t(answers[k].unit);
        const QString unitName =
            unit == 0 || unit > item.otherUnits.size() ? item.unit : item.otherUnits[unit - 1].name;
        const QString typed =
            (answers[k].number.trimmed() + QLatin1Char(' ') + display::text(display::kList, unitName))
                .trimmed();
        hints.push_back(
            {int(k),
             (item.scores ? QCoreApplication::translate("ScoreForm", "%1 %2 is not possible: no points.")
                          : QCoreApplication::translate("ScoreForm", "%1 %2 is not possible."))
                 .arg(label(item.label), typed)});
    }
    if (!notPicked.isEmpty())
        lines << QCoreApplication::translate("ScoreForm", "Pick: %1.")
                     .arg(notPicked.join(QStringLiteral(", ")));
    if (!noPoints.isEmpty())
        lines << QCoreApplication::translate("ScoreForm", "No sum with %1.")
                     .arg(noPoints.join(QStringLiteral(", ")));
    if (!lines.isEmpty())
        hints.push_back({-1, lines.join(QLatin1Char(' '))});
    return hints;
}

} // namespace score
