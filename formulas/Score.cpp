#include "formulas/Score.h"

#include "formulas/WorkingSteps.h"
#include "platform/core/DisplayText.h"
#include "quantities/NumberText.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdint>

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

NumberReading readingOf(const Answer& answer)
{
    return answer.reading ? *answer.reading : ReadNumberText(answer.number);
}

const Answer& answerOf(const std::vector<Answer>& answers, std::size_t k)
{
    static const Answer none;
    return k < answers.size() ? answers[k] : none;
}

// The points of an answer whose number (if any) is read already.
std::optional<double> pointsFrom(const Item& item, const Answer& answer, const std::optional<double>& value,
                                 const std::vector<Answer>& answers)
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
    if (!value)
        return std::nullopt;
    for (const Band& band : item.bands)
        if (inBand(band, *value) && holds(band, answers))
            return band.points;
    return std::nullopt;
}

// Every answer read once: the sums, categories and hints of one set of answers look at each item
// several times, and reading a number's text is most of the cost.
struct ItemReading {
    std::optional<double> value;  // a number's value in the unit of its bands
    std::optional<double> points; // its own points
    int partner = -1;             // the item that is its second measure
};
using Reading = std::vector<ItemReading>;

void readAnswers(const Definition& definition, const std::vector<Answer>& answers, Reading& reading)
{
    const std::size_t count = definition.items.size();
    reading.assign(count, ItemReading{});
    for (std::size_t k = 0; k < count; ++k) {
        const Item& item = definition.items[k];
        const Answer& answer = answerOf(answers, k);
        if (item.kind == Item::Kind::Number)
            reading[k].value = BandValue(item, answer);
        reading[k].points = pointsFrom(item, answer, reading[k].value, answers);
        if (item.worseOf >= 0 && std::size_t(item.worseOf) < count &&
            reading[std::size_t(item.worseOf)].partner < 0)
            reading[std::size_t(item.worseOf)].partner = int(k);
    }
}

Reading readAnswers(const Definition& definition, const std::vector<Answer>& answers)
{
    Reading reading;
    readAnswers(definition, answers, reading);
    return reading;
}

std::optional<double> counted(const Definition& definition, const Reading& reading, int k)
{
    const Item& item = definition.items[std::size_t(k)];
    if (item.worseOf >= 0)
        return counted(definition, reading, item.worseOf) ? std::optional<double>(0.0) : std::nullopt;
    const std::optional<double>& own = reading[std::size_t(k)].points;
    const int partner = reading[std::size_t(k)].partner;
    if (partner < 0)
        return own;
    const std::optional<double>& other = reading[std::size_t(partner)].points;
    if (own && other)
        return std::max(*own, *other);
    return definition.items[std::size_t(partner)].eitherAnswers && (own || other) ? (own ? own : other)
                                                                                  : std::nullopt;
}

// The decimal of seven significant digits that a typed number's float stands for, the value of
// QString::number(value, 'g', 7).toDouble() (a tie at the eighth digit goes away from zero): worked
// out in integers for the magnitudes a form takes, so that no number becomes a text and back.
double typedDecimal(float value)
{
    if (value == 0)
        return 0.0; // -0 too, as the text "-0" reads back
    const float magnitude = std::fabs(value);
    if (!(magnitude >= 1e-6f && magnitude < 1e15f))
        return QString::number(double(value), 'g', 7).toDouble();
    static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    int binary = 0;
    const auto m = static_cast<std::uint64_t>(std::ldexp(std::frexp(magnitude, &binary), 24));
    const int shift = binary - 24; // magnitude = m * 2^shift exactly
    // The decade: 10^decade <= magnitude < 10^(decade + 1), first estimated, then made exact.
    int decade = 0;
    while (decade < 14 && double(magnitude) >= kTens[decade + 1])
        ++decade;
    while (decade <= 0 && decade > -6 && double(magnitude) < 1.0 / kTens[-decade])
        --decade;
    for (int tries = 0; tries < 3; ++tries) {
        const int k = 6 - decade; // the magnitude times 10^k has seven digits before the point
        std::uint64_t whole = 0;
        bool up = false;
        if (k >= 0) {
            const std::uint64_t scaled = m * static_cast<std::uint64_t>(kTens[k]);
            if (shift >= 0) {
                whole = scaled << shift;
            } else {
                const int s = -shift;
                whole = scaled >> s;
                up = (scaled & ((std::uint64_t(1) << s) - 1)) >= (std::uint64_t(1) << (s - 1));
            }
        } else {
            const auto ten = static_cast<std::uint64_t>(kTens[-k]);
            const std::uint64_t exact = m << shift;
            whole = exact / ten;
            up = 2 * (exact % ten) >= ten;
        }
        if (whole < 1'000'000 || whole >= 10'000'000) {
            decade += whole < 1'000'000 ? -1 : 1;
            if (decade < -6 || decade > 14)
                break;
            continue;
        }
        // An integer of at most eight digits over or times an exact power of ten: one rounding.
        const double n = double(whole + (up ? 1 : 0));
        const double decimal = k >= 0 ? n / kTens[k] : n * kTens[-k];
        return value < 0 ? -decimal : decimal;
    }
    return QString::number(double(value), 'g', 7).toDouble();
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
    const NumberReading reading = readingOf(answer);
    if (reading.shape != TextShape::Plain)
        return std::nullopt;
    // The decimal the float stands for: 2.8 typed is 2.8 at a band's edge, not 2.7999999523.
    const double typed = typedDecimal(reading.value);
    if (answer.unit == 0)
        return typed;
    if (answer.unit < 0 || answer.unit > int(item.otherUnits.size()))
        return std::nullopt;
    return typed * item.otherUnits[std::size_t(answer.unit - 1)].toBandUnit;
}

