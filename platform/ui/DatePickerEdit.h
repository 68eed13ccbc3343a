// The device's date-time picker: a date edit whose sections the keyboard and the number pad step
// through, with two additions that keep the date shown and the date used the same.
#pragma once

#include <QDateTimeEdit>

namespace platform {

class DatePickerEdit : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit DatePickerEdit(QWidget* parent = nullptr);

    // Takes what has been typed as the date when it forms one; otherwise the text goes back to the
    // date held. Either way the picker then shows the date it holds.
    void commitTypedText();

protected:
    // Digits typed into a month shown as a name pick the month by number: "3" is March, "1" then
    // "2" is December.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Tab leaves the picker for the next control; Left and Right step between day, month and year.
    bool focusNextPrevChild(bool next) override;
    // High contrast: the black frame two pixels wide that every field has.
    void paintEvent(QPaintEvent* event) override;

private:
    bool monthShownAsName() const;
    void showMonth(int month);

    int m_pendingMonthDigit = -1; // the month digit typed just before, while a second may follow
};

} // namespace platform
