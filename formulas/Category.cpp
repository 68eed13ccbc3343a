#include "formulas/Category.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

Category band(const char16_t* text, Severity severity)
{
    return {QString::fromUtf16(text), severity};
}

} // namespace

std::optional<double> ShownNumber(const QString& shown)
{
    const QString text = shown.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    std::string ascii;
    ascii.reserve(std::size_t(text.size()));
    bool digit = false;
    bool point = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9')
            digit = true;
        else if ((c == u'.' || c == u',') && !point) {
            point = true; // a field the window shows with a decimal comma
            ascii += '.';
            continue;
        } else if (!(c == u'-' && i == 0))
            return std::nullopt;
        ascii += char(c);
    }
    if (!digit)
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<Category> BmiCategory(double bmi)
{
    if (!std::isfinite(bmi) || bmi <= 0.0)
        return std::nullopt;
    if (bmi < 18.5)
        return band(u"Underweight (WHO adult class <18.5)", Severity::Abnormal);
    if (bmi < 25.0)
        return band(u"Normal weight (WHO adult class 18.5\u201324.9)", Severity::Normal);
    if (bmi < 30.0)
        return band(u"Overweight (WHO adult class 25.0\u201329.9)", Severity::Borderline);
    if (bmi < 35.0)
        return band(u"Obesity class I (WHO adult class 30.0\u201334.9)", Severity::Abnormal);
    if (bmi < 40.0)
        return band(u"Obesity class II (WHO adult class 35.0\u201339.9)", Severity::Abnormal);
    return band(u"Obesity class III (WHO adult class \u226540)", Severity::Critical);
}

std::optional<GfrStage> GfrStageOf(double gfr)
{
    if (!std::isfinite(gfr) || gfr < 0.0)
        return std::nullopt;
    if (gfr >= 90.0)
        return GfrStage::G1;
    if (gfr >= 60.0)
        return GfrStage::G2;
    if (gfr >= 45.0)
        return GfrStage::G3a;
    if (gfr >= 30.0)
        return GfrStage::G3b;
    if (gfr >= 15.0)
        return GfrStage::G4;
    return GfrStage::G5;
}

std::optional<Category> GfrCategory(double gfr)
{
    const std::optional<GfrStage> stage = GfrStageOf(gfr);
    if (!stage)
        return std::nullopt;
    switch (*stage) {
    case GfrStage::G1:
        return band(u"KDIGO G1: normal or high", Severity::Normal);
    case GfrStage::G2:
        return band(u"KDIGO G2: mildly decreased", Severity::Borderline);
    case GfrStage::G3a:
        return band(u"KDIGO G3a: mildly to moderately decreased", Severity::Abnormal);
    case GfrStage::G3b:
        return band(u"KDIGO G3b: moderately to severely decreased", Severity::Abnormal);
    case GfrStage::G4:
        return band(u"KDIGO G4: severely decreased", Severity::Abnormal);
    case GfrStage::G5:
        return band(u"KDIGO G5: kidney failure", Severity::Critical);
    }
    return std::nullopt;
}

std::optional<AlbuminuriaStage> AlbuminuriaStageOf(double acr, AcrUnit unit)
{
    if (!std::isfinite(acr) || acr < 0.0)
        return std::nullopt;
    // 30 and 300 mg/g are 3 and 30 mg/mmol; both upper limits belong to A2.
    const double a2From = unit == AcrUnit::MgPerG ? 30.0 : 3.0;
    const double a2To = unit == AcrUnit::MgPerG ? 300.0 : 30.0;
    if (acr < a2From)
        return AlbuminuriaStage::A1;
    if (acr <= a2To)
        return AlbuminuriaStage::A2;
    return AlbuminuriaStage::A3;
}

