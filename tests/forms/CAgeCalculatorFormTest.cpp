#include "calculators/CAgeCalculator.h"

#include "resources/RenalIds.h"
#include "tests/forms/FormTestSupport.h"

#include <QDateTimeEdit>
#include <QFocusEvent>

namespace ctl = idc::CAgeCalculator;

namespace {

using namespace formtest;

constexpr int kId = 20;

struct Span {
    const char* name;
    const char* birth; // ISO date and time, local
    const char* current;
    const char* expected;
};

void PrintTo(const Span& s, std::ostream* os)
{
    *os << s.name;
}

QDateTimeEdit* picker(CalculatorForm& form, int id)
{
    return form.item<QDateTimeEdit>(id);
}

void setPicker(CalculatorForm& form, int id, const char* iso)
{
    QDateTimeEdit* p = picker(form, id);
    ASSERT_NE(p, nullptr);
    const QDateTime when = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
    ASSERT_TRUE(when.isValid()) << iso;
    p->setDateTime(when);
}

class AgeForm : public testing::TestWithParam<Span> {};

TEST_P(AgeForm, ShowsAge)
{
    auto form = openForm(kId);
    ASSERT_NE(form, nullptr);
    setPicker(*form, ctl::Birth, GetParam().birth);
    setPicker(*form, ctl::Current, GetParam().current);
    ASSERT_TRUE(form->sendCommand(cmd::Calculate));
    EXPECT_EQ(form->itemText(ctl::Result), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AgeForm,
    testing::Values(Span{"SameDay", "2020-05-05T09:00:00", "2020-05-05T09:00:00", "0 Days"},
                    Span{"EightDays", "2020-05-01T00:00:00", "2020-05-09T00:00:00",
                         "8 Days\nor 1 weeks and 1 days"},
                    Span{"SevenYears", "2000-01-01T00:00:00", "2007-01-01T00:00:00",
                         "2557 Days\nor 365 weeks and 2 days\nor 84.0 months\nor 7.0 years"},
                    // The time of day counts: a day less by an hour is not a whole day.
                    Span{"TimeOfDayCounts", "2020-05-01T10:00:00", "2020-05-09T09:00:00", "7 Days"},
                    Span{"BirthAfterToday", "2020-05-06T00:00:00", "2020-05-05T00:00:00", "N/A"}),
    [](const testing::TestParamInfo<Span>& info) { return std::string(info.param.name); });

TEST(AgeFormOpening, BothPickersTodayAndResultEmpty)
{
    const QDate today = QDate::currentDate();
    auto form = openForm(kId);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->itemText(ctl::Result), QString());
    for (int id : {ctl::Birth, ctl::Current}) {
        ASSERT_NE(picker(*form, id), nullptr);
        EXPECT_EQ(picker(*form, id)->date(), today) << id;
        EXPECT_FALSE(picker(*form, id)->calendarPopup()) << id;
    }
    EXPECT_EQ(form->savedSlotCount(), 0);
}

TEST(AgeFormReset, PickersBackToNowResultStays)
{
    auto form = openForm(kId);
    auto& age = static_cast<CAgeCalculator&>(*form);
    setPicker(*form, ctl::Birth, "1990-03-04T00:00:00");
    setPicker(*form, ctl::Current, "2000-03-04T00:00:00");
    ASSERT_TRUE(form->sendCommand(cmd::Calculate));
    const QString shown = form->itemText(ctl::Result);
    ASSERT_TRUE(shown.startsWith(QStringLiteral("3653 Days"))) << shown.toStdString();

    ASSERT_TRUE(form->sendCommand(cmd::Reset));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(picker(*form, ctl::Birth)->date(), today);
    EXPECT_EQ(picker(*form, ctl::Current)->dateTime(), picker(*form, ctl::Birth)->dateTime());
    EXPECT_EQ(age.birth.date.days, age.pickerDays(ctl::Birth));
    EXPECT_EQ(age.current.date.days, age.pickerDays(ctl::Current));
    EXPECT_EQ(form->itemText(ctl::Result), shown);
}

TEST(AgeFormPickers, DateChangeIsCopiedToItsRecord)
{
    auto form = openForm(kId);
    auto& age = static_cast<CAgeCalculator&>(*form);
    setPicker(*form, ctl::Birth, "2000-01-01T12:00:00");
    EXPECT_DOUBLE_EQ(age.birth.date.days, 36526.5);
    setPicker(*form, ctl::Current, "2007-01-01T00:00:00");
    EXPECT_DOUBLE_EQ(age.current.date.days, 39083.0);
}

// A focused picker takes the pad's digits into its focused field.
TEST(AgeFormPickers, NumberPadTypesIntoFocusedPicker)
{
    auto form = openForm(kId, {}, true);
    QDateTimeEdit* birth = picker(*form, ctl::Birth);
    ASSERT_NE(birth, nullptr);
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(birth, &in);
    ASSERT_EQ(form->numberPad()->Target(), birth);

    birth->setSelectedSection(QDateTimeEdit::YearSection);
    for (char c : {'1', '9', '9', '0'})
        tapPad(*form, c);
    EXPECT_EQ(birth->date().year(), 1990);
    EXPECT_EQ(static_cast<CAgeCalculator&>(*form).birth.date.days,
              static_cast<CAgeCalculator&>(*form).pickerDays(ctl::Birth));
    EXPECT_EQ(picker(*form, ctl::Current)->date(), QDate::currentDate());
}

} // namespace
