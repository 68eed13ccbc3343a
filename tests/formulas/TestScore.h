// A made-up point score for the tests of the score kind: check boxes, a pick list and a number with
// bands, more rows than fit on the screen, and categories of the sum. It is no clinical score.
#pragma once

#include "formulas/Score.h"

namespace testscore {

inline const score::Definition& definition()
{
    using score::Item;
    static const score::Definition made{
        QStringLiteral("Test Score"),
        QStringLiteral("Score"),
        {
            {.kind = Item::Kind::Check, .label = QStringLiteral("Hypertension")},
            {.kind = Item::Kind::Number,
             .label = QStringLiteral("Age"),
             .unit = QStringLiteral("years"),
             .bands = {{0, 65, 0}, {65, 75, 1}, {75, 131, 2}}},
            {.kind = Item::Kind::Pick,
             .label = QStringLiteral("Sex"),
             .choices = {{QStringLiteral("Male"), 0}, {QStringLiteral("Female"), 1}}},
            {.kind = Item::Kind::Check, .label = QStringLiteral("Diabetes")},
            {.kind = Item::Kind::Check, .label = QStringLiteral("Stroke or TIA"), .points = 2},
            {.kind = Item::Kind::Check, .label = QStringLiteral("Heart failure")},
            {.kind = Item::Kind::Check, .label = QStringLiteral("Vascular disease")},
            {.kind = Item::Kind::Check, .label = QStringLiteral("First extra item")},
            {.kind = Item::Kind::Check, .label = QStringLiteral("Second extra item")},
            {.kind = Item::Kind::Check, .label = QStringLiteral("Third extra item")},
            {.kind = Item::Kind::Check, .label = QStringLiteral("Fourth extra item")},
            {.kind = Item::Kind::Check, .label = QStringLiteral("Last item"), .points = -1},
        },
        {
            {0, 0, {QStringLiteral("Low (test table)"), Severity::Normal}},
            {1, 1, {QStringLiteral("Moderate (test table)"), Severity::Borderline}},
            {2, 99, {QStringLiteral("High (test table)"), Severity::Abnormal}},
        },
        QStringLiteral("Test table"),
    };
    return made;
}

// Item numbers of the rows the tests use.
enum Row { Hypertension = 0, Age = 1, Sex = 2, Diabetes = 3, Stroke = 4, LastItem = 11 };

} // namespace testscore
