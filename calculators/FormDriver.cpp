#include "calculators/FormDriver.h"
#include "platform/core/JsonText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

std::optional<int> parseInt(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

std::unique_ptr<CalculatorForm> FormDriver::open(int catalogueId, const SavedChoices& saved,
                                                 bool numberPadEnabled)
{
    std::unique_ptr<CalculatorForm> form = CreateCalculatorForm(catalogueId);
    if (!form)
        return form;
    FormOpening opening;
    opening.savedChoices = saved;
    opening.numberPadEnabled = numberPadEnabled;
    PrepareCalculatorForm(*form, opening);
    form->create();
    return form;
}

FormDriver::FormDriver(CalculatorForm& form, Typing typing)
    : m_form(form)
    , m_typing(typing)
{
}

QString FormDriver::apply(const QString& step)
{
    if (step == QLatin1String("calculate")) {
        m_form.sendCommand(cmd::Calculate);
        m_calculated = true;
        return QString();
    }
    if (step == QLatin1String("reset")) {
        m_form.sendCommand(cmd::Reset);
        return QString();
    }
    const qsizetype equals = step.indexOf(QLatin1Char('='));
    const std::optional<int> item = equals > 0 ? parseInt(step.left(equals)) : std::nullopt;
    if (!item)
        return QStringLiteral("unknown step '%1'").arg(step);
    return setItem(*item, step.mid(equals + 1));
}

QString FormDriver::applyAll(const QStringList& steps)
{
    for (const QString& step : steps) {
        const QString error = apply(step);
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

void FormDriver::typeInto(QWidget& edit, const QString& text)
{
    auto* line = qobject_cast<QLineEdit*>(&edit);
    if (m_typing == Typing::Insert) {
        line->selectAll();
        line->insert(text); // as typed: replaces the whole text
        return;
    }
    line->selectAll();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(line, &del);
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(line, &press);
    }
}

QString FormDriver::itemText(int id) const
{
    const QString name = m_nameOf ? m_nameOf(id) : QString();
    return name.isEmpty() ? QString::number(id) : QStringLiteral("'%1' (%2)").arg(name, QString::number(id));
}

QString FormDriver::setItem(int id, const QString& value)
{
    QWidget* widget = m_form.item(id);
    if (!widget)
        return QStringLiteral("the form has no item %1").arg(id);
    if (qobject_cast<QLineEdit*>(widget)) {
        typeInto(*widget, value);
        return QString();
    }
    if (qobject_cast<QComboBox*>(widget)) {
        if (value.startsWith(QLatin1Char('#'))) {
            const std::optional<int> index = parseInt(value.mid(1));
            if (!index)
                return QStringLiteral("'%1' is not an entry number of list %2").arg(value, itemText(id));
            if (!m_form.pickListEntry(id, *index))
                return QStringLiteral("list %1 has no entry %2").arg(itemText(id), QString::number(*index));
            return QString();
        }
        // Every list of a form is a pick list: nothing can be typed into it.
        return QStringLiteral("list %1 takes #N, not '%2'").arg(itemText(id), value);
    }
    if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        if (value != QLatin1String("on") && value != QLatin1String("off"))
            return QStringLiteral("check box %1 takes on or off, not '%2'").arg(itemText(id), value);
        if (check->isChecked() != (value == QLatin1String("on")))
            check->click();
        return QString();
    }
    if (auto* picker = qobject_cast<QDateTimeEdit*>(widget)) {
        const QDateTime when = QDateTime::fromString(value, Qt::ISODate);
        if (!when.isValid() || value.size() != 19)
            return QStringLiteral("date picker %1 takes YYYY-MM-DDTHH:MM:SS, not '%2'")
                .arg(itemText(id), value);
        picker->setDateTime(when);
        return QString();
    }
    return QStringLiteral("item %1 cannot be set").arg(itemText(id));
}

FormDriver::SavedChoices FormDriver::close(const SavedChoices& saved)
{
    m_form.sendCommand(cmd::Exit);
    QCoreApplication::sendPostedEvents(); // the close request among them
    SavedChoices out = saved;
    m_form.CopyBackSavedChoices(out);
    return out;
}

QByteArray FormDriver::describe(int catalogueId, const SavedChoices& saved) const
{
    QJsonObject fields;
    QByteArray lists;
    QJsonObject checks;
    std::vector<std::pair<int, const QComboBox*>> combos;
    for (const platform::Dialog::Control& control : m_form.controls()) {
        const int item = control.tpl->id;
        if (item == platform::kNoId || !control.widget)
            continue;
        const QString key = QString::number(item);
        if (const auto* edit = qobject_cast<const QLineEdit*>(control.widget))
            fields.insert(key, edit->text());
        else if (const auto* label = qobject_cast<const QLabel*>(control.widget);
                 label && control.tpl->kind == platform::ControlKind::Static && !label->isHidden())
            fields.insert(key, label->text());
        else if (const auto* combo = qobject_cast<const QComboBox*>(control.widget))
            combos.emplace_back(item, combo);
        else if (const auto* check = qobject_cast<const QCheckBox*>(control.widget))
            checks.insert(key, check->isChecked());
    }
    std::sort(combos.begin(), combos.end(), [](const auto& a, const auto& b) {
        return QString::number(a.first) < QString::number(b.first);
    });
    for (const auto& [item, combo] : combos) {
        QJsonArray entries;
        for (int i = 0; i < combo->count(); ++i)
            entries.append(combo->itemText(i));
        if (!lists.isEmpty())
            lists += ',';
        lists += JsonText(QString::number(item)) + ":{\"text\":" + JsonText(combo->currentText()) +
                 ",\"sel\":" + QByteArray::number(combo->currentIndex()) +
                 ",\"items\":" + QJsonDocument(entries).toJson(QJsonDocument::Compact) + '}';
    }
    QByteArray savedText;
    for (const std::int32_t v : saved)
        savedText += (savedText.isEmpty() ? "" : ",") + QByteArray::number(v);
    QJsonArray hints;
    for (const CalculatorForm::Hint& hint : m_form.hints())
        hints.append(QJsonObject{{QStringLiteral("item"), hint.item},
                                 {QStringLiteral("kind"), CalculatorForm::hintKindName(hint.kind)},
                                 {QStringLiteral("text"), hint.text}});
    QJsonObject categories;
    for (const auto& [item, category] : m_form.shownCategories())
        categories.insert(QString::number(item), category.text);
    const QJsonArray working = QJsonArray::fromStringList(m_form.lastWorking().lines());

    return "{\"id\":" + QByteArray::number(catalogueId) +
           ",\"fields\":" + QJsonDocument(fields).toJson(QJsonDocument::Compact) + ",\"lists\":{" + lists +
           "},\"checks\":" + QJsonDocument(checks).toJson(QJsonDocument::Compact) + ",\"saved\":[" +
           savedText + "],\"hints\":" + QJsonDocument(hints).toJson(QJsonDocument::Compact) +
           ",\"categories\":" + QJsonDocument(categories).toJson(QJsonDocument::Compact) +
           ",\"working\":" + QJsonDocument(working).toJson(QJsonDocument::Compact) + "}";
}
