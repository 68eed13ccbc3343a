#include "forms/FormWords.h"

#include <QComboBox>
#include <QRegularExpression>
#include <algorithm>

namespace {

using platform::ControlKind;
using platform::ControlTemplate;

// A combo box's template height is that of its dropped list; on screen it is one row.
constexpr int kComboUnits = 12;
// How far apart a label and its control may be when the label stands above it.
constexpr int kAboveGap = 14;
// Rows of a template overlap a little where labels wrap; less than this is another row.
constexpr int kMinOverlap = 3;

QRect screenRect(const ControlTemplate& c)
{
    const int height = c.kind == ControlKind::ComboBox ? std::min(c.cy, kComboUnits) : c.cy;
    return QRect(c.x, c.y, c.cx, height);
}

int overlap(int a0, int a1, int b0, int b1)
{
    return std::min(a1, b1) - std::max(a0, b0);
}

int rowOverlap(const QRect& a, const QRect& b)
{
    return overlap(a.y(), a.y() + a.height(), b.y(), b.y() + b.height());
}

// A painted text that names or qualifies a control: not a separator line and not empty.
bool isWords(const ControlTemplate& c)
{
    const QString text = c.text.trimmed();
    return c.isLabel() && !text.isEmpty() && text != QLatin1String("-");
}

// "+Estimated Clearence:" -> "Estimated Clearence"; "Black?" -> "Black".
class Layout {
public:
    explicit Layout(const CalculatorForm& form)
    {
        for (const platform::Dialog::Control& control : form.controls())
            m_controls.push_back(control.tpl);
    }

    // The words on the control's row to its left, the nearest row first.
    const ControlTemplate* labelLeft(const ControlTemplate& c) const
    {
        const QRect r = screenRect(c);
        const ControlTemplate* best = nullptr;
        int bestOverlap = 0;
        for (const ControlTemplate* l : m_controls) {
            if (!isWords(*l) || l->x + l->cx > r.x() + 2)
                continue;
            const int o = rowOverlap(screenRect(*l), r);
            if (o < kMinOverlap)
                continue;
            if (!best || o > bestOverlap || (o == bestOverlap && l->x + l->cx > best->x + best->cx)) {
                best = l;
                bestOverlap = o;
            }
        }
        return best;
    }

    // The words just above the control, over the same columns.
    const ControlTemplate* labelAbove(const ControlTemplate& c) const
    {
        const QRect r = screenRect(c);
        const ControlTemplate* best = nullptr;
        for (const ControlTemplate* l : m_controls) {
            const int bottom = l->y + l->cy;
            if (!isWords(*l) || bottom > r.y() + 2 || r.y() - bottom > kAboveGap ||
                overlap(l->x, l->x + l->cx, r.x(), r.x() + r.width()) <= 0)
                continue;
            if (!best || bottom > best->y + best->cy)
                best = l;
        }
        return best;
    }

    // The nearest control or words to the right on the same row.
    const ControlTemplate* nextRight(const ControlTemplate& c) const
    {
        const QRect r = screenRect(c);
        const ControlTemplate* best = nullptr;
        for (const ControlTemplate* n : m_controls) {
            if (n == &c || n->x < r.x() + r.width() - 2 || rowOverlap(screenRect(*n), r) < kMinOverlap)
                continue;
            if (n->kind == ControlKind::Static && n->isLabel() && !isWords(*n))
                continue;
            if (n->kind == ControlKind::Custom || n->kind == ControlKind::Picture)
                continue;
            if (!best || n->x < best->x)
                best = n;
        }
        return best;
    }

    // The nearest control to the left on the same row, with nothing but space between.
    const ControlTemplate* controlLeft(const ControlTemplate& c) const
    {
        const QRect r = screenRect(c);
        const ControlTemplate* best = nullptr;
        for (const ControlTemplate* n : m_controls) {
            if (n == &c || n->isLabel() || n->x + n->cx > r.x() + 2 ||
                rowOverlap(screenRect(*n), r) < kMinOverlap)
                continue;
            if (!best || n->x > best->x)
                best = n;
        }
        return best;
    }

    // Whether `words` is the label of the control to its right ("Sex:" before the sex list), so
    // not the unit of the control to its left.
    bool namesAControl(const ControlTemplate& words) const
    {
        if (!words.text.trimmed().endsWith(QLatin1Char(':')))
            return false; // a unit has no colon
        const ControlTemplate* next = nextRight(words);
        return next && !next->isLabel() && labelLeft(*next) == &words;
    }

    // The top of the lowest rule line ("-" painted across the form), or -1.
    int lowestRule() const
    {
        int y = -1;
        for (const ControlTemplate* c : m_controls)
            if (c->isLabel() && c->text.trimmed() == QLatin1String("-"))
                y = std::max(y, c->y);
        return y;
    }

    std::vector<const ControlTemplate*> ofKind(ControlKind kind) const
    {
        std::vector<const ControlTemplate*> out;
        for (const ControlTemplate* c : m_controls)
            if (c->kind == kind && c->id != platform::kNoId && !c->isLabel())
                out.push_back(c);
        // Screen order: by row, then from the left.
        std::stable_sort(out.begin(), out.end(), [](const ControlTemplate* a, const ControlTemplate* b) {
            return a->y != b->y ? a->y < b->y : a->x < b->x;
        });
        return out;
    }

private:
    std::vector<const ControlTemplate*> m_controls;
};

QString labelOf(const Layout& layout, const ControlTemplate& c)
{
    if (const ControlTemplate* l = layout.labelLeft(c))
        return CleanLabel(l->text);
    if (const ControlTemplate* l = layout.labelAbove(c))
        return CleanLabel(l->text);
    return QString();
}

} // namespace

