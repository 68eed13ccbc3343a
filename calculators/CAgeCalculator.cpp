#include "calculators/CAgeCalculator.h"

#include "quantities/NumberText.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {
constexpr int kBirth = 1169;
constexpr int kCurrent = 1170;
constexpr int kResult = 1172;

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

CAgeCalculator::CAgeCalculator(QWidget* parent)
    : CalculatorForm(232, parent)
{
    // No unit lists and nothing saved; the pickers bind the number pad like edit boxes do.
    declare({
        .numberPad = 1173,
        .padTargets = {kBirth, kCurrent},
        .unitLists = {},
        .savedSlots = {},
    });
}

const platform::RuntimeClass* CAgeCalculator::GetRuntimeClass() const
{
    return &classCAgeCalculator;
}

const platform::MessageMap* CAgeCalculator::GetMessageMap() const
{
    static const platform::MessageMap map(
        CalculatorForm::GetMessageMap(),
        {
            platform::onCommand(cmd::Calculate, &CAgeCalculator::OnCalculate),
            platform::onCommand(cmd::Reset, &CAgeCalculator::OnReset),
            platform::onNotify(platform::Notify::DateTimeChange, kBirth, &CAgeCalculator::OnBirthChanged),
            platform::onNotify(platform::Notify::DateTimeChange, kCurrent, &CAgeCalculator::OnCurrentChanged),
        });
    return &map;
}

void CAgeCalculator::OnInitForm()
{
    const QDateTime now = QDateTime::currentDateTime();
    for (const int id : {kBirth, kCurrent}) {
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
    if (auto* field = item<QLabel>(kResult)) {
        field->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        field->setIndent(1);
    }
    setFieldText(kResult, QStringLiteral("N/A"));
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
    copyPicker(kBirth, birth);
}

void CAgeCalculator::OnCurrentChanged()
{
    copyPicker(kCurrent, current);
}

void CAgeCalculator::OnCalculate()
{
    showResult(kResult, AgeText(pickerDays(kBirth), pickerDays(kCurrent)));
}

void CAgeCalculator::OnReset()
{
    // One reading of the clock for both, so they show the same moment. The result stays.
    const QDateTime now = QDateTime::currentDateTime();
    for (const int id : {kBirth, kCurrent})
        if (auto* picker = item<QDateTimeEdit>(id))
            picker->setDateTime(now);
    copyPicker(kBirth, birth);
    copyPicker(kCurrent, current);
}
