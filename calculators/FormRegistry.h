// Which form each catalogue id opens, and the steps an opener takes with it: construct, hand in
// the saved choices and the other settings, run, read the choices back.
#pragma once

#include "forms/CalculatorForm.h"

#include <QString>
#include <memory>

struct CalculatorFormEntry {
    int id;
    const char* formClass;
    int templateId;
    bool savesCatalogue; // whether the opener saves the catalogue after the form closes
    // Every built-in id has one; null would make the id open nothing.
    std::unique_ptr<CalculatorForm> (*create)(QWidget* parent);
};

// The entry of catalogue id `id` (0 to 30), or null.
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
