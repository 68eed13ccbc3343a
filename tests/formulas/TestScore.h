// A made-up point score for the tests of the score kind: check boxes, pick lists (one with an entry
// that gives no sum), a number with bands, half points, two sums, more rows than fit on the screen,
// and categories. It is no clinical score.
#pragma once

#include "formulas/Score.h"

namespace testscore {

// Item numbers of the rows the tests use.
enum Row {
    // Each value is the row's position in the item list of definition(), so inserting or moving a
    // row there means renumbering here.
    Hypertension = 0,
    // Neighbouring bands share their limits: 65 ends the 0-point band and starts the 1-point band,
    // and 75 does the same for 2 points.
    Age = 1,
    // definition() uses this number too, for the category for women and for the sum that leaves
    // the row out.
    Sex = 2,
    Diabetes = 3,
    Stroke = 4,
    HalfPoint = 5,
    // "Not testable" carries no points at all, which differs from the 0 of "Alert": picking it
    // gives no sum.
    Alertness = 6,
    // The mg/dl factor leads to mmol/l: 60.06 mg/dl is 10 mmol/l, which lands in the 1-point band.
    Urea = 7,
    // Rows 8 to 12 have no name here. This one takes a point away, so alone it brings the sum to
    // -1, below the lowest category.
    LastItem = 13
};

inline const score::Definition& definition()
{
    using score::Item;
    // Built on the first call and then shared by all callers. The categories overlap at a sum of
    // 1: the row for women stands before the general 0.5 to 1.5 row, so keep that order.
    static const score::Definition made{
        QStringLiteral("Test Score"),
        {
            {.kind = Item::Kind::Check, .label = QStringLiteral("Hypertension")},
            {.kind = Item::Kind::Number,
             .label = QStringLiteral("Age"),
             .unit = QStringLiteral("years"),
             .bands = {{0, 65, 0}, {65, 75, 1}, {75, 130, 2, true, true}}},
            {.kind = Item::Kind::Pick,
             .label = QStringLiteral("Sex"),
             .choices = {{QStringLiteral("Male"), 0}, {QStringLiteral("Female"), 1}}},
            {.kind = Item::Kind::Check, .label = QStringLiteral("Diabetes")},
            {.kind = Item::Kind::Check, .label = QStringLiteral("Stroke or TIA"), .points = 2},
            {.kind = Item::Kind::Check, .label = QStringLiteral("Half point item"), .points = 1.5},
            {.kind = Item::Kind::Pick,
             .label = QStringLiteral("Alertness"),
             .choices = {{QStringLiteral("Alert"), 0},
                         {QStringLiteral("Drowsy"), 1},
                         {QStringLiteral("Not testable"), std::nullopt}}},
            {.kind = Item::Kind::Number,
             .label = QStringLiteral("Urea"),
             .unit = QStringLiteral("mmol/l"),
             .bands = {{0, 7, 0, true, true}, {7, 100, 1, false}},
             .otherUnits = {{QStringLiteral("mg/dl"), 1 / 6.006}}},
            {.kind = Item::Kind::Check, .label = QStringLiteral("Vascular disease")},
            {.kind = Item::Kind::Check, .label = QStringLiteral("First extra item")},
            {.kind = Item::Kind::Check, .label = QStringLiteral("Second extra item")},
            {.kind = Item::Kind::Check, .label = QStringLiteral("Third extra item")},
            {.kind = Item::Kind::Check, .label = QStringLiteral("Fourth extra item")},
            {.kind = Item::Kind::Check, .label = QStringLiteral("Last item"), .points = -1},
        },
        {
            {QStringLiteral("Score"),
             {},
             {
                 {0, 0, {QStringLiteral("Low (test table)"), Severity::Normal}},
                 {1, 1, {QStringLiteral("Low for women (test table)"), Severity::Normal}, Sex, 1},
                 {0.5, 1.5, {QStringLiteral("Moderate (test table)"), Severity::Borderline}},
                 {2, 99, {QStringLiteral("High (test table)"), Severity::Abnormal}},
             }},
            {QStringLiteral("Score without sex"), {Sex}},
        },
        QStringLiteral("Test table, not a clinical score"),
    };
    return made;
}

} // namespace testscore