std::optional<Category> AlbuminuriaCategory(double acr, AcrUnit unit)
{
    const std::optional<AlbuminuriaStage> stage = AlbuminuriaStageOf(acr, unit);
    if (!stage)
        return std::nullopt;
    switch (*stage) {
    case AlbuminuriaStage::A1:
        return band(u"KDIGO A1: normal to mildly increased", Severity::Normal);
    case AlbuminuriaStage::A2:
        return band(u"KDIGO A2: moderately increased", Severity::Borderline);
    case AlbuminuriaStage::A3:
        return band(u"KDIGO A3: severely increased", Severity::Abnormal);
    }
    return std::nullopt;
}

std::optional<Category> FenaCategory(double percent)
{
    if (!std::isfinite(percent) || percent < 0.0)
        return std::nullopt;
    if (percent < 1.0)
        return band(u"Below 1 %: suggests prerenal", Severity::Borderline);
    if (percent <= 2.0)
        return band(u"1\u20132 %: indeterminate", Severity::Borderline);
    return band(u"Above 2 %: suggests tubular injury", Severity::Abnormal);
}

std::optional<Category> QtcCategory(double ms, QtcUnit shownIn)
{
    if (!std::isfinite(ms) || ms <= 0.0)
        return std::nullopt;
    // A threshold in the unit the result is shown in, as that unit is usually written.
    const auto limit = [shownIn](double limitMs) {
        switch (shownIn) {
        case QtcUnit::Seconds:
            return QString::number(limitMs / 1000.0, 'f', 3);
        case QtcUnit::Boxes:
            return QString::number(limitMs / 40.0, 'f', 2);
        case QtcUnit::Milliseconds:
            break;
        }
        return QString::number(limitMs, 'f', 0);
    };
    const QString unit = shownIn == QtcUnit::Seconds ? QStringLiteral("s")
                         : shownIn == QtcUnit::Boxes ? QStringLiteral("boxes")
                                                     : QStringLiteral("ms");
    const QString atLeast = QString(QChar(0x2265));
    if (ms <= 390.0)
        return Category{QStringLiteral("Short (") + QChar(0x2264) + limit(390.0) + QLatin1Char(' ') + unit +
                            QLatin1Char(')'),
                        Severity::Borderline};
    if (ms < 450.0)
        return Category{
            QStringLiteral("Normal (men <%1, women <%2 %3)").arg(limit(450.0), limit(460.0), unit),
            Severity::Normal};
    if (ms < 460.0)
        return Category{
            QStringLiteral("Prolonged in men (%1%2 %3), normal in women").arg(atLeast, limit(450.0), unit),
            Severity::Borderline};
    if (ms <= 500.0)
        return Category{QStringLiteral("Prolonged (men %1%2, women %1%3 %4)")
                            .arg(atLeast, limit(450.0), limit(460.0), unit),
                        Severity::Abnormal};
    return Category{QStringLiteral("Above %1 %2: high torsade risk").arg(limit(500.0), unit),
                    Severity::Critical};
}

std::optional<Category> SerumAnionGapCategory(double gap)
{
    if (!std::isfinite(gap))
        return std::nullopt;
    if (gap < 3.0)
        return band(u"Low (below 3\u201311 mmol/l)", Severity::Borderline);
    if (gap <= 11.0)
        return band(u"Normal (3\u201311 mmol/l)", Severity::Normal);
    return band(u"High (above 3\u201311 mmol/l)", Severity::Abnormal);
}

std::optional<Category> OsmolarGapCategory(double gap)
{
    if (!std::isfinite(gap))
        return std::nullopt;
    if (gap <= 10.0)
        return band(u"Not raised (10 or less)", Severity::Normal);
    return band(u"Raised (above 10)", Severity::Abnormal);
}

