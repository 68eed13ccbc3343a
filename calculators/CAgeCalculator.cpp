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

// Before the epoch the day number counts down while its fraction counts forward, so -1.25 is
// 06:00 on the day before the epoch; mirroring the fraction makes the scale run evenly.
double linearDays(double d)
{
    if (d >= 0.0)
        return d;
    const double c = std::ceil(d);
    return c - (d - c);
}

constexpr double kHalfSecondInDays = 5.787037037037037e-06;

} // namespace

QString AgeText(double birthDays, double currentDays)
{
    const double span = linearDays(currentDays) - linearDays(birthDays);
    // Half a second absorbs the representation error of the time of day before truncating.
    const double rounded = span >= 0.0 ? span + kHalfSecondInDays : span - kHalfSecondInDays;
    // Pickers only hold dates in 100..9999; anything that does not fit a day count is no age.
    if (!(rounded > std::numeric_limits<std::int32_t>::min() - 1.0 &&
          rounded < std::numeric_limits<std::int32_t>::max() + 1.0))
        return QStringLiteral("N/A");
    const auto wholeDays = static_cast<std::int32_t>(rounded);
    const float q = static_cast<float>(wholeDays);
    if (q < 0.0f)
        return QStringLiteral("N/A");

    QString text = FormatFixed(static_cast<double>(q), 0) + QStringLiteral(" Days");
    if (q > 7.0f) {
        const float sevenths = q * 0.142857149f; // single-precision 1/7
        const int weeks = static_cast<int>(std::floor(static_cast<double>(sevenths)));
        const int days = static_cast<int>(q) % 7;
        text += QStringLiteral("\nor ") + FormatInt(weeks) + QStringLiteral(" weeks and ") + FormatInt(days) +
                QStringLiteral(" days");
    }
    if (q > 30.0f) {
        // double: q / 30.4368 days per month
        const float months = static_cast<float>(static_cast<double>(q) * 0.03285496504231719);
        text +=
            QStringLiteral("\nor ") + FormatFixed(static_cast<double>(months), 1) + QStringLiteral(" months");
    }
    if (q > 200.0f) {
        // double: q / 365.2422 days per year
        const float years = static_cast<float>(static_cast<double>(q) * 0.002737909255830788);
        text +=
            QStringLiteral("\nor ") + FormatFixed(static_cast<double>(years), 1) + QStringLiteral(" years");
    }
    return text;
}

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
