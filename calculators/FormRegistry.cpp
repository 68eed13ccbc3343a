#include "calculators/FormRegistry.h"

#include <QHash>
#include <array>

namespace {

// Filled by the registrations during static initialisation, so it is built on first use.
QHash<QString, FormFactory>& factories()
{
    static QHash<QString, FormFactory> registered;
    return registered;
}

} // namespace

FormRegistration::FormRegistration(const platform::RuntimeClass& formClass, FormFactory create)
{
    factories().insert(QString::fromLatin1(formClass.className), create);
}

FormFactory RegisteredForm(const QString& formClass)
{
    return factories().value(formClass, nullptr);
}

QStringList RegisteredFormClasses()
{
    QStringList names = factories().keys();
    names.sort();
    return names;
}

const CalculatorFormEntry* FindCalculatorForm(int id)
{
    static const auto entries = [] {
        std::array<CalculatorFormEntry, kCalculatorRows> built{};
        for (const CalculatorDescriptor& c : kCalculators)
            built[std::size_t(c.id)] = {c.id, c.formClass, c.templateId, c.savesCatalogue,
                                        RegisteredForm(QString::fromLatin1(c.formClass))};
        return built;
    }();
    if (!FindCalculator(id) || !entries[std::size_t(id)].create)
        return nullptr;
    return &entries[std::size_t(id)];
}

std::unique_ptr<CalculatorForm> CreateCalculatorForm(int id, QWidget* parent)
{
    const CalculatorFormEntry* entry = FindCalculatorForm(id);
    return entry ? entry->create(*FindCalculator(id), parent) : nullptr;
}

void PrepareCalculatorForm(CalculatorForm& form, const FormOpening& opening)
{
    form.HandInSavedChoices(opening.savedChoices);
    form.numberPadEnabled = opening.numberPadEnabled;
    if (!opening.backgroundSkin.isEmpty())
        form.LoadBackground(opening.backgroundId, opening.backgroundSkin);
    form.interpretationPath = opening.interpretationPath;
    // The desktop's title bar and task bar name the calculator, not the template's caption.
    if (!opening.title.isEmpty())
        form.setWindowTitle(opening.title);
}
