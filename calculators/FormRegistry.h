// Which form each catalogue id opens, and the steps an opener takes with it: construct, hand in
// the saved choices and the other settings, run, read the choices back. The calculators and their
// form classes are declared in catalogue/Calculators.h; each form registers its constructor under
// its run-time class name in its own source (a FormRegistration beside its run-time class).
#pragma once

#include "catalogue/Calculators.h"
#include "forms/CalculatorForm.h"

#include <QString>
#include <memory>

// Makes the form of one row of the calculator table.
using FormFactory = std::unique_ptr<CalculatorForm> (*)(const CalculatorDescriptor& row, QWidget* parent);

template <class Form> std::unique_ptr<CalculatorForm> makeForm(const CalculatorDescriptor&, QWidget* parent)
{
    return std::make_unique<Form>(parent);
}

// Registers one form class at start-up: `const FormRegistration registration(BMIDlg::classBMIDlg,
// &makeForm<BMIDlg>);` in the form's source file. A score's row names the class "ScoreForm" and
// gets the form laid out from the score table of its name (formulas/Scores.h).
class FormRegistration {
public:
    FormRegistration(const platform::RuntimeClass& formClass, FormFactory create);
};

// The registered constructor of a form class, or null.
FormFactory RegisteredForm(const QString& formClass);
// Every registered form class name, sorted.
QStringList RegisteredFormClasses();

struct CalculatorFormEntry {
    int id;
    const char* formClass;
    int templateId;
    bool savesCatalogue; // whether the opener saves the catalogue after the form closes
    // Every built-in id has one; null would make the id open nothing.
    FormFactory create;
};

// The entry of a declared catalogue id whose form is registered, or null.
const CalculatorFormEntry* FindCalculatorForm(int id);
// A new form for the id, or null for an unknown id.
std::unique_ptr<CalculatorForm> CreateCalculatorForm(int id, QWidget* parent = nullptr);

// What the opener hands a form before it runs.
struct FormOpening {
    CalculatorForm::SavedChoices savedChoices{};
    bool numberPadEnabled = true;
    int backgroundId = 0;
    QString backgroundSkin; // a device path or a bare name; empty: no background
    QString interpretationPath;
    QString title; // the window's title: the entry's name; empty keeps the template's caption
};

// Opening steps 2 to 5: saved choices (out of range ones become 0), number pad, background, page;
// and the window title.
void PrepareCalculatorForm(CalculatorForm& form, const FormOpening& opening);
