/*
 * Holds one patient's values by kind and moves them to and from a JSON file. A plausible range
 * leads to a kind through KindOfRange, and a kind to its name in the file and back through one
 * table, so reader and writer agree. SessionPatient gives the one shared set, while the file
 * functions work on whatever set they are passed. ReadPatientFile fills a set of its own and
 * replaces the caller's only when every entry has passed; both file functions return an empty text
 * for success and the reason otherwise.
 */
#include "formulas/Patient.h"

#include "formulas/Sex.h"
#include "quantities/NumberText.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <array>
#include <cmath>
#include <utility>

namespace {

struct NamedKind {
    PatientKind kind;
    const char* name;
};

// These names are the keys of the patient file, so changing one makes files written with the old
// name unreadable. A new kind needs an entry here: without one it would be written under an empty
// key, which ReadPatientFile refuses. ByRange and None are left out on purpose, as they hold no
// value.
constexpr std::array kNames{
    NamedKind{PatientKind::Weight, "weight"},
    NamedKind{PatientKind::Height, "height"},
    NamedKind{PatientKind::Age, "age"},
    NamedKind{PatientKind::Sex, "sex"},
    NamedKind{PatientKind::Creatinine, "creatinine"},
    NamedKind{PatientKind::UreaNitrogen, "urea"},
    NamedKind{PatientKind::Albumin, "albumin"},
    NamedKind{PatientKind::TotalProtein, "total-protein"},
    NamedKind{PatientKind::Triglyceride, "triglyceride"},
    NamedKind{PatientKind::Sodium, "sodium"},
    NamedKind{PatientKind::Chloride, "chloride"},
    NamedKind{PatientKind::Bicarbonate, "bicarbonate"},
    NamedKind{PatientKind::Glucose, "glucose"},
    NamedKind{PatientKind::Calcium, "calcium"},
    NamedKind{PatientKind::Haemoglobin, "haemoglobin"},
    NamedKind{PatientKind::Haematocrit, "haematocrit"},
    NamedKind{PatientKind::PaO2, "pao2"},
    NamedKind{PatientKind::PaCO2, "paco2"},
    NamedKind{PatientKind::FiO2, "fio2"},
    NamedKind{PatientKind::HeartRate, "heart-rate"},
    NamedKind{PatientKind::CystatinC, "cystatin-c"},
    NamedKind{PatientKind::RespiratoryRate, "respiratory-rate"},
    NamedKind{PatientKind::SystolicPressure, "systolic"},
    NamedKind{PatientKind::MeanArterialPressure, "map"},
    NamedKind{PatientKind::PfRatio, "pf-ratio"},
    NamedKind{PatientKind::Platelets, "platelets"},
    NamedKind{PatientKind::Bilirubin, "bilirubin"},
    NamedKind{PatientKind::Inr, "inr"},
    NamedKind{PatientKind::Gcs, "gcs"},
    NamedKind{PatientKind::Egfr, "egfr"},
    NamedKind{PatientKind::AlbuminCreatinineRatio, "acr"},
    NamedKind{PatientKind::BodySurfaceArea, "bsa"},
    NamedKind{PatientKind::IdealWeight, "ideal-weight"},
};

} // namespace

