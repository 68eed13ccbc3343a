#include "forms/FormAccessibility.h"

#include "forms/CNumberPad.h"
#include "forms/CalculatorForm.h"
#include "forms/FormWords.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QVariant>
#include <algorithm>
#include <array>
#include <mutex>

namespace {

constexpr char kResultProperty[] = "quorvaneResultField";
constexpr char kPickListProperty[] = "quorvanePickList";
constexpr char kHintLineProperty[] = "quorvaneHintLine";
constexpr char kFixedUnitProperty[] = "quorvaneFixedUnit";

// One key of the pad: a button with its name that types as a tap does.
class NumberPadKey : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    NumberPadKey(CNumberPad* pad, int index)
        : m_pad(pad)
        , m_index(index)
    {
    }

    bool isValid() const override { return m_pad != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_pad ? m_pad->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_pad); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!m_pad || (t != QAccessible::Name && t != QAccessible::Description))
            return QString();
        return t == QAccessible::Name ? QString::fromLatin1(NumberPadKeyName(m_pad->KeyChar(m_index)))
                                      : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!m_pad)
            return QRect();
        const QRect key = m_pad->KeyRects()[std::size_t(m_index)].toRect();
        return QRect(m_pad->mapToGlobal(key.topLeft()), key.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!m_pad || !m_pad->isVisible())
            s.invisible = true;
        if (!m_pad || !m_pad->isEnabled())
            s.disabled = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (m_pad && name == pressAction())
            m_pad->PressKey(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<CNumberPad> m_pad;
    int m_index;
};

// The pad: a group of its twelve keys.
class NumberPadAccessible : public QAccessibleWidget {
public:
    explicit NumberPadAccessible(CNumberPad* pad)
        : QAccessibleWidget(pad, QAccessible::Grouping)
    {
    }
    ~NumberPadAccessible() override
    {
        for (QAccessible::Id id : m_keys)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return CNumberPad::kKeyCount; }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= CNumberPad::kKeyCount)
            return nullptr;
        QAccessible::Id& id = m_keys[std::size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new NumberPadKey(pad(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int index = 0; index < CNumberPad::kKeyCount; ++index)
            if (m_keys[std::size_t(index)] &&
                QAccessible::accessibleInterface(m_keys[std::size_t(index)]) == child)
                return index;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const int key = pad()->keyAt(pad()->mapFromGlobal(QPoint(x, y)));
        return key >= 0 ? child(key) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return QCoreApplication::translate("CNumberPad", "Number pad");
        return QAccessibleWidget::text(t);
    }

private:
    CNumberPad* pad() const { return static_cast<CNumberPad*>(widget()); }
    mutable std::array<QAccessible::Id, CNumberPad::kKeyCount> m_keys{};
};

// Read-only text over a string the subclass gives: what Qt's Linux bridge hands a screen reader
// as an object's text, where it does not pass on a value.
class ShownText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ShownText(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }
    virtual QString content() const = 0;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override
    {
        const QString all = content();
        start = std::clamp(start, 0, int(all.size()));
        end = end < 0 ? int(all.size()) : std::clamp(end, start, int(all.size()));
        return all.mid(start, end - start);
    }
    QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
    int characterCount() const override { return int(content().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return QString();
    }
};

// A result field: its declared name, and as text and description what it shows with its unit
// (the description adds the category).
class ResultAccessible : public ShownText {
public:
    explicit ResultAccessible(QWidget* label)
        : ShownText(label, QAccessible::StaticText)
    {
    }
    using ShownText::text;
    QString content() const override
    {
        const auto* form = dynamic_cast<const CalculatorForm*>(widget()->window());
        return form ? form->resultValue(widget(), false) : static_cast<QLabel*>(widget())->text();
    }
    QString text(QAccessible::Text t) const override
    {
        const auto* form = dynamic_cast<const CalculatorForm*>(widget()->window());
        if (t == QAccessible::Value)
            return form ? form->resultValue(widget()) : static_cast<QLabel*>(widget())->text();
        // Orca says a focused label's name and nothing else: the name carries the value.
        if (t == QAccessible::Name) {
            const QString value = text(QAccessible::Value);
            const QString name = widget()->accessibleName();
            return value.isEmpty() ? name : name + QLatin1Char(' ') + value;
        }
        if (t == QAccessible::Description) {
            // The out-of-date mark follows the value it is about.
            const QString value = text(QAccessible::Value);
            const QString mark = widget()->accessibleDescription();
            return mark.isEmpty() || value.isEmpty() ? value : value + QStringLiteral("; ") + mark;
        }
        return ShownText::text(t);
    }
};

// A line of words the form shows (a category line, the hint line): its text as text and
// description, so that it is read whether the reader asks for one or the other.
class LineAccessible : public ShownText {
public:
    LineAccessible(QWidget* label, QAccessible::Role role)
        : ShownText(label, role)
    {
    }
    using ShownText::text;
    // The hint line's tool tip holds every hint, its text those that fit.
    QString content() const override
    {
        const auto* label = static_cast<QLabel*>(widget());
        return label->toolTip().isEmpty() ? label->text() : label->toolTip();
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description) {
            const QString mark = widget()->accessibleDescription();
            return mark.isEmpty() || content().isEmpty() ? content()
                                                         : content() + QStringLiteral("; ") + mark;
        }
        return ShownText::text(t);
    }
};

