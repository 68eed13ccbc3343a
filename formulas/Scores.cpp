#include "formulas/Scores.h"

namespace score {

namespace {

using Kind = Item::Kind;

Item check(const char16_t* label, double points = 1)
{
    return {.kind = Kind::Check, .label = QString::fromUtf16(label), .points = points};
}

Item pick(const char16_t* label, std::initializer_list<std::pair<const char16_t*, double>> choices)
{
    Item item{.kind = Kind::Pick, .label = QString::fromUtf16(label)};
    for (const auto& [text, points] : choices)
        item.choices.push_back({QString::fromUtf16(text), points});
    return item;
}

// Age in years, 0 to 130: an age past any patient's scores nothing.
Item age(std::vector<Band> bands)
{
    return {.kind = Kind::Number,
            .label = QStringLiteral("Age"),
            .unit = QStringLiteral("years"),
            .bands = std::move(bands),
            .plausible = &plausible::kAge};
}

SumCategory band(double from, double to, const char16_t* text, Severity severity)
{
    return {from, to, {QString::fromUtf16(text), severity}};
}

// Lip 2010. The sum with the sex point is read by ESC 2020's thresholds, which differ by sex, so
// its bands name both; the sum without it (CHA2DS2-VA) by ESC 2024's.
Definition chadsVasc()
{
    return {
        QStringLiteral("CHA2DS2-VASc"),
        {
            check(u"Heart failure or LV dysfunction"),
            check(u"Hypertension"),
            age({{0, 65, 0}, {65, 75, 1}, {75, 130, 2, true, true}}),
            check(u"Diabetes mellitus"),
            check(u"Stroke, TIA or thromboembolism", 2),
            check(u"Vascular disease (MI, PAD, plaque)"),
            pick(u"Sex", {{u"Male", 0}, {u"Female", 1}}),
        },
        {
            {QStringLiteral("CHA2DS2-VASc"),
             {},
             {
                 band(0, 0, u"Low risk: no anticoagulation (ESC 2020)", Severity::Normal),
                 band(1, 1, u"Man: consider anticoagulation; woman: low risk (ESC 2020)",
                      Severity::Borderline),
                 band(2, 2, u"Man: anticoagulation recommended; woman: consider it (ESC 2020)",
                      Severity::Abnormal),
                 band(3, 9, u"Anticoagulation recommended (ESC 2020)", Severity::Abnormal),
             }},
            {QStringLiteral("CHA2DS2-VA"),
             {6},
             {
                 band(0, 0, u"Low risk: no anticoagulation for this score (ESC 2024)", Severity::Normal),
                 band(1, 1, u"Anticoagulation to be considered (ESC 2024)", Severity::Borderline),
                 band(2, 8, u"Anticoagulation recommended (ESC 2024)", Severity::Abnormal),
             }},
        },
        QStringLiteral("Lip GYH et al. Chest 2010;137:263\u2013272; ESC AF guidelines 2020 and 2024"),
    };
}

// Each score's table under its catalogue name.
const std::vector<std::pair<QString, Definition>>& scores()
{
    static const std::vector<std::pair<QString, Definition>> all{
        {QStringLiteral("CHA2DS2-VASc"), chadsVasc()},
    };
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