// Ranges are recognised by address, not by content, so the caller must pass the plausible:: object
// itself; a copy, like a null pointer, gives None. Both age ranges lead to Age, so an adult form
// and a general one share the value. Kinds without a range in the table, such as Sex, Platelets or
// Gcs, can never come from here and have to be named by the input.
PatientKind KindOfRange(const PlausibleRange* range)
{
    using namespace plausible;
    static const std::array<std::pair<const PlausibleRange*, PatientKind>, 26> kinds{{
        {&kWeight, PatientKind::Weight},
        {&kHeight, PatientKind::Height},
        {&kAge, PatientKind::Age},
        {&kAdultAge, PatientKind::Age},
        {&kSerumCreatinine, PatientKind::Creatinine},
        {&kUreaNitrogen, PatientKind::UreaNitrogen},
        {&kSerumAlbumin, PatientKind::Albumin},
        {&kTotalProtein, PatientKind::TotalProtein},
        {&kTriglyceride, PatientKind::Triglyceride},
        {&kSerumSodium, PatientKind::Sodium},
        {&kSerumChloride, PatientKind::Chloride},
        {&kBicarbonate, PatientKind::Bicarbonate},
        {&kGlucose, PatientKind::Glucose},
        {&kCalcium, PatientKind::Calcium},
        {&kHaemoglobin, PatientKind::Haemoglobin},
        {&kHaematocrit, PatientKind::Haematocrit},
        {&kPaO2, PatientKind::PaO2},
        {&kPaCO2, PatientKind::PaCO2},
        {&kFiO2, PatientKind::FiO2},
        {&kHeartRate, PatientKind::HeartRate},
        {&kCystatinC, PatientKind::CystatinC},
        {&kRespiratoryRate, PatientKind::RespiratoryRate},
        {&kSystolicPressure, PatientKind::SystolicPressure},
        {&kEgfr, PatientKind::Egfr},
        {&kAlbuminCreatinineRatio, PatientKind::AlbuminCreatinineRatio},
        {&kBodySurfaceArea, PatientKind::BodySurfaceArea},
    }};
    for (const auto& [r, kind] : kinds)
        if (r == range)
            return kind;
    return PatientKind::None;
}

QString PatientKindName(PatientKind kind)
{
    for (const NamedKind& named : kNames)
        if (named.kind == kind)
            return QString::fromLatin1(named.name);
    return {};
}

std::optional<PatientKind> PatientKindFromName(const QString& name)
{
    for (const NamedKind& named : kNames)
        if (name == QLatin1String(named.name))
            return named.kind;
    return std::nullopt;
}

void PatientSet::set(PatientKind kind, PatientValue value)
{
    // These two say how an input is bound and are not values; storing them would put entries
    // without a name in the file.
    if (kind == PatientKind::ByRange || kind == PatientKind::None)
        return;
    // A later value of the same kind replaces the earlier one.
    m_values[kind] = std::move(value);
}

const PatientValue* PatientSet::find(PatientKind kind) const
{
    // The pointer leads into the map. It survives the setting of other kinds, but not clear() or
    // the replacement of the whole set by ReadPatientFile.
    const auto it = m_values.find(kind);
    return it == m_values.end() ? nullptr : &it->second;
}

PatientSet& SessionPatient()
{
    // Created at the first call and then the same object for every caller, so a change through the
    // reference is seen by all of them.
    static PatientSet patient;
    return patient;
}

