#include "catalogue/QuorvaneDoc.h"

#include "catalogue/CatalogueCheck.h"
#include "catalogue/EntryPictures.h"

#include <QBuffer>
#include <QStringList>

using platform::Archive;

namespace {

platform::CObject* makePref()
{
    return new dlgPref;
}

// Row k of the calculator table is slot k.
constexpr bool slotsFollowTheTable()
{
    for (int k = 0; k < kCalculatorRows; ++k)
        if (kCalculators[k].id != k)
            return false;
    return true;
}
static_assert(slotsFollowTheTable(), "catalogue/Calculators.h: row k must be calculator id k");
static_assert(kCalculatorRows <= CQuorvaneDoc::kEntryCount, "more calculators than catalogue slots");

// A default names a picture the properties pages offer.
constexpr bool picturesAreOffered()
{
    for (const CalculatorDescriptor& c : kCalculators) {
        if (c.iconIndex < 0 || c.iconIndex >= pictures::kOfferedIcons)
            return false;
        bool offered = false;
        for (const int n : pictures::kBackgrounds)
            offered = offered || n == c.backgroundId;
        if (!offered)
            return false;
    }
    return true;
}
static_assert(picturesAreOffered(), "catalogue/Calculators.h: an icon or background no skin offers");

} // namespace

const platform::RuntimeClass dlgPref::classdlgPref{"dlgPref", 1, &platform::CObject::classCObject, &makePref};

namespace {
const platform::RuntimeClassRegistration registerPref(&dlgPref::classdlgPref);
} // namespace

const platform::RuntimeClass* dlgPref::GetRuntimeClass() const
{
    return &classdlgPref;
}

const std::array<dlgPref::Field, dlgPref::kFieldCount>& dlgPref::Fields()
{
    using K = Field::Kind;
    static const std::array<Field, kFieldCount> fields{{
        {"name", K::Text, &dlgPref::name},
        {"system", K::Text, &dlgPref::system},
        {"comment", K::Text, &dlgPref::comment},
        {"backgroundId", K::Number, nullptr, &dlgPref::backgroundId},
        {"iconIndex", K::Number, nullptr, &dlgPref::iconIndex},
        {"favorite", K::Number, nullptr, &dlgPref::favorite},
        {"reserved1", K::Number, nullptr, &dlgPref::reserved1},
        {"reservedValues", K::Numbers, nullptr, nullptr, &dlgPref::reservedValues},
        {"reserved2", K::Number, nullptr, &dlgPref::reserved2},
        {"savedChoices", K::Numbers, nullptr, nullptr, &dlgPref::savedChoices},
    }};
    return fields;
}

void dlgPref::Serialize(Archive& ar)
{
    for (const Field& f : Fields()) {
        switch (f.kind) {
        case Field::Kind::Text:
            ar.io(this->*f.text);
            break;
        case Field::Kind::Number:
            ar.io(this->*f.number);
            break;
        case Field::Kind::Numbers:
            for (auto& v : this->*f.numbers)
                ar.io(v);
            break;
        }
    }
}

namespace {

// The fields the defaults set; the reserved ones and the saved choices keep theirs.
void applyDefault(dlgPref& e, int slot)
{
    const CalculatorDescriptor& d = kCalculators[slot];
    e.id = slot;
    e.name = QString::fromUtf8(d.name);
    e.system = QString::fromUtf8(d.system);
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
