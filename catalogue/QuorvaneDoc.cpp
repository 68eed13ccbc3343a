#include "catalogue/QuorvaneDoc.h"

#include "catalogue/CatalogueCheck.h"

#include <QBuffer>
#include <QStringList>

using platform::Archive;

namespace {

platform::CObject* makePref()
{
    return new dlgPref;
}

struct Default {
    const char* name;
    const char* system;
    std::int32_t backgroundId;
    std::int32_t iconIndex;
    std::int32_t reserved2;
};

// Slot k is calculator id k.
constexpr Default kDefaults[CQuorvaneDoc::kBuiltInCount] = {
    {"Body Mass Index", "Anthropometric", 141, 0, 2},
    {"Body Surface Area", "Anthropometric", 141, 0, 3},
    {"Estimated Clearance of Creatinine (Cockroft)", "Nephrology", 143, 2, 2},
    {"Absolute Neutrophil Count", "Hematology", 145, 3, 2},
    {"Urinary Anion Gap", "Electrolytes", 143, 2, 2},
    {"Serum Anion Gap", "Electrolytes", 145, 4, 2},
    {"Alveolar Arterial Gradient", "Pulmonology", 142, 5, 2},
    {"Basal Energy Expenditure", "Metabolism", 141, 0, 2},
    {"Corrected Calcium (Albumin)", "Calcium metabolism", 144, 7, 2},
    {"Corrected Sodium (Protein)", "Electrolytes", 140, 6, 2},
    {"Corrected Sodium (Lipids)", "Electrolytes", 140, 6, 2},
    {"Corrected Sodium (Glucose)", "Electrolytes", 140, 6, 2},
    {"Creatinine Clearance (Measured)", "Nephrology", 143, 2, 2},
    {"Fractional Excretion of Sodium", "Nephrology", 143, 2, 2},
    {"Ideal Body Weight", "Anthropometric", 141, 0, 2},
    {"Microalbuminuria", "Nephrology", 143, 2, 2},
    {"Plasma Osmolar Gap", "Electrolytes", 145, 4, 2},
    {"GFR (Levey 6 Variable Equation)", "Nephrology", 143, 2, 2},
    {"GFR (Levey 4 Variable Equation)", "Nephrology", 143, 2, 2},
    {"QTc", "Cardiology", 139, 1, 2},
    {"Age Calculator", "Anthropometric", 141, 0, 2},
    {"Allowable Blood Loss", "Hematology", 145, 3, 2},
    {"Cardiac output (Fick)", "Cardiology", 139, 1, 2},
    // The newer calculators. "PaO2 FiO2 Ratio" has no "/": a name is also a folder of the pages.
    {"eGFR (CKD-EPI 2021)", "Nephrology", 143, 2, 2},
    {"eGFR (Cystatin C)", "Nephrology", 143, 2, 2},
    {"QTc (Four Formulas)", "Cardiology", 139, 1, 2},
    {"Resting Energy (Mifflin)", "Metabolism", 141, 0, 2},
    {"Predicted Body Weight", "Pulmonology", 142, 5, 2},
    {"Anion Gap (Albumin)", "Electrolytes", 145, 4, 2},
    {"FEUrea", "Nephrology", 143, 2, 2},
    {"PaO2 FiO2 Ratio", "Pulmonology", 142, 5, 2},
};

} // namespace

const platform::RuntimeClass dlgPref::classdlgPref{"dlgPref", 1, &platform::CObject::classCObject, &makePref};

namespace {
const platform::RuntimeClassRegistration registerPref(&dlgPref::classdlgPref);
} // namespace

const platform::RuntimeClass* dlgPref::GetRuntimeClass() const
{
    return &classdlgPref;
}

void dlgPref::Serialize(Archive& ar)
{
    ar.io(name);
    ar.io(system);
    ar.io(comment);
    ar.io(backgroundId);
    ar.io(iconIndex);
    ar.io(favorite);
    ar.io(reserved1);
    for (auto& v : reservedValues)
        ar.io(v);
    ar.io(reserved2);
    for (auto& v : savedChoices)
        ar.io(v);
}

namespace {

// The fields the defaults set; the reserved ones and the saved choices keep theirs.
void applyDefault(dlgPref& e, int slot)
{
    const Default& d = kDefaults[slot];
    e.id = slot;
    e.name = QString::fromLatin1(d.name);
    e.system = QString::fromLatin1(d.system);
    e.comment.clear();
    e.backgroundId = d.backgroundId;
    e.iconIndex = d.iconIndex;
    e.favorite = 0;
    e.reserved2 = d.reserved2;
}

} // namespace