QString CarriedText(double base, double factor)
{
    const double shown = base * factor;
    // Infinity and NaN have no usable magnitude, and converting their logarithm to int would be
    // undefined.
    if (!std::isfinite(shown))
        return FormatFixed(shown, 0);
    // The power of ten of the first digit; zero is set apart because its logarithm is minus
    // infinity. 97.24 has magnitude 1 and gets 2 decimals, 0.97 has -1 and gets 4. From 1000 up
    // there are no decimals, and whole digits are kept: 12345 stays "12345".
    const int magnitude = shown == 0.0 ? 0 : int(std::floor(std::log10(std::fabs(shown))));
    QString text = FormatFixed(shown, std::max(0, 3 - magnitude));
    // Zeros are cut only behind a decimal point, or "1500" would become "15". "70.00" loses its
    // zeros and then the bare point, giving "70".
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

namespace {
// The marker that ReadPatientFile demands and WritePatientFile writes; the two must use the same
// key.
constexpr const char* kTag = "quorvane-patient";
} // namespace

QString ReadPatientFile(const QString& path, PatientSet& patient)
{
    QFile file(path);
    // No file is no error: the result is success and the caller's set stays as it was, as for a
    // blank file below.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: cannot be read (%2)").arg(path, file.errorString());
    // Larger than any patient's values: not such a file.
    if (file.size() > 1 << 20)
        return QStringLiteral("%1: is not a Quorvane patient file (too large)").arg(path);
    const QByteArray bytes = file.readAll();
    if (bytes.trimmed().isEmpty())
        return {};
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject root = doc.object();
    // The marker must be the number 1; a string "1" is refused. Reading the root before this test
    // does no harm, since object() gives an empty object for any other document. The parser's
    // message is added only when the text was no JSON at all.
    if (!doc.isObject() || root.value(QLatin1String(kTag)) != QJsonValue(1) ||
        !root.value(QLatin1String("values")).isObject())
        return QStringLiteral("%1: is not a Quorvane patient file%2")
            .arg(path, doc.isNull() ? QStringLiteral(" (%1)").arg(error.errorString()) : QString());
    PatientSet read;
    // The file does not hold this setting, so it is carried over; otherwise the move at the end
    // would reset it to its default.
    read.sharing = patient.sharing;
    const QJsonObject values = root.value(QLatin1String("values")).toObject();
    // The first entry that fails ends the reading, and the values already gathered are dropped
    // with the local set.
    for (auto it = values.begin(); it != values.end(); ++it) {
        const std::optional<PatientKind> kind = PatientKindFromName(it.key());
        const QJsonObject v = it.value().toObject();
        const auto bad = [&](const char* why) {
            return QStringLiteral("%1: value '%2' %3").arg(path, it.key(), QLatin1String(why));
        };
        if (!kind)
            return bad("is no value Quorvane carries");
        if (!it.value().isObject())
            return bad("is not an object");
        PatientValue value;
        // A member that is absent or not a string reads as an empty text. That is accepted for
        // unit and source, while text and time are tested below.
        value.text = v.value(QLatin1String("text")).toString();
        value.unit = v.value(QLatin1String("unit")).toString();
        value.source = v.value(QLatin1String("source")).toString();
        value.time = QDateTime::fromString(v.value(QLatin1String("time")).toString(), Qt::ISODate);
        if (!value.time.isValid())
            return bad("has no valid \"time\"");
        // The sex is a choice: its text must name one, and base stays 0 whatever the file holds.
        if (*kind == PatientKind::Sex) {
            if (SexOfName(value.text) == Sex::None)
                return bad("must be \"Male\" or \"Female\"");
        } else {
            const QJsonValue base = v.value(QLatin1String("base"));
            const NumberReading typed = ReadNumberText(value.text);
            if (!base.isDouble() || !std::isfinite(base.toDouble()) || base.toDouble() <= 0.0)
                return bad("needs a positive number \"base\"");
            // Written as a negated comparison so that NaN is refused along with zero and negative
            // numbers.
            if (typed.shape != TextShape::Plain || typed.tooLarge || !(typed.value > 0.0f))
                return bad("needs its \"text\" as a plain positive number");
            value.base = base.toDouble();
        }
        read.set(*kind, std::move(value));
    }
    // The only place where the caller's set changes, reached when all entries are valid.
    patient = std::move(read);
    return {};
}

QString WritePatientFile(const QString& path, const PatientSet& patient)
{
    QJsonObject values;
    for (const auto& [kind, value] : patient.values()) {
        // Each value needs a valid time: an invalid one is written as an empty text, which
        // ReadPatientFile refuses. The ISO form keeps whole seconds only.
        QJsonObject v{{QStringLiteral("text"), value.text},
                      {QStringLiteral("source"), value.source},
                      {QStringLiteral("time"), value.time.toString(Qt::ISODate)}};
        // The sex has neither number nor unit, and the reader asks for neither.
        if (kind != PatientKind::Sex) {
            v.insert(QStringLiteral("base"), value.base);
            v.insert(QStringLiteral("unit"), value.unit);
        }
        values.insert(PatientKindName(kind), v);
    }
    const QJsonObject root{{QLatin1String(kTag), 1}, {QStringLiteral("values"), values}};
    // QSaveFile writes to a temporary file that takes the place of the target at commit(), so a
    // failure before that leaves an existing file untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("%1: cannot be written (%2)").arg(path, file.errorString());
    // Set before the content is written, so the values are never in a file with wider permissions
    // where the call takes effect.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    // A failed write needs no test of its own: QSaveFile remembers it and commit() then returns
    // false.
    if (!file.commit())
        return QStringLiteral("%1: cannot be written (%2)").arg(path, file.errorString());
    return {};
}
