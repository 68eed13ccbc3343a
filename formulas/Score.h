// Point scores as data. A score is a table of items (check boxes and pick lists with the points of
// each choice, numeric inputs mapped to points by bands), one or more sums over them (CHA2DS2-VASc
// and CHA2DS2-VA, GCS and GCS-P), the categories of each sum and their source. The frame lays a score
// form out from the table (forms/ScoreForm.h); this part only adds up, so it is tested without a
// window.
#pragma once

#include "formulas/Category.h"
#include "formulas/Plausibility.h"
#include "formulas/Working.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace score {

// One entry of a pick list and what it scores; no points: the entry gives no sum ("Not testable").
struct Choice {
    QString label;
    std::optional<double> points;
};

// The values from `from` to `to` score `points`; each end is in the band or not.
struct Band {
    double from;
    double to;
    double points;
    bool fromIncluded = true;
    bool toIncluded = false;
};

// A unit a number may be typed in: the value in the unit of the bands is the typed one times
// `toBandUnit` ("mg/dl" for bands in mmol/l of urea: 1 / 6.006).
struct NumberUnit {
    QString name;
    double toBandUnit = 1;
};

struct Item {
    enum class Kind { Check, Pick, Number };
    Kind kind = Kind::Check;
    QString label;                 // as the form shows it and the working names it: "Hypertension"
    double points = 1;             // Check: the points of a ticked box (an empty one scores 0)
    std::vector<Choice> choices{}; // Pick: the entries in list order; none is picked at first
    QString unit{};                // Number: the unit of the bands, shown beside the box
    std::vector<Band> bands{};     // Number: a value outside every band is no answer
    // Number: other units it may be typed in; with any, a list of `unit` and these follows the box.
    std::vector<NumberUnit> otherUnits{};
    // Number: what a patient can have, in `unit`, for the frame's soft hint; null: not checked.
    const PlausibleRange* plausible = nullptr;
};

// A sum from `from` to `to` (both included) and what it means; with `whenItem`, only while that
// item's answer is `whenChoice` (thresholds that differ by sex).
struct SumCategory {
    double from;
    double to;
    Category category;
    int whenItem = -1;
    int whenChoice = 0;
};

// One result of a score: the points of every item but those left out (by item number).
struct Sum {
    QString label; // "CHA2DS2-VASc"
    std::vector<int> leftOut{};
    std::vector<SumCategory> categories{};
};

struct Definition {
    QString name; // the form's caption: "CHA2DS2-VASc"
    std::vector<Item> items;
    std::vector<Sum> sums;
    QString source{}; // where the points and categories come from: the last line of the working
};

// What the user gave one item: Check, 0 or 1; Pick, the entry's index or -1 for none; Number, the
// text of the box and its unit (0 the unit of the bands, k the k-th of the other units).
struct Answer {
    int choice = -1;
    QString number{};
    int unit = 0;
};

// The points one answer scores, or nothing while the item is unanswered (a pick list with no pick or
// on an entry without points, a box that is empty, not a number, or outside every band). A check box
// is always answered.
std::optional<double> PointsOf(const Item& item, const Answer& answer);
// A number item's answer in the unit of its bands, or nothing for text that is not a plain number.
std::optional<double> BandValue(const Item& item, const Answer& answer);

// Every sum once each item it counts is answered, nothing for a sum before that, in the order of
// `definition.sums`. The working has one line per item that scores ("Hypertension +1", "Age 72 years
// +1"), then each sum ("Result: CHA2DS2-VASc = 4") or why it has none, then the source.
std::vector<std::optional<double>> Sums(const Definition& definition, const std::vector<Answer>& answers,
                                        Working* working);

// Points as the form and the working write them: "+1", "+1.5", "+0", "-2".
QString PointsText(double points);
// A sum as the form shows it: "4", "2.5".
QString SumText(double sum);

// The category of a sum given the answers, or nothing when no category covers it.
std::optional<Category> CategoryOf(const Sum& sum, double value, const std::vector<Answer>& answers = {});

// What the form's hint line says of a score that has no sum yet: a number no band covers ("Age 131
// years is not possible: no points."), the lists not picked ("Pick: Sex, Eye."), the entries that
// give no sum ("No sum with Eye: Not testable.").
QString NotPossibleHint(const QString& label, const QString& numberWithUnit);
QString PickHint(const QStringList& labels);
QString NoSumHint(const QStringList& entries);

} // namespace score
