// Point scores as data. A score is a table of items (check boxes and pick lists with the points of
// each choice, numeric inputs mapped to points by bands), their sum, and the categories of the sum
// with their source. The frame lays a score form out from the table (forms/ScoreForm.h); this part
// only adds up, so it is tested without a window.
#pragma once

#include "formulas/Category.h"
#include "formulas/Working.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace score {

// One entry of a pick list and what it scores.
struct Choice {
    QString label;
    int points = 0;
};

// Values from `from` up to but not including `below` score `points`.
struct Band {
    double from;
    double below;
    int points;
};

struct Item {
    enum class Kind { Check, Pick, Number };
    Kind kind = Kind::Check;
    QString label;                 // as the form shows it and the working names it: "Hypertension"
    int points = 1;                // Check: the points of a ticked box (an empty one scores 0)
    std::vector<Choice> choices{}; // Pick: the entries in list order; none is picked at first
    QString unit{};                // Number: the fixed unit beside the box
    std::vector<Band> bands{};     // Number: a value outside every band is no answer
};

// A sum from `from` to `to` (both included) and what it means.
struct SumCategory {
    int from;
    int to;
    Category category;
};

struct Definition {
    QString name;     // the form's caption: "Test Score"
    QString sumLabel; // the result's label: "Score"
    std::vector<Item> items;
    std::vector<SumCategory> categories{};
    QString source{}; // where the categories come from, for the working and the page
};

// What the user gave one item: Check, 0 or 1; Pick, the entry's index or -1 for none; Number, the
// text of the box.
struct Answer {
    int choice = -1;
    QString number{};
};

// The points one answer scores, or nothing while the item is unanswered (a pick list with no pick, a
// box that is empty, not a number, or outside every band). A check box is always answered.
std::optional<int> PointsOf(const Item& item, const Answer& answer);

// The sum once every item is answered, nothing before. The working has one line per item that scores
// ("Hypertension +1", "Age 72 years +1") and the sum, or names the first unanswered item.
std::optional<int> Sum(const Definition& definition, const std::vector<Answer>& answers, Working* working);

// Points as the form and the working write them: "+1", "+0", "-1".
QString PointsText(int points);

// The category of a sum, or nothing when no category covers it.
std::optional<Category> CategoryOf(const Definition& definition, int sum);

} // namespace score
