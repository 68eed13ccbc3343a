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
#include <map>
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

// A text as Qt's JSON writer writes it: UTF-8, the quote, the backslash and control characters
// escaped (\b \f \n \r \t, else \u00XX), a lone surrogate as \uXXXX.
QByteArray jsonString(const QString& text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    QByteArray out;
    out.reserve(text.size() + 2);
    out += '"';
    const auto* at = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const end = at + text.size();
    while (at != end) {
        const char16_t u = *at++;
        if (u == u'"' || u == u'\\') {
            out += '\\';
            out += char(u);
        } else if (u < 0x20) {
            out += '\\';
            switch (u) {
            case 0x08:
                out += 'b';
                break;
            case 0x0c:
                out += 'f';
                break;
            case 0x0a:
                out += 'n';
                break;
            case 0x0d:
                out += 'r';
                break;
            case 0x09:
                out += 't';
                break;
            default:
                out += "u00";
                out += kHex[u >> 4];
                out += kHex[u & 0xf];
            }
        } else if (u < 0x80) {
            out += char(u);
        } else if (QChar::isHighSurrogate(u) && at != end && QChar::isLowSurrogate(*at)) {
            const char32_t c = QChar::surrogateToUcs4(u, *at++);
            out += char(0xf0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3f));
            out += char(0x80 | ((c >> 6) & 0x3f));
            out += char(0x80 | (c & 0x3f));
        } else if (QChar::isSurrogate(u)) {
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += kHex[(u >> shift) & 0xf];
        } else if (u < 0x800) {
            out += char(0xc0 | (u >> 6));
            out += char(0x80 | (u & 0x3f));
        } else {
            out += char(0xe0 | (u >> 12));
            out += char(0x80 | ((u >> 6) & 0x3f));
            out += char(0x80 | (u & 0x3f));
        }
    }
    out += '"';
    return out;
}

// {"key":value,...} of members already written as JSON.
QByteArray jsonObject(const std::map<QString, QByteArray>& members)
{
    QByteArray out = "{";
    for (const auto& [key, value] : members)
        out += (out.size() > 1 ? "," : "") + jsonString(key) + ':' + value;
    return out + '}';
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

CalculatorForm* FormShelf::open(int catalogueId, const FormDriver::SavedChoices& saved)
{
    std::unique_ptr<CalculatorForm>& kept = m_forms[catalogueId];
    if (kept && kept->restoreOpening(saved))
        return kept.get();
    kept.reset(); // gone before the new one is made, as when each case opens its own
    kept = FormDriver::open(catalogueId, saved);
    if (kept)
        kept->keepOpening(saved);
    return kept.get();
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
    // Members in the order QJsonObject keeps them (by key), written straight out: building Qt's
    // JSON values for each case cost more than the case's steps.
    std::map<QString, QByteArray> fields;
    std::map<QString, QByteArray> checks;
    std::vector<std::pair<int, const QComboBox*>> combos;
    for (const platform::Dialog::Control& control : m_form.controls()) {
        const int item = control.tpl->id;
        if (item == platform::kNoId || !control.widget)
            continue;
        const QString key = QString::number(item);
        if (const auto* edit = qobject_cast<const QLineEdit*>(control.widget))
            fields[key] = jsonString(edit->text());
        else if (const auto* label = qobject_cast<const QLabel*>(control.widget);
                 label && control.tpl->kind == platform::ControlKind::Static && !label->isHidden())
            fields[key] = jsonString(label->text());
        else if (const auto* combo = qobject_cast<const QComboBox*>(control.widget))
            combos.emplace_back(item, combo);
        else if (const auto* check = qobject_cast<const QCheckBox*>(control.widget))
            checks[key] = check->isChecked() ? "true" : "false";
    }
    std::sort(combos.begin(), combos.end(), [](const auto& a, const auto& b) {
        return QString::number(a.first) < QString::number(b.first);
    });
    QByteArray lists;
    for (const auto& [item, combo] : combos) {
        QByteArray entries;
        for (int i = 0; i < combo->count(); ++i)
            entries += (i ? "," : "") + jsonString(combo->itemText(i));
        if (!lists.isEmpty())
            lists += ',';
        lists += jsonString(QString::number(item)) + ":{\"text\":" + jsonString(combo->currentText()) +
                 ",\"sel\":" + QByteArray::number(combo->currentIndex()) + ",\"items\":[" + entries + "]}";
    }
    QByteArray savedText;
    for (const std::int32_t v : saved)
        savedText += (savedText.isEmpty() ? "" : ",") + QByteArray::number(v);
    QByteArray hints;
    for (const CalculatorForm::Hint& hint : m_form.hints())
        hints += (hints.isEmpty() ? "{\"item\":" : ",{\"item\":") + QByteArray::number(hint.item) +
                 ",\"kind\":" + jsonString(CalculatorForm::hintKindName(hint.kind)) +
                 ",\"text\":" + jsonString(hint.text) + '}';
    std::map<QString, QByteArray> categories;
    for (const auto& [item, category] : m_form.shownCategories())
        categories[QString::number(item)] = jsonString(category.text);
    QByteArray working;
    for (const QString& line : m_form.lastWorking().lines())
        working += (working.isEmpty() ? "" : ",") + jsonString(line);

    return "{\"id\":" + QByteArray::number(catalogueId) + ",\"fields\":" + jsonObject(fields) +
           ",\"lists\":{" + lists + "},\"checks\":" + jsonObject(checks) + ",\"saved\":[" + savedText +
           "],\"hints\":[" + hints + "],\"categories\":" + jsonObject(categories) + ",\"working\":[" +
           working + "]}";
}