bool CQuorvaneDoc::OnNewDocument()
{
    if (!platform::Document::OnNewDocument())
        return false;
    for (int k = 0; k < kBuiltInCount; ++k)
        applyDefault(entry(k), k);
    return true;
}

void CQuorvaneDoc::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        for (dlgPref& e : entries)
            e.Serialize(ar);
        return;
    }
    try {
        for (dlgPref& e : entries)
            e.Serialize(ar);
    } catch (...) {
        // A file that ends early still gains the slots it emptied before its end.
        FillEmptyBuiltInSlots();
        throw;
    }
    FillEmptyBuiltInSlots();
}

void CQuorvaneDoc::FillEmptyBuiltInSlots()
{
    for (int k = kCalculatorCount; k < kBuiltInCount; ++k)
        if (entry(k).name.isEmpty())
            applyDefault(entry(k), k);
}

namespace {

QByteArray recordBytes(dlgPref e)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Archive ar(&buffer, Archive::Mode::Store);
    e.Serialize(ar);
    return bytes;
}

QString entryLabel(int slot, const dlgPref& e)
{
    return e.name.trimmed().isEmpty() ? QStringLiteral("slot %1").arg(slot)
                                      : QLatin1Char('"') + e.name + QLatin1Char('"');
}

} // namespace

QString CQuorvaneDoc::UnwrittenValues() const
{
    const std::vector<catalogue::UnwrittenValue> found = catalogue::FindUnwrittenValues(*this);
    if (found.empty())
        return {};
    QStringList parts;
    for (std::size_t i = 0; i < found.size() && i < 3; ++i)
        parts << QStringLiteral("slot %1 %2 %3")
                     .arg(QString::number(found[i].slot), QString::fromLatin1(found[i].field), found[i].text);
    if (found.size() > 3)
        parts << QStringLiteral("%1 more").arg(found.size() - 3);
    return parts.join(QStringLiteral("; "));
}

void CQuorvaneDoc::RepairUnwrittenValues()
{
    CQuorvaneDoc defaults;
    defaults.OnNewDocument();
    for (const catalogue::UnwrittenValue& v : catalogue::FindUnwrittenValues(*this)) {
        dlgPref& e = entry(v.slot);
        const QString field = QString::fromLatin1(v.field);
        if (field == QLatin1String("iconIndex")) {
            e.iconIndex = defaults.entry(v.slot).iconIndex;
        } else if (field == QLatin1String("backgroundId")) {
            e.backgroundId = defaults.entry(v.slot).backgroundId;
        } else {
            QString& text = field == QLatin1String("name")     ? e.name
                            : field == QLatin1String("system") ? e.system
                                                               : e.comment;
            text = catalogue::WithoutTextProblems(text);
        }
    }
}

platform::Document::OutsideChange CQuorvaneDoc::MergeOutsideChange(const QByteArray& base,
                                                                   const QByteArray& current)
{
    OutsideChange change;
    CQuorvaneDoc before;
    CQuorvaneDoc now;
    now.OnNewDocument();
    before.OnNewDocument();
    if (!now.LoadBytes(current)) {
        change.unreadable = true;
        return change;
    }
    // A file this document never read (it started from the defaults) has the defaults as its base.
    if (!base.isEmpty() && !before.LoadBytes(base)) {
        change.clashes << QStringLiteral("a file this window could not read");
        return change;
    }
    std::vector<int> taken;
    for (int k = 0; k < kEntryCount; ++k) {
        const QByteArray theirs = recordBytes(now.entry(k));
        const QByteArray ours = recordBytes(entry(k));
        const QByteArray was = recordBytes(before.entry(k));
        if (theirs == was || theirs == ours)
            continue;
        if (ours == was)
            taken.push_back(k);
        else
            change.clashes << entryLabel(k, now.entry(k));
    }
    if (!change.clashes.isEmpty())
        return change;
    for (int k : taken) {
        change.taken << entryLabel(k, now.entry(k));
        const std::int32_t id = entry(k).id;
        entry(k) = now.entry(k);
        entry(k).id = id;
    }
    change.merged = true;
    return change;
}