std::optional<Category> CorrectedCalciumCategory(double ca)
{
    // Texts carry no unit: the result can be shown in mmol/l, mg/dl or mg/l.
    if (!std::isfinite(ca) || ca <= 0.0)
        return std::nullopt;
    if (ca < 2.20)
        return band(u"Low", Severity::Abnormal);
    if (ca <= 2.60)
        return band(u"Normal", Severity::Normal);
    if (ca < 3.00)
        return band(u"High, mild", Severity::Abnormal);
    if (ca <= 3.50)
        return band(u"High, moderate", Severity::Abnormal);
    return band(u"High, severe", Severity::Critical);
}

std::optional<Category> SodiumCategory(double na)
{
    if (!std::isfinite(na) || na <= 0.0)
        return std::nullopt;
    if (na < 125.0)
        return band(u"Low, profound (<125)", Severity::Critical);
    if (na < 130.0)
        return band(u"Low, moderate (125\u2013129)", Severity::Abnormal);
    if (na < 135.0)
        return band(u"Low, mild (130\u2013134)", Severity::Borderline);
    if (na <= 145.0)
        return band(u"Normal (135\u2013145)", Severity::Normal);
    return band(u"High (above 145)", Severity::Abnormal);
}

std::optional<Category> NeutrophilCategory(double anc)
{
    if (!std::isfinite(anc) || anc < 0.0)
        return std::nullopt;
    if (anc < 100.0)
        return band(u"Profound neutropenia (<100)", Severity::Critical);
    if (anc < 500.0)
        return band(u"Severe neutropenia (<500)", Severity::Critical);
    if (anc < 1000.0)
        return band(u"Moderate neutropenia (500\u2013999)", Severity::Abnormal);
    if (anc < 1500.0)
        return band(u"Mild neutropenia (1000\u20131499)", Severity::Borderline);
    return band(u"No neutropenia (\u22651500)", Severity::Normal);
}

std::optional<Category> AaGradientCategory(double mmHg, double fio2Percent, PressureUnit shownIn)
{
    if (!std::isfinite(mmHg) || mmHg < 0.0 || !std::isfinite(fio2Percent))
        return std::nullopt;
    // The age norm holds on room air (21 %, 20.9 % as some write it) only.
    if (fio2Percent < 20.5 || fio2Percent > 21.5)
        return band(u"No age norm off room air (FiO2 21 %)", Severity::Note);
    // Upper limit age/4 + 4: the gradient is normal from age 4 x (gradient - 4). At 18, 8.5 mmHg.
    const double fromAge = std::ceil(4.0 * (mmHg - 4.0));
    // age/4 + 4 mmHg is age/30 + 0.53 kPa (7.501 mmHg per kPa) and age/2.94 + 5.44 cmH2O.
    const QString rule = shownIn == PressureUnit::KiloPascal ? QStringLiteral("(age/30 + 0.53 kPa)")
                         : shownIn == PressureUnit::CmH2O    ? QStringLiteral("(age/2.94 + 5.44 cmH2O)")
                                                             : QStringLiteral("(age/4 + 4 mmHg)");
    if (fromAge <= 18.0)
        return Category{QStringLiteral("Normal for age ") + rule, Severity::Normal};
    if (fromAge <= 100.0)
        return Category{QStringLiteral("Normal only from age %1 %2").arg(QString::number(int(fromAge)), rule),
                        Severity::Borderline};
    return Category{QStringLiteral("Raised at any age ") + rule, Severity::Abnormal};
}

std::optional<Category> CockcroftCategory(double clearance)
{
    if (!std::isfinite(clearance) || clearance < 0.0)
        return std::nullopt;
    if (clearance >= 90.0)
        return band(u"Dosing band \u226590 ml/min: normal", Severity::Normal);
    if (clearance >= 60.0)
        return band(u"Dosing band 60\u201389: mild", Severity::Borderline);
    if (clearance >= 30.0)
        return band(u"Dosing band 30\u201359: moderate", Severity::Abnormal);
    if (clearance >= 15.0)
        return band(u"Dosing band 15\u201329: severe", Severity::Abnormal);
    return band(u"Dosing band <15: kidney failure", Severity::Critical);
}