// A form's pick list: its own name ("Weight unit") and the entry it shows as its value. Qt's own
// interface on Linux gives the entry as the name too, so a reader would hear "kg" and nothing else.
// A reader finds the entry shown as the selected item of the list's popup, which Qt marks only
// while the list is open.
void markChosenEntry(QComboBox* combo, int index)
{
    QItemSelectionModel* selection = combo->view() ? combo->view()->selectionModel() : nullptr;
    if (!selection)
        return;
    if (index < 0)
        selection->clearSelection();
    else
        selection->setCurrentIndex(
            combo->model()->index(index, combo->modelColumn(), combo->rootModelIndex()),
            QItemSelectionModel::ClearAndSelect);
}

// The popup's list, made with the chosen entry marked when it is first asked for.
QAbstractItemView* popupList(QComboBox* combo)
{
    if (!combo->findChild<QAbstractItemView*>())
        markChosenEntry(combo, combo->currentIndex());
    return combo->view();
}

class PickListAccessible : public QAccessibleWidget {
public:
    explicit PickListAccessible(QComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return list()->currentText();
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return list()->currentText();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return popupList(list()) ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        QAbstractItemView* view = popupList(list());
        return index == 0 && view ? QAccessible::queryAccessibleInterface(view) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        QAbstractItemView* view = popupList(list());
        return view && child && child->object() == view ? 0 : -1;
    }
    // The widget's own actions (a reader's "grab focus" is one) and opening the list.
    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() + QStringList{showMenuAction(), pressAction()};
    }
    void doAction(const QString& name) override
    {
        if (name == showMenuAction() || name == pressAction())
            list()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

// A form's client area: its controls in the order they stand on the screen, row by row and left to
// right, which is the Tab order; Qt's own order is that of the template.
class ClientAccessible : public QAccessibleWidget {
public:
    explicit ClientAccessible(QWidget* client)
        : QAccessibleWidget(client, QAccessible::Client)
    {
    }
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<QAccessibleInterface*> children = ordered();
        return index >= 0 && index < int(children.size()) ? children[std::size_t(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<QAccessibleInterface*> children = ordered();
        const auto found = std::find(children.begin(), children.end(), child);
        return found == children.end() ? -1 : int(found - children.begin());
    }

private:
    std::vector<QAccessibleInterface*> ordered() const
    {
        std::vector<QAccessibleInterface*> children;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
            if (QAccessibleInterface* c = QAccessibleWidget::child(i))
                children.push_back(c);
        // Lines from the top, a control within half a line of a line's first one standing on it;
        // then left to right on each line.
        std::stable_sort(children.begin(), children.end(),
                         [](QAccessibleInterface* a, QAccessibleInterface* b) {
                             return a->rect().center().y() < b->rect().center().y();
                         });
        std::vector<std::pair<int, QAccessibleInterface*>> lined;
        int line = -1;
        int lineY = 0;
        for (QAccessibleInterface* c : children) {
            const QRect r = c->rect();
            if (line < 0 || r.center().y() - lineY > std::max(4, r.height() / 2)) {
                ++line;
                lineY = r.center().y();
            }
            lined.emplace_back(line, c);
        }
        std::stable_sort(lined.begin(), lined.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first : a.second->rect().x() < b.second->rect().x();
        });
        for (std::size_t i = 0; i < lined.size(); ++i)
            children[i] = lined[i].second;
        return children;
    }
};

// Where a form says what a Calculate changed: no picture, one pixel, a notification to readers.
class ReaderAnnouncer : public QWidget {
    Q_OBJECT
public:
    explicit ReaderAnnouncer(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("readerAnnouncer"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        setAccessibleName(CalculatorForm::tr("Calculated"));
    }
    QString said;
};

class AnnouncerAccessible : public ShownText {
public:
    explicit AnnouncerAccessible(ReaderAnnouncer* announcer)
        : ShownText(announcer, QAccessible::Notification)
    {
    }
    using ShownText::text;
    QString content() const override { return static_cast<ReaderAnnouncer*>(widget())->said; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Description ? content() : ShownText::text(t);
    }
};

QAccessibleInterface* formInterfaces(const QString& className, QObject* object)
{
    if (className == QLatin1String("QWidget") && object &&
        object->objectName() == QLatin1String("clientArea") &&
        dynamic_cast<CalculatorForm*>(object->parent()))
        return new ClientAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String("ReaderAnnouncer"))
        return new AnnouncerAccessible(static_cast<ReaderAnnouncer*>(object));
    if (className == QLatin1String("CNumberPad"))
        if (auto* pad = qobject_cast<CNumberPad*>(object))
            return new NumberPadAccessible(pad);
    if (className == QLatin1String("QLabel") && object && object->property(kResultProperty).toBool())
        return new ResultAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String("CategoryLine"))
        return new LineAccessible(static_cast<QWidget*>(object), QAccessible::StaticText);
    if (className == QLatin1String("QLabel") && object && object->property(kHintLineProperty).toBool())
        return new LineAccessible(static_cast<QWidget*>(object), QAccessible::Notification);
    if (className == QLatin1String("QComboBox") && object && object->property(kPickListProperty).toBool())
        return new PickListAccessible(static_cast<QComboBox*>(object));
    return nullptr;
}

} // namespace