QString SumText(double sum)
{
    // The points are halves and tenths at most: one decimal shows every sum exactly.
    if (sum != std::floor(sum))
        return QString::number(sum, 'f', 1);
    // A whole sum as an integer: the same digits, a row's two sums cheaper.
    if (sum != 0 && std::fabs(sum) < 1e15)
        return QString::number(static_cast<qlonglong>(sum));
    return QString::number(sum, 'f', 0);
}

QString PointsText(double points)
{
    return points < 0 ? SumText(points) : QLatin1Char('+') + SumText(points);
}

std::optional<double> PointsOf(const Item& item, const Answer& answer, const std::vector<Answer>& answers)
{
    return pointsFrom(item, answer, item.kind == Item::Kind::Number ? BandValue(item, answer) : std::nullopt,
                      answers);
}

std::optional<double> CountedPoints(const Definition& definition, const std::vector<Answer>& answers, int k)
{
    return counted(definition, readAnswers(definition, answers), k);
}

namespace {

// The working's line of an item that is answered: what it was and what it scores.
void itemLine(const Definition& definition, const Reading& reading, const std::vector<Answer>& answers, int k,
              Working* w)
{
    const Item& item = definition.items[std::size_t(k)];
    const Answer& answer = answerOf(answers, std::size_t(k));
    const double points = *reading[std::size_t(k)].points;
    if (!item.scores) {
        if (item.kind != Item::Kind::Check || answer.choice > 0)
            working::add(w, answerText(item, answer));
        return;
    }
    if (points == 0)
        return;
    QString line = answerText(item, answer);
    if (item.kind == Item::Kind::Number)
        line += QStringLiteral(" \u2192");
    line += QLatin1Char(' ') + PointsText(points);
    // Of two measures of one organ the lower is shown but not counted.
    const int other = item.worseOf >= 0 ? item.worseOf : reading[std::size_t(k)].partner;
    if (other >= 0) {
        const std::optional<double>& otherPoints = reading[std::size_t(other)].points;
        if (otherPoints && (*otherPoints > points || (*otherPoints == points && item.worseOf >= 0)))
            line += QLatin1Char(' ') +
                    QCoreApplication::translate("Working", "(not counted: the higher of the two counts)");
    }
    working::add(w, line);
}

std::vector<std::optional<double>> sumsOf(const Definition& definition, const Reading& reading,
                                          const std::vector<Answer>& answers, Working* w)
{
    const int count = int(definition.items.size());
    // What an equation reads; kept between calls, as a table computes a score row after row.
    thread_local std::vector<std::optional<double>> values;
    values.assign(definition.items.size(), std::nullopt);
    for (int k = 0; k < count; ++k) {
        const Item& item = definition.items[std::size_t(k)];
        const ItemReading& read = reading[std::size_t(k)];
        if (!read.points)
            continue;
        const int choice = answerOf(answers, std::size_t(k)).choice;
        if (item.kind == Item::Kind::Number)
            values[std::size_t(k)] = read.value;
        else
            values[std::size_t(k)] =
                item.kind == Item::Kind::Pick ? double(choice) : (choice > 0 ? 1.0 : 0.0);
        if (w)
            itemLine(definition, reading, answers, k, w);
    }
    std::vector<std::optional<double>> sums;
    sums.reserve(definition.sums.size());
    for (const Sum& sum : definition.sums) {
        double total = 0;
        std::optional<int> missing;
        for (int k = 0; k < count && !missing; ++k) {
            if (!counts(sum, k))
                continue;
            if (const std::optional<double> points = counted(definition, reading, k))
                total += *points;
            else
                missing = k;
        }
        if (missing) {
            if (w)
                working::add(w, QCoreApplication::translate("Working", "No %1: %2.")
                                    .arg(label(sum.label), unansweredText(definition, answers, *missing)));
            sums.push_back(std::nullopt);
            continue;
        }
        if (sum.formula) {
            thread_local std::vector<std::optional<double>> counted;
            if (!sum.leftOut.empty()) {
                counted = values;
                for (const int k : sum.leftOut)
                    if (k >= 0 && k < count)
                        counted[std::size_t(k)] = std::nullopt;
            }
            const std::optional<double> value = sum.formula(sum.leftOut.empty() ? values : counted, w);
            if (value && w)
                working::result(w, sum.label, SumText(*value));
            sums.push_back(value);
            continue;
        }
        if (w)
            working::result(w, sum.label, SumText(total));
        sums.push_back(total);
    }
    if (!definition.source.isEmpty())
        working::reference(w, definition.source);
    return sums;
}

} // namespace

