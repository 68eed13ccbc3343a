#include "forms/ScoreForm.h"

#include "platform/core/DisplayText.h"

#include "quantities/NumberText.h"
#include "resources/DialogGroups.h"

#include <QCheckBox>
#include <QComboBox>
#include <algorithm>

using platform::ControlTemplate;
using score::Item;

namespace {

// The handheld's grid: 156 dialog units wide, labels right-aligned in a first column, the boxes
// after it; rows 14 units apart. Everything stays left of 148 so a scroll bar covers nothing.
constexpr int kRow = 14;
// A sum's box, then its category line: up to three lines of the category font under the box.
constexpr int kSumRow = 39;
constexpr int kLabelWidth = 70;
constexpr int kBoxX = 75;
constexpr int kRight = 148;
constexpr int kTitleHeight = 14;
// A list's template height is that of its dropped list, which Qt sizes itself; one row keeps the
// list in its row for the Tab order.
constexpr int kListHeight = 12;

QString withColon(const QString& label)
{
    return label.endsWith(QLatin1Char(':')) ? label : label + QLatin1Char(':');
}

// A painted label that begins with "+" is drawn large and one that begins with "-" is a rule; the
// points beside a check box are plain text.
QString pointsLabel(double points)
{
    return QLatin1Char(' ') + score::PointsText(points);
}

} // namespace

const platform::RuntimeClass ScoreForm::classScoreForm{"ScoreForm", 0xFFFF, &platform::Dialog::classDialog,
                                                       nullptr};

bool ScoreForm::eitherOfTwo(int k) const
{
    return score::EitherOfTwo(m_definition, k);
}

bool ScoreForm::OnInitDialog()
{
    const bool focusSet = CalculatorForm::OnInitDialog();
    // A score whose items are all answered at opening (check boxes only, or values carried in)
    // shows its sums at once.
    const std::vector<score::Answer> given = answers();
    bool answered = true;
    for (std::size_t k = 0; k < m_definition.items.size() && answered; ++k)
        answered = score::CountedPoints(m_definition, given, int(k)).has_value();
    if (answered)
        sendCommand(cmd::Calculate);
    return focusSet;
}

int ScoreForm::itemControl(int item)
{
    return dialogs::kFirstControl + item;
}

int ScoreForm::unitControl(int item)
{
    return itemControl(item) + 500;
}

int ScoreForm::sumField(int sum) const
{
    return itemControl(int(m_definition.items.size()) + sum);
}

platform::DialogTemplate ScoreForm::LayOut(const score::Definition& definition, int templateId)
{
    using namespace dialogs;
    platform::DialogTemplate tpl;
    tpl.id = templateId;
    tpl.caption = definition.name;
    tpl.cx = 156;
    tpl.fontFace = kShellFont;
    std::vector<ControlTemplate>& c = tpl.controls;
    c.push_back(platform::Label(platform::kNoId, definition.name, 4, 1, kRight - 4, 8, Center));
    int y = kTitleHeight;
    for (std::size_t k = 0; k < definition.items.size(); ++k, y += kRow) {
        const Item& item = definition.items[k];
        const int id = itemControl(int(k));
        switch (item.kind) {
        case Item::Kind::Check:
            c.push_back(platform::CheckBox(id, item.label, 4, y, item.scores ? kRight - 28 : kRight - 4, 12));
            if (item.scores)
                c.push_back(platform::Label(platform::kNoId, pointsLabel(item.points), kRight - 22, y + 2, 22,
                                            8, Right));
            break;
        case Item::Kind::Pick:
            c.push_back(
                platform::Label(platform::kNoId, withColon(item.label), 2, y + 2, kLabelWidth, 8, Right));
            c.push_back(platform::ComboBox(id, kBoxX, y, kRight - kBoxX, kListHeight,
                                           platform::ControlStyle::DropDownList));
            break;
        case Item::Kind::Number:
            c.push_back(
                platform::Label(platform::kNoId, withColon(item.label), 2, y + 2, kLabelWidth, 8, Right));
            // A unit list takes room from the box: its entries ("BUN mg/dl") are longer than a unit.
            c.push_back(platform::EditBox(id, kBoxX, y, item.otherUnits.empty() ? 34 : 26, 12));
            if (!item.otherUnits.empty())
                c.push_back(platform::ComboBox(unitControl(int(k)), kBoxX + 29, y, kRight - kBoxX - 29,
                                               kListHeight, platform::ControlStyle::DropDownList));
            else if (!item.unit.isEmpty())
                c.push_back(
                    platform::Label(platform::kNoId, item.unit, kBoxX + 38, y + 2, kRight - kBoxX - 38, 8));
            break;
        }
    }
    c.push_back(platform::Label(platform::kNoId, QStringLiteral("-"), 4, y, kRight - 4, 8));
    y += 6;
    // Each sum with room below it for the two lines of category the frame draws there.
    for (std::size_t k = 0; k < definition.sums.size(); ++k, y += kSumRow) {
        c.push_back(platform::Label(platform::kNoId, QLatin1Char('+') + withColon(definition.sums[k].label),
                                    2, y + 1, kLabelWidth, 12, Right));
        c.push_back(platform::TextField(itemControl(int(definition.items.size() + k)), QString(), kBoxX, y,
                                        34, 13, ResultField));
    }
    tpl.cy = std::max(177, y);
    return tpl;
}

