// One driver of a calculator form without a user, for quorvane-cli and the tests: the form opened as
// the calculator list opens it, steps applied in the command line's syntax, what it shows read back.
#pragma once

#include "calculators/FormRegistry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

class FormDriver {
public:
    using SavedChoices = CalculatorForm::SavedChoices;

    // How a step puts text into an edit box: replaced at once, or one key press per character as a
    // user types it (select all, delete, keys).
    enum class Typing { Insert, Keys };

    // Constructed and prepared as the calculator list does it (saved choices, number pad setting),
    // then initialised without being shown. Null for an id that has no form.
    static std::unique_ptr<CalculatorForm> open(int catalogueId, const SavedChoices& saved = {},
                                                bool numberPadEnabled = true);

    explicit FormDriver(CalculatorForm& form, Typing typing = Typing::Insert);

    // One step: "ITEM=TEXT" types into an edit box, "ITEM=#N" picks entry N of a list,
    // "ITEM=on"/"ITEM=off" sets a check box, "ITEM=YYYY-MM-DDTHH:MM:SS" sets a date picker,
    // "calculate" and "reset" choose those commands. Returns why the step does not fit the form;
    // empty when it was applied.
    QString apply(const QString& step);
    // The steps in order, up to the first that does not fit; its error text, or empty.
    QString applyAll(const QStringList& steps);
    // What error texts call an item besides its id (a script's name for it); empty: the id only.
    void setItemNames(std::function<QString(int id)> nameOf) { m_nameOf = std::move(nameOf); }

    // Whether a "calculate" step ran.
    bool calculated() const { return m_calculated; }

    // Exit, as the user closes the form; `saved` with the choices the form hands back over it.
    SavedChoices close(const SavedChoices& saved);

    // The form as one JSON object: {"id":ID,"fields":{...},"lists":{...},"checks":{...},
    // "saved":[...],"hints":[...]}, the lists in the order of their ids' text.
    QByteArray describe(int catalogueId, const SavedChoices& saved) const;

    CalculatorForm& form() const { return m_form; }

private:
    QString setItem(int id, const QString& value);
    void typeInto(QWidget& edit, const QString& text);
    QString itemText(int id) const;

    CalculatorForm& m_form;
    std::function<QString(int)> m_nameOf;
    Typing m_typing;
    bool m_calculated = false;
};

// One opened form per calculator across the cases of a run: each case gets the form back exactly as
// it opened, or a new form where that cannot be promised (a form that reads the clock as it opens,
// other saved choices, a value carried in from the patient).
class FormShelf {
public:
    // The form of `catalogueId` as it opens with `saved`; null for an id that has no form.
    CalculatorForm* open(int catalogueId, const FormDriver::SavedChoices& saved);

private:
    std::map<int, std::unique_ptr<CalculatorForm>> m_forms;
};
