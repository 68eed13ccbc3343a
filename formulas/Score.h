// Point scores as data. A score is a table of items (check boxes and pick lists with the points of
// each choice, numeric inputs mapped to points by bands), one or more sums over them (CHA2DS2-VASc
// and CHA2DS2-VA, GCS and GCS-P), the categories of each sum and their source. The frame lays a score
// form out from the table (forms/ScoreForm.h); this part only adds up, so it is tested without a
// window.
#pragma once

#include "formulas/Category.h"
#include "formulas/Patient.h"
#include "formulas/Plausibility.h"
#include "formulas/Working.h"
#include "quantities/NumberText.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace score {

// One entry of a pick list and what it scores; no points: the entry gives no sum ("Not testable").
struct Choice {
    QString label;
    std::optional<double> points;
};

// What another item's answer must be: (item number, choice); a check box is 0 or 1.
struct Condition {
    int item;
    int choice;
};

// The values from `from` to `to` score `points`; each end is in the band or not. With conditions,
// only while every one holds (NEWS2's SpO2 scales, SOFA's P/F without respiratory support).
struct Band {
    double from;
    double to;
    double points;
    bool fromIncluded = true;
    bool toIncluded = false;
    std::vector<Condition> when{};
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
    // False for an item that only chooses other items' bands or feeds an equation (an SpO2 scale, a
    // sex in MELD): no points are shown or listed for it.
    bool scores = true;
    // The second of two measures of one organ: the sums count the higher points of this item and
    // item `worseOf` (creatinine or urine output). With `eitherAnswers`, one answered is enough.
    int worseOf = -1;
    bool eitherAnswers = false;
    // Which of the patient's values a number is (by default that of its plausible range), and the
    // number in `unit` per unit of the kind's base unit (bilirubin in mg/dl of a kind held in
    // umol/l: 1 / 17.104). A check box ticked by a carried value below `tickedBelow` (a GCS under
    // 15) takes that kind too.
    PatientKind patientKind = PatientKind::ByRange;
    double baseFactor = 1.0;
    double tickedBelow = 0.0;
};

// A sum from `from` to `to` (both included) and what it means; with `whenItem`, only while that
// item's answer is `whenChoice` (thresholds that differ by sex).
// With `whenSingleItem`, only while some item the sum counts scores at least that much on its own
// (NEWS2: 3 in one parameter); such a category is listed before the one it overrides.
struct SumCategory {
    double from;
    double to;
    Category category;
    int whenItem = -1;
    int whenChoice = 0;
    double whenSingleItem = 0;
};

// A result that is an equation of the items rather than their sum (MELD): each item's value in the
// unit of its bands (a pick, its entry; a check box, 0 or 1), or nothing while unanswered. Called
// only once every item the result counts is answered; writes its steps to the working.
using Formula = std::optional<double> (*)(const std::vector<std::optional<double>>& values, Working* working);

// One result of a score: the points of every item but those left out (by item number).
struct Sum {
    QString label; // "CHA2DS2-VASc"
    std::vector<int> leftOut{};
    std::vector<SumCategory> categories{};
    Formula formula = nullptr;                   // null: the sum of the points
    PatientKind patientKind = PatientKind::None; // the patient's value it is (a GCS), for other forms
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
    // The caller's reading of `number` when it has one (a table row reads each cell once); null:
    // read here.
    const NumberReading* reading = nullptr;
};

// The points one answer scores, or nothing while the item is unanswered (a pick list with no pick or
// on an entry without points, a box that is empty, not a number, or outside every band). A check box
// is always answered.
// `answers` are all the form's answers, for bands that depend on other items.
std::optional<double> PointsOf(const Item& item, const Answer& answer,
                               const std::vector<Answer>& answers = {});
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

// The category of a sum given the answers, or nothing when no category covers it. A category of the
// highest single item needs the definition.
std::optional<Category> CategoryOf(const Sum& sum, double value, const std::vector<Answer>& answers = {},
                                   const Definition* definition = nullptr);
// Whether item k answers for its sums: its own points, or for a pair of measures the higher of the two.
std::optional<double> CountedPoints(const Definition& definition, const std::vector<Answer>& answers, int k);

// Whether item k is one of a pair of measures either of which answers (creatinine or urine output):
// neither is required on its own.
bool EitherOfTwo(const Definition& definition, int k);

// What the form's hint line says of a score that has no sum yet: a number no band covers ("Age 131
// years is not possible: no points.", on that item), and on the line under the sums a pair of
// measures neither answered ("Type Creatinine or Urine output."), the lists not picked ("Pick: Sex,
// Eye.") and the entries that give no sum ("No sum with Eye: Not testable."). `hinted(k)`: the frame
// has named item k already. The texts go through the window's translators (English without one).
struct SumHint {
    int item; // the item the hint is about, -1 for the line under the sums
    QString text;
};
std::vector<SumHint> SumHints(const Definition& definition, const std::vector<Answer>& answers,
                              const std::function<bool(int)>& hinted);

// Sums with no working and SumHints of the same answers, each answer read once: a table row.
struct Scored {
    std::vector<std::optional<double>> sums;
    std::vector<SumHint> hints;
};
Scored SumsAndHints(const Definition& definition, const std::vector<Answer>& answers,
                    const std::function<bool(int)>& hinted);

} // namespace score
