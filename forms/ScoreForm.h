// The form of a point score, laid out from its table (formulas/Score.h): one row per item, a check
// box or a pick list (or a box for a number), then each sum with its category. No score has a form
// class of its own. A sum shows as soon as every item it counts is answered and follows every
// change; a table taller than the screen scrolls.
#pragma once

#include "forms/CalculatorForm.h"
#include "formulas/Score.h"

class ScoreForm : public CalculatorForm {
    Q_OBJECT
public:
    // `definition` outlives the form (the score tables are static).
    explicit ScoreForm(const score::Definition& definition, int templateId = 0, QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classScoreForm;

    // The template a score's table lays out: item k is control dialogs::kFirstControl + k, sum s the
    // control s places after the last item, and the unit list of item k 500 after the item.
    static platform::DialogTemplate LayOut(const score::Definition& definition, int templateId);
    static int itemControl(int item);
    // The unit list of a number item that may be typed in other units.
    static int unitControl(int item);
    int sumField(int sum = 0) const;

    const score::Definition& definition() const { return m_definition; }
    // What the user has given each item so far.
    std::vector<score::Answer> answers() const;

protected:
    bool OnInitDialog() override;
    void OnInitForm() override;
    std::vector<CopyRecord::Value> choiceValues() const override;
    void OnCalculate() override;
    void OnReset() override;

private:
    // Whether number item k is one of two measures either of which answers (creatinine or urine).
    bool eitherOfTwo(int k) const;

    const score::Definition& m_definition;
    bool m_resetting = false; // Reset empties the boxes without counting each as a change
};
