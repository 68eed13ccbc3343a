#include "formulas/Patient.h"

#include "quantities/NumberText.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

struct NamedKind {
    PatientKind kind;
    const char* name;
};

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
};

} // namespace

PatientKind KindOfRange(const PlausibleRange* range)
{
    using namespace plausible;
    static const std::array<std::pair<const PlausibleRange*, PatientKind>, 21> kinds{{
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
    if (kind == PatientKind::ByRange || kind == PatientKind::None)
        return;
    m_values[kind] = std::move(value);
}

const PatientValue* PatientSet::find(PatientKind kind) const
{
    const auto it = m_values.find(kind);
    return it == m_values.end() ? nullptr : &it->second;
}

PatientSet& SessionPatient()
{
    static PatientSet patient;
    return patient;
}

QString CarriedText(double base, double factor)
{
    const double shown = base * factor;
    if (!std::isfinite(shown))
        return FormatFixed(shown, 0);
    const int magnitude = shown == 0.0 ? 0 : int(std::floor(std::log10(std::fabs(shown))));
    QString text = FormatFixed(shown, std::max(0, 3 - magnitude));
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}