ScoreForm::ScoreForm(const score::Definition& definition, int templateId, QWidget* parent)
    : CalculatorForm(LayOut(definition, templateId), parent)
    , m_definition(definition)
{
    Declaration d;
    for (std::size_t k = 0; k < definition.items.size(); ++k) {
        if (definition.items[k].kind != Item::Kind::Number)
            continue;
        // The box is required by the sums that count it, but for one of two measures either of
        // which answers (the form names the pair when both are empty).
        std::vector<int> feeds;
        for (std::size_t s = 0; s < definition.sums.size() && !eitherOfTwo(int(k)); ++s) {
            const std::vector<int>& out = definition.sums[s].leftOut;
            if (std::find(out.begin(), out.end(), int(k)) == out.end())
                feeds.push_back(sumField(int(s)));
        }
        d.inputs.push_back(
            {.edit = itemControl(int(k)),
             .unitList = definition.items[k].otherUnits.empty() ? 0 : unitControl(int(k)),
             .label = definition.items[k].label,
             .feeds = feeds,
             // A range is in the record's unit, and a score's unit list has no record.
             .plausible = definition.items[k].otherUnits.empty() ? definition.items[k].plausible : nullptr,
             .patientKind = definition.items[k].patientKind,
             .baseFactor = definition.items[k].baseFactor,
             .unit = definition.items[k].otherUnits.empty() ? definition.items[k].unit : QString()});
    }
    // Every check box and pick list is a choice the sums depend on.
    for (std::size_t k = 0; k < definition.items.size(); ++k)
        if (definition.items[k].kind != Item::Kind::Number)
            d.choices.push_back({.control = itemControl(int(k)),
                                 .label = definition.items[k].label,
                                 .patientKind = definition.items[k].tickedBelow > 0
                                                    ? definition.items[k].patientKind
                                                    : PatientKind::None,
                                 .tickedBelow = definition.items[k].tickedBelow});
    for (std::size_t s = 0; s < definition.sums.size(); ++s) {
        const score::Sum& sum = definition.sums[s];
        d.results.push_back({.field = sumField(int(s)),
                             .label = sum.label,
                             .category =
                                 [this, &sum](double shown) {
                                     return score::CategoryOf(sum, shown, answers(), &m_definition);
                                 },
                             .patientKind = sum.patientKind});
    }
    declare(std::move(d));
    setHistoryUpdatesRow(true);
    setScrolledHeight(platform::dialogUnitsToPixelsY(dialogTemplate().cy));
}

const platform::RuntimeClass* ScoreForm::GetRuntimeClass() const
{
    return &classScoreForm;
}

void ScoreForm::OnInitForm()
{
    // Every change counts at once: the sum is never behind what the form shows. A change the frame
    // makes inside Calculate (a unit typed after a number taken into its list) is counted by that
    // Calculate; calculating again inside it would drop the hints it has gathered so far.
    const auto recalculate = [this] {
        if (!m_resetting && !calculating())
            sendCommand(cmd::Calculate);
    };
    for (std::size_t k = 0; k < m_definition.items.size(); ++k) {
        const Item& item = m_definition.items[k];
        const int id = itemControl(int(k));
        switch (item.kind) {
        case Item::Kind::Check:
            addNotificationHandler(platform::Notify::Clicked, id, recalculate);
            break;
        case Item::Kind::Pick: {
            QStringList entries;
            for (const score::Choice& choice : item.choices)
                entries << (choice.points && item.scores
                                ? QStringLiteral("%1 (%2)").arg(choice.label,
                                                                score::PointsText(*choice.points))
                                : choice.label);
            addListEntries(id, entries);
            selectListEntry(id, -1); // nothing is picked for the user
            addNotificationHandler(platform::Notify::SelChange, id, recalculate);
            break;
        }
        case Item::Kind::Number:
            addNotificationHandler(platform::Notify::EditChange, id, recalculate);
            if (!item.otherUnits.empty()) {
                QStringList units{item.unit};
                for (const score::NumberUnit& unit : item.otherUnits)
                    units << unit.name;
                addListEntries(unitControl(int(k)), units);
                selectListEntry(unitControl(int(k)), 0);
                addNotificationHandler(platform::Notify::SelChange, unitControl(int(k)), recalculate);
            }
            break;
        }
    }
}