void InstallFormAccessibility()
{
    // After the application's own factory, so that this one is asked first.
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(&formInterfaces); });
}

namespace {

// A widget that told screen readers about itself while it was built (a label given its text) has
// Qt's interface already; it is dropped, so that the next question gets the form's.
template <class Wanted> void replaceInterface(QWidget* widget)
{
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(widget);
    if (existing && !dynamic_cast<Wanted*>(existing))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

} // namespace

void MarkResultField(QWidget* label)
{
    label->setProperty(kResultProperty, true);
    replaceInterface<ResultAccessible>(label);
}

bool IsResultField(const QWidget* widget)
{
    return widget && widget->property(kResultProperty).toBool();
}

void MarkPickList(QWidget* list)
{
    list->setProperty(kPickListProperty, true);
    replaceInterface<PickListAccessible>(list);
    // Marked in the popup's list once there is one: a reader asking for the list's children makes
    // it (PickListAccessible), and so does opening it. With no reader about, making every list's
    // popup at each opening of a form cost more than building the rest of its controls.
    auto* combo = static_cast<QComboBox*>(list);
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo](int index) {
        if (QAccessible::isActive() || combo->findChild<QAbstractItemView*>())
            markChosenEntry(combo, index);
    });
    if (QAccessible::isActive())
        markChosenEntry(combo, combo->currentIndex());
}

const char* NumberPadKeyName(char keyChar)
{
    static const char* const digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    if (keyChar >= '0' && keyChar <= '9')
        return digits[keyChar - '0'];
    if (keyChar == '.')
        return "decimal point";
    return "backspace";
}

void MarkHintLine(QWidget* line)
{
    line->setProperty(kHintLineProperty, true);
    replaceInterface<LineAccessible>(line);
}

void NameFormControls(CalculatorForm& form)
{
    // Asked for while the form was still being built, the client area has Qt's interface.
    replaceInterface<ClientAccessible>(form.clientArea());
    const FormWords words = ReadFormWords(form);
    // The template's pad stands beside a label, which is not its name.
    if (CNumberPad* pad = form.numberPad())
        pad->setAccessibleName(QCoreApplication::translate("CNumberPad", "Number pad"));
    const auto name = [&form](int id, const QString& text) {
        if (QWidget* widget = id != 0 ? form.item(id) : nullptr; widget && !text.isEmpty())
            widget->setAccessibleName(text);
    };
    for (const FormWords::Input& input : words.inputs) {
        name(input.edit, input.label);
        name(input.unitList, CalculatorForm::tr("%1 unit").arg(input.label));
        if (QWidget* edit = form.item(input.edit); edit && input.unitList == 0)
            edit->setProperty(kFixedUnitProperty, input.unit);
    }
    for (const FormWords::List& list : words.lists)
        name(list.list, list.label);
    for (const FormWords::Check& check : words.checks)
        name(check.check, check.label);
    for (const FormWords::Date& date : words.dates)
        name(date.picker, date.label);
    for (const FormWords::Result& result : words.results) {
        name(result.item, result.label);
        name(result.unitList, CalculatorForm::tr("%1 unit").arg(result.label));
    }
}

QString FixedUnitOf(const QWidget* edit)
{
    return edit ? edit->property(kFixedUnitProperty).toString() : QString();
}

void AnnounceResult(QWidget* field)
{
    // Qt's Linux bridge drops a value change of an object without a value: the description and
    // the text are what readers hear change.
    QAccessibleEvent described(field, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

void AnnounceHints(QWidget* line)
{
    QAccessibleEvent described(line, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    if (static_cast<QLabel*>(line)->text().isEmpty())
        return;
    // Qt 6.4's Linux bridge passes no alert on; a notification that shows is what Orca reads out.
    QAccessibleEvent shown(line, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    QAccessibleEvent alert(line, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void AnnounceToReaders(QWidget& form, const QString& text)
{
    // Orca reads a notification out when it shows: the first time by being shown, then by saying so.
    auto* announcer = form.findChild<ReaderAnnouncer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer) {
        announcer = new ReaderAnnouncer(&form);
        announcer->said = text;
        announcer->show();
        return;
    }
    announcer->said = text;
    QAccessibleEvent described(announcer, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void ForgetAnnouncements(QWidget& form)
{
    delete form.findChild<ReaderAnnouncer*>(QString(), Qt::FindDirectChildrenOnly);
}

bool HasAnnounced(const QWidget& form)
{
    return form.findChild<ReaderAnnouncer*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

#include "FormAccessibility.moc"
