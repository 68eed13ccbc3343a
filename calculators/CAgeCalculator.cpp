#include "calculators/CAgeCalculator.h"

#include "calculators/FormRegistry.h"

#include "platform/ui/DatePickerEdit.h"
#include "quantities/NumberText.h"
#include "resources/RenalIds.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <cstdint>
#include <limits>

namespace ctl = idc::CAgeCalculator;

namespace {

// The locale's long date without the weekday: while a weekday name shows, the picker refuses the
// intermediate values of a year typed digit by digit, so the number pad could not enter one.
QString longDateFormat()
{
    QString format = QLocale().dateFormat(QLocale::LongFormat);
    static const QRegularExpression weekday(QStringLiteral("[,\\s]*d{3,4}[,\\s]*"));
    const QRegularExpressionMatch m = weekday.match(format);
    if (m.hasMatch()) {
        // Keep one blank when the weekday stood between two other fields.
        const bool inner = m.capturedStart() > 0 && m.capturedEnd() < format.size();
        format.replace(m.capturedStart(), m.capturedLength(), inner ? QStringLiteral(" ") : QString());
    }
    return format;
}
} // namespace

const platform::RuntimeClass CAgeCalculator::classCAgeCalculator{"CAgeCalculator", 0xFFFF,
                                                                 &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CAgeCalculator::classCAgeCalculator, &makeForm<CAgeCalculator>);
} // namespace

CAgeCalculator::CAgeCalculator(QWidget* parent)
    : CalculatorForm(232, parent)
{
    // No unit lists and nothing saved; the pickers bind the number pad like edit boxes do.
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Birth, ctl::Current},
        .unitLists = {},
        .savedSlots = {},
        .results = {{.field = ctl::Result, .label = QStringLiteral("Age")}},
        .choices = {{ctl::Birth, QStringLiteral("Date of birth")},
                    {.control = ctl::Current,
                     .label = QStringLiteral("Date of calculation"),
                     .name = QStringLiteral("current-date")}},
    });
}

const platform::RuntimeClass* CAgeCalculator::GetRuntimeClass() const
{
    return &classCAgeCalculator;
}

const platform::MessageMap* CAgeCalculator::GetMessageMap() const
{
    static const platform::MessageMap messages(
        CalculatorForm::GetMessageMap(),
        {
            platform::onNotify(platform::Notify::DateTimeChange, ctl::Birth, &CAgeCalculator::OnBirthChanged),
            platform::onNotify(platform::Notify::DateTimeChange, ctl::Current,
                               &CAgeCalculator::OnCurrentChanged),
        });
    return &messages;
}

void CAgeCalculator::OnInitForm()
{
    const QDateTime now = QDateTime::currentDateTime();
    for (const int id : {ctl::Birth, ctl::Current}) {
        auto* picker = item<QDateTimeEdit>(id);
        if (!picker)
            continue;
        // Spin arrows and the long date, as the device's up-down pickers show it.
        picker->setCalendarPopup(false);
        picker->setDisplayFormat(longDateFormat());
        picker->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        picker->setDateTime(now);
    }
    // Up to four lines from the top, as a multi-line static shows them; the four just fit the field
    // when the text starts a pixel inside the border.
    if (auto* field = item<QLabel>(ctl::Result)) {
        field->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        field->setIndent(1);
    }
    // Empty until Calculate (the template's text is a placeholder): "N/A" would read as an age that
    // cannot be computed.
    setFieldText(ctl::Result, QString());
}

double CAgeCalculator::pickerDays(int id) const
{
    const auto* picker = item<QDateTimeEdit>(id);
    return picker ? platform::VariantDate::fromDateTime(picker->dateTime()).days : 0.0;
}

void CAgeCalculator::copyPicker(int id, TimeResult& record)
{
    if (const auto* picker = item<QDateTimeEdit>(id))
        record.date = platform::VariantDate::fromDateTime(picker->dateTime());
}

void CAgeCalculator::OnBirthChanged()
{
    copyPicker(ctl::Birth, birth);
}

void CAgeCalculator::OnCurrentChanged()
{
    copyPicker(ctl::Current, current);
}

void CAgeCalculator::OnCalculate()
{
    // The date used is the date each picker shows: a part typed but not yet taken is taken first.
    for (const int id : {ctl::Birth, ctl::Current})
        if (auto* picker = item<platform::DatePickerEdit>(id))
            picker->commitTypedText();
    const double born = pickerDays(ctl::Birth);
    const double now = pickerDays(ctl::Current);
    const QString age = AgeText(born, now, working()).shown();
    showResult(ctl::Result, age);
    if (age == QLatin1String("N/A"))
        addHint(ctl::Birth, HintKind::NotApplicable,
                CalculatorForm::tr("No age: the date of birth is after the date of calculation."));
}

void CAgeCalculator::OnReset()
{
    // One reading of the clock for both, so they show the same moment. The result stays.
    const QDateTime now = QDateTime::currentDateTime();
    for (const int id : {ctl::Birth, ctl::Current})
        if (auto* picker = item<QDateTimeEdit>(id))
            picker->setDateTime(now);
    copyPicker(ctl::Birth, birth);
    copyPicker(ctl::Current, current);
}