std::vector<std::optional<double>> Sums(const Definition& definition, const std::vector<Answer>& answers,
                                        Working* w)
{
    return sumsOf(definition, readAnswers(definition, answers), answers, w);
}

std::optional<Category> CategoryOf(const Sum& sum, double value, const std::vector<Answer>& answers,
                                   const Definition* definition)
{
    // The highest single item, only for a category that needs it.
    std::optional<double> highest;
    const bool byItem = std::any_of(sum.categories.begin(), sum.categories.end(),
                                    [](const SumCategory& c) { return c.whenSingleItem > 0; });
    if (definition && byItem) {
        const Reading reading = readAnswers(*definition, answers);
        for (int k = 0; k < int(definition->items.size()); ++k)
            if (counts(sum, k) && definition->items[std::size_t(k)].scores)
                if (const std::optional<double> points = counted(*definition, reading, k))
                    highest = std::max(highest.value_or(*points), *points);
    }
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

namespace {

std::vector<SumHint> hintsOf(const Definition& definition, const Reading& read,
                             const std::vector<Answer>& answers, const std::function<bool(int)>& hinted)
{
    std::vector<SumHint> hints;
    QStringList notPicked;
    QStringList noPoints; // an entry such as "Not testable"
    QStringList lines;    // one short line each: the hint strip holds two
    for (std::size_t k = 0; k < definition.items.size(); ++k) {
        const Item& item = definition.items[k];
        if (item.worseOf >= 0 && item.eitherAnswers && !counted(definition, read, int(k)) &&
            answers[k].number.trimmed().isEmpty() &&
            answers[std::size_t(item.worseOf)].number.trimmed().isEmpty())
            lines << QCoreApplication::translate("ScoreForm", "Type %1 or %2.")
                         .arg(label(definition.items[std::size_t(item.worseOf)].label), label(item.label));
        if (read[k].points)
            continue;
        if (item.kind == Item::Kind::Pick) {
            if (answers[k].choice < 0)
                notPicked << label(item.label);
            else
                noPoints << QStringLiteral("%1: %2").arg(
                    label(item.label), entry(item.choices[std::size_t(answers[k].choice)].label));
            continue;
        }
        const NumberReading reading = readingOf(answers[k]);
        if (item.kind != Item::Kind::Number || reading.shape != TextShape::Plain || reading.value == 0.0f)
            continue;
        // A band that waits for a list not yet picked (the SpO2 scale): the list is named.
        const auto waits = [&answers](const Band& band) {
            return std::any_of(band.when.begin(), band.when.end(), [&answers](const Condition& c) {
                return std::size_t(c.item) < answers.size() && answers[std::size_t(c.item)].choice < 0;
            });
        };
        if (std::any_of(item.bands.begin(), item.bands.end(), waits) && read[k].value)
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

} // namespace

std::vector<SumHint> SumHints(const Definition& definition, const std::vector<Answer>& answers,
                              const std::function<bool(int)>& hinted)
{
    return hintsOf(definition, readAnswers(definition, answers), answers, hinted);
}

Scored SumsAndHints(const Definition& definition, const std::vector<Answer>& answers,
                    const std::function<bool(int)>& hinted)
{
    // Kept from row to row of a table; nothing here reads answers again while it is in use.
    thread_local Reading reading;
    readAnswers(definition, answers, reading);
    return {sumsOf(definition, reading, answers, nullptr), hintsOf(definition, reading, answers, hinted)};
}

} // namespace score
