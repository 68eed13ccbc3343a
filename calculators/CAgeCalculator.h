// The age calculator: the span between a date of birth and a current date in days, weeks,
// months and years.
#pragma once

#include "forms/CalculatorForm.h"
#include "formulas/AgeBetweenDates.h"

#include <QString>

class CAgeCalculator : public CalculatorForm {
public:
    explicit CAgeCalculator(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCAgeCalculator;
    // Opens on today's date.
    bool restorable() const override { return false; }

    // Copies of the pickers' dates; nothing reads them.
    TimeResult birth;
    TimeResult current;

    // A picker's date and time of day as an automation date.
    double pickerDays(int id) const;

protected:
    const platform::MessageMap* GetMessageMap() const override;
    void OnInitForm() override;

private:
    void copyPicker(int id, TimeResult& record);
    void OnBirthChanged();
    void OnCurrentChanged();
    void OnCalculate() override;
    void OnReset() override;
};