std::vector<score::Answer> ScoreForm::answers() const
{
    std::vector<score::Answer> given;
    for (std::size_t k = 0; k < m_definition.items.size(); ++k) {
        const int id = itemControl(int(k));
        switch (m_definition.items[k].kind) {
        case Item::Kind::Check: {
            const auto* box = item<QCheckBox>(id);
            given.push_back({box && box->isChecked() ? 1 : 0});
            break;
        }
        case Item::Kind::Pick:
            given.push_back({listSelection(id)});
            break;
        case Item::Kind::Number:
            given.push_back({-1, fieldText(id),
                             m_definition.items[k].otherUnits.empty()
                                 ? 0
                                 : std::max(0, listSelection(unitControl(int(k))))});
            break;
        }
    }
    return given;
}

void ScoreForm::OnCalculate()
{
    const std::vector<score::Answer> given = answers();
    const std::vector<std::optional<double>> sums = score::Sums(m_definition, given, working());
    for (std::size_t s = 0; s < sums.size(); ++s)
        showResult(sumField(int(s)),
                   sums[s] ? std::optional<QString>(score::SumText(*sums[s])) : std::nullopt);
    // The frame names the empty boxes; the lists not picked and a number no band covers are named
    // here, so the hint always says why a sum is missing.
    const auto hinted = [this](int k) {
        const int id = itemControl(k);
        return std::any_of(hints().begin(), hints().end(),
                           [id](const Hint& hint) { return hint.item == id; });
    };
    for (const score::SumHint& hint : score::SumHints(m_definition, given, hinted)) {
        if (hint.item >= 0)
            addHint(itemControl(hint.item), HintKind::Impossible, hint.text);
        else
            addHint(itemControl(int(m_definition.items.size())), HintKind::Missing, hint.text);
    }
}

void ScoreForm::OnReset()
{
    m_resetting = true;
    for (std::size_t k = 0; k < m_definition.items.size(); ++k) {
        const int id = itemControl(int(k));
        switch (m_definition.items[k].kind) {
        case Item::Kind::Check:
            if (auto* box = item<QCheckBox>(id))
                box->setChecked(false);
            break;
        case Item::Kind::Pick:
            selectListEntry(id, -1);
            break;
        case Item::Kind::Number:
            setFieldText(id, QString());
            break;
        }
    }
    for (std::size_t s = 0; s < m_definition.sums.size(); ++s)
        setFieldText(sumField(int(s)), QString());
    m_resetting = false;
}

std::vector<CopyRecord::Value> ScoreForm::choiceValues() const
{
    // Every item with what it scores; a number itself is listed with the inputs.
    std::vector<CopyRecord::Value> values;
    const std::vector<score::Answer> given = answers();
    for (std::size_t k = 0; k < m_definition.items.size(); ++k) {
        const Item& item = m_definition.items[k];
        const std::optional<double> points = score::PointsOf(item, given[k], given);
        const QString scored =
            points && item.scores ? QStringLiteral(" (%1)").arg(score::PointsText(*points)) : QString();
        const QString label = display::text(display::kLabel, item.label);
        if (item.kind == Item::Kind::Check)
            values.push_back({label, (given[k].choice > 0 ? tr("Yes") : tr("No")) + scored, {}, {}});
        else if (item.kind == Item::Kind::Pick)
            values.push_back(
                {label,
                 given[k].choice >= 0
                     ? display::text(display::kList, item.choices[std::size_t(given[k].choice)].label) +
                           scored
                     : QString(),
                 {},
                 {}});
        else if (points && item.scores)
            values.push_back({tr("%1 points").arg(label), score::PointsText(*points), {}, {}});
    }
    return values;
}