QStringList ListEntries(const CalculatorForm& form, int list)
{
    QStringList entries;
    if (const auto* combo = qobject_cast<const QComboBox*>(form.item(list)))
        for (int i = 0; i < combo->count(); ++i)
            entries << combo->itemText(i);
    return entries;
}

FormWords ReadFormWords(const CalculatorForm& form)
{
    const Layout layout(form);
    FormWords words;
    std::vector<int> unitLists; // lists that give the unit of an input or a result

    // The unit of a value: a list right beside it, or the words there.
    const auto unitOf = [&](const ControlTemplate& c, int* list, QString* unit) {
        const ControlTemplate* next = layout.nextRight(c);
        if (!next)
            return;
        if (next->kind == ControlKind::ComboBox) {
            *list = next->id;
            unitLists.push_back(next->id);
        } else if (isWords(*next) && !layout.namesAControl(*next)) {
            *unit = CleanLabel(next->text);
        }
    };

    // A few forms show their result in an edit box. Those the form declares as inputs are inputs;
    // without a declaration, a box under the form's lowest rule (the line between the values and
    // the results) is a result.
    const std::vector<CalculatorForm::InputSpec>& declared = form.inputs();
    const int rule = layout.lowestRule();
    const auto isResultBox = [&](const ControlTemplate& edit) {
        if (!declared.empty())
            return std::none_of(declared.begin(), declared.end(),
                                [&](const CalculatorForm::InputSpec& spec) { return spec.edit == edit.id; });
        return rule >= 0 && edit.y >= rule;
    };
    std::vector<const ControlTemplate*> resultFields = layout.ofKind(ControlKind::Static);
    for (const ControlTemplate* edit : layout.ofKind(ControlKind::Edit)) {
        if (isResultBox(*edit)) {
            resultFields.push_back(edit);
            continue;
        }
        FormWords::Input input{edit->id, labelOf(layout, *edit), 0, QString()};
        unitOf(*edit, &input.unitList, &input.unit);
        const ControlTemplate* left = layout.controlLeft(*edit);
        if (!layout.labelLeft(*edit) && left && left->kind == ControlKind::ComboBox) {
            // A list in front of the box says what the box holds ("BUN" or "Urea").
            input.label = ListEntries(form, left->id).join(QStringLiteral(" or "));
        }
        // What the form declares wins over what its layout suggests.
        for (const CalculatorForm::InputSpec& spec : declared) {
            if (spec.edit != edit->id)
                continue;
            if (!spec.label.isEmpty())
                input.label = spec.label;
            if (spec.unitList && spec.unitList != input.unitList) {
                input.unitList = spec.unitList;
                input.unit.clear();
                unitLists.push_back(spec.unitList);
            }
            // A box with no unit beside it still has one: the unit its plausible range is in.
            if (!input.unitList && input.unit.isEmpty() && spec.plausible)
                input.unit = QString::fromUtf16(spec.plausible->fixedUnit);
        }
        words.inputs.push_back(input);
    }
    std::stable_sort(resultFields.begin(), resultFields.end(),
                     [](const ControlTemplate* a, const ControlTemplate* b) { return a->y < b->y; });
    for (const ControlTemplate* field : resultFields) {
        FormWords::Result result{field->id, labelOf(layout, *field), 0, QString()};
        unitOf(*field, &result.unitList, &result.unit);
        // What the form declares of a result wins, as for the inputs.
        for (const CalculatorForm::ResultSpec& spec : form.results()) {
            if (spec.field != field->id)
                continue;
            if (!spec.label.isEmpty())
                result.label = spec.label;
            if (spec.unitList || !spec.unit.isEmpty()) {
                result.unitList = spec.unitList;
                result.unit = spec.unit;
                if (spec.unitList)
                    unitLists.push_back(spec.unitList);
            }
        }
        words.results.push_back(result);
    }
    for (const ControlTemplate* combo : layout.ofKind(ControlKind::ComboBox)) {
        if (std::find(unitLists.begin(), unitLists.end(), combo->id) != unitLists.end())
            continue;
        QString label;
        const ControlTemplate* right = layout.nextRight(*combo);
        if (const ControlTemplate* l = layout.labelLeft(*combo))
            label = CleanLabel(l->text);
        else if (right && right->kind == ControlKind::Edit) // it says what that box holds
            label = ListEntries(form, combo->id).join(QStringLiteral(" or ")) + QStringLiteral(" choice");
        else
            label = labelOf(layout, *combo);
        words.lists.push_back({combo->id, label});
    }
    for (const ControlTemplate* check : layout.ofKind(ControlKind::CheckBox)) {
        QString label = CleanLabel(check->text);
        const ControlTemplate* right = layout.nextRight(*check);
        if (label.isEmpty() && right && isWords(*right))
            label = CleanLabel(right->text);
        if (label.isEmpty())
            label = labelOf(layout, *check);
        // A box in front of an input's label switches that input on.
        if (std::any_of(words.inputs.begin(), words.inputs.end(),
                        [&](const FormWords::Input& in) { return NameOf(in.label) == NameOf(label); }))
            label = QStringLiteral("Use ") + label;
        words.checks.push_back({check->id, label});
    }
    for (const ControlTemplate* picker : layout.ofKind(ControlKind::DateTimePicker))
        words.dates.push_back({picker->id, labelOf(layout, *picker)});
    return words;
}
