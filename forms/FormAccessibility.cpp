#include "forms/FormAccessibility.h"

#include "forms/CNumberPad.h"
#include "forms/CalculatorForm.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QVariant>
#include <array>
#include <mutex>

namespace {

constexpr char kResultProperty[] = "quorvaneResultField";
constexpr char kPickListProperty[] = "quorvanePickList";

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

// A result field: its label's words as its name, what it shows as its value.
class ResultAccessible : public QAccessibleWidget {
public:
    explicit ResultAccessible(QWidget* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) {
            const auto* form = dynamic_cast<const CalculatorForm*>(widget()->window());
            return form ? form->resultValue(widget()) : static_cast<QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
};

// A form's pick list: its own name ("Weight unit") and the entry it shows as its value. Qt's own
// interface on Linux gives the entry as the name too, so a reader would hear "kg" and nothing else.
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
    int childCount() const override { return list()->view() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && list()->view() ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return list()->view() && child && child->object() == list()->view() ? 0 : -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == showMenuAction() || name == pressAction())
            list()->showPopup();
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* formInterfaces(const QString& className, QObject* object)
{
    if (className == QLatin1String("CNumberPad"))
        if (auto* pad = qobject_cast<CNumberPad*>(object))
            return new NumberPadAccessible(pad);
    if (className == QLatin1String("QLabel") && object && object->property(kResultProperty).toBool())
        return new ResultAccessible(static_cast<QWidget*>(object));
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

void MarkPickList(QWidget* list)
{
    list->setProperty(kPickListProperty, true);
    replaceInterface<PickListAccessible>(list);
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
