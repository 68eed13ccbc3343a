// The patient's values carried from form to form: what one Calculate used fills the empty boxes of
// the next form opened, in that form's units, marked as carried until typed over.
#include "formulas/Patient.h"
#include "resources/BodySizeIds.h"
#include "resources/CardioIds.h"
#include "resources/NewEquationIds.h"
#include "resources/RenalIds.h"
#include "tests/forms/FormTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

using namespace formtest;

QString step(int id, const char* text)
{
    return QString::number(id) + QLatin1Char('=') + QString::fromUtf8(text);
}

class PatientCarry : public testing::Test {
protected:
    void SetUp() override
    {
        SessionPatient().clear();
        SessionPatient().sharing = true;
    }
    void TearDown() override
    {
        SessionPatient().clear();
        SessionPatient().sharing = true;
    }

    // Body mass index, then CKD-EPI 2021 in mg/dl: the patient.
    void enterPatient()
    {
        auto bmi = openForm(0);
        ASSERT_NE(bmi, nullptr);
        applyAll(*bmi, {step(idc::BMIDlg::Weight, "70"), step(idc::BMIDlg::Height, "175"), "calculate"});
        auto ckd = openForm(23, SavedChoices{2, 1});
        ASSERT_NE(ckd, nullptr);
        applyAll(*ckd, {step(idc::CCkdEpi2021::Age, "60"), step(idc::CCkdEpi2021::Sex, "#1"),
                        step(idc::CCkdEpi2021::Creatinine, "1.1"), "calculate"});
        ASSERT_FALSE(ckd->itemText(idc::CCkdEpi2021::Egfr).isEmpty());
    }

    static QString from(PatientKind kind)
    {
        const PatientValue* value = SessionPatient().find(kind);
        return value ? QStringLiteral("from %1, %2")
                           .arg(value->source, value->time.toString(QStringLiteral("HH:mm")))
                     : QString();
    }
};

struct Carried {
    int catalogueId;
    int item;
    const char* shows; // its text, or the list's entry
    PatientKind kind;
};

TEST_F(PatientCarry, BodyMassIndexAndCkdEpiFillTheNextFormsMarkedAsCarried)
{
    enterPatient();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<Carried> rows{
        {2, idc::CCockCroftDlg::Weight, "70", PatientKind::Weight},
        {2, idc::CCockCroftDlg::Age, "60", PatientKind::Age},
        // 1.1 mg/dl in the umol/l the form's saved unit shows.
        {2, idc::CCockCroftDlg::Creatinine, "97.24", PatientKind::Creatinine},
        {2, idc::CCockCroftDlg::Gender, "Female", PatientKind::Sex},
        {26, idc::CMifflinStJeor::Weight, "70", PatientKind::Weight},
        {26, idc::CMifflinStJeor::Height, "175", PatientKind::Height},
        {26, idc::CMifflinStJeor::Age, "60", PatientKind::Age},
        {26, idc::CMifflinStJeor::Sex, "Female", PatientKind::Sex},
        {27, idc::CPredictedBodyWeight::Height, "175", PatientKind::Height},
        {27, idc::CPredictedBodyWeight::Sex, "Female", PatientKind::Sex},
        {24, idc::CCystatinGfr::Age, "60", PatientKind::Age},
        {24, idc::CCystatinGfr::Sex, "Female", PatientKind::Sex},
        {24, idc::CCystatinGfr::Creatinine, "97.24", PatientKind::Creatinine},
    };
    for (const Carried& row : rows) {
        SCOPED_TRACE(testing::Message() << "form " << row.catalogueId << " item " << row.item);
        auto form = openForm(row.catalogueId);
        ASSERT_NE(form, nullptr);
        QWidget* widget = form->item(row.item);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(form->itemText(row.item), QString::fromUtf8(row.shows));
        const QString note = from(row.kind);
        EXPECT_TRUE(note.startsWith(row.kind == PatientKind::Weight || row.kind == PatientKind::Height
                                        ? QStringLiteral("from Body Mass Index, ")
                                        : QStringLiteral("from eGFR (CKD-EPI 2021), ")))
            << note.toStdString();
        EXPECT_EQ(form->carriedFrom(row.item), note);
        EXPECT_EQ(widget->toolTip(), note);
        EXPECT_TRUE(widget->accessibleDescription().contains(note))
            << widget->accessibleDescription().toStdString();
        EXPECT_FALSE(widget->styleSheet().isEmpty()) << "no visible mark";
    }
    // The cystatin itself was never typed: its box stays empty and unmarked.
    auto cystatin = openForm(24);
    EXPECT_EQ(cystatin->itemText(idc::CCystatinGfr::Cystatin), QString());
    EXPECT_EQ(cystatin->carriedFrom(idc::CCystatinGfr::Cystatin), QString());
}

TEST_F(PatientCarry, CarriedValuesCalculateAndTypingOverMakesTheValueTheFormsOwn)
{
    enterPatient();
    ASSERT_FALSE(HasFatalFailure());
    auto cockcroft = openForm(2);
    apply(*cockcroft, "calculate");
    // The carried values give what the same values typed give.
    SessionPatient().sharing = false;
    auto typed = openForm(2);
    applyAll(*typed, {step(idc::CCockCroftDlg::Weight, "70"), step(idc::CCockCroftDlg::Age, "60"),
                      step(idc::CCockCroftDlg::Creatinine, "97.24"), step(idc::CCockCroftDlg::Gender, "#1"),
                      "calculate"});
    SessionPatient().sharing = true;
    EXPECT_FALSE(typed->itemText(idc::CCockCroftDlg::Result).isEmpty());
    EXPECT_EQ(cockcroft->itemText(idc::CCockCroftDlg::Result), typed->itemText(idc::CCockCroftDlg::Result));

    type(*cockcroft, idc::CCockCroftDlg::Weight, QStringLiteral("80"));
    QWidget* weight = cockcroft->item(idc::CCockCroftDlg::Weight);
    EXPECT_EQ(cockcroft->carriedFrom(idc::CCockCroftDlg::Weight), QString());
    EXPECT_EQ(weight->toolTip(), QString());
    EXPECT_TRUE(weight->styleSheet().isEmpty());
    EXPECT_EQ(weight->accessibleDescription(), QStringLiteral("kg")) << "the unit alone again";
    // The age is still carried; the weight now enters the set from this form.
    EXPECT_FALSE(cockcroft->carriedFrom(idc::CCockCroftDlg::Age).isEmpty());
    apply(*cockcroft, "calculate");
    ASSERT_NE(SessionPatient().find(PatientKind::Weight), nullptr);
    EXPECT_EQ(SessionPatient().find(PatientKind::Weight)->text, QStringLiteral("80"));
    EXPECT_EQ(SessionPatient().find(PatientKind::Weight)->source,
              QStringLiteral("Estimated Clearance of Creatinine (Cockroft)"));
    EXPECT_TRUE(SessionPatient().find(PatientKind::Age)->source.contains(QStringLiteral("CKD-EPI")));

    // Picking another unit of a carried box says the number is the user's own.
    auto mifflin = openForm(26);
    ASSERT_FALSE(mifflin->carriedFrom(idc::CMifflinStJeor::Height).isEmpty());
    apply(*mifflin, step(idc::CMifflinStJeor::HeightUnit, "#1"));
    EXPECT_EQ(mifflin->carriedFrom(idc::CMifflinStJeor::Height), QString());
}

// Results are the patient's values too: an eGFR and an albumin/creatinine ratio shown by one form
// fill the kidney failure risk form, in its ACR unit; a result the hint line doubts is not carried.
TEST_F(PatientCarry, EgfrAndAcrResultsFillTheKidneyFailureRisk)
{
    enterPatient();
    ASSERT_FALSE(HasFatalFailure());
    auto acr = openForm(15);
    ASSERT_NE(acr, nullptr);
    // Albumin 3 mg/dL, creatinine 10 mmol/l: 26.5 mg/g.
    applyAll(*acr,
             {step(idc::CMicroalbuminuria::Albumin, "3"), step(idc::CMicroalbuminuria::AlbuminUnits, "#2"),
              step(idc::CMicroalbuminuria::Creatinine, "10"),
              step(idc::CMicroalbuminuria::CreatinineUnits, "#1"), "calculate"});
    const QString ratio = acr->itemText(idc::CMicroalbuminuria::Result).trimmed();
    ASSERT_FALSE(ratio.isEmpty());

    auto kfre = openForm(45, SavedChoices{1}); // ACR in mg/mmol
    ASSERT_NE(kfre, nullptr);
    EXPECT_EQ(kfre->itemText(idc::CKidneyFailureRisk::Egfr), SessionPatient().find(PatientKind::Egfr)->text);
    EXPECT_TRUE(from(PatientKind::Egfr).startsWith(QStringLiteral("from eGFR (CKD-EPI 2021), ")));
    EXPECT_EQ(kfre->carriedFrom(idc::CKidneyFailureRisk::Egfr), from(PatientKind::Egfr));
    EXPECT_EQ(kfre->itemText(idc::CKidneyFailureRisk::Acr),
              CarriedText(SessionPatient().find(PatientKind::AlbuminCreatinineRatio)->base,
                          double(AlbuminCreatinineRatioResult().factors[1])));
    EXPECT_EQ(kfre->carriedFrom(idc::CKidneyFailureRisk::Acr), from(PatientKind::AlbuminCreatinineRatio));
    EXPECT_EQ(kfre->itemText(idc::CKidneyFailureRisk::Age), QStringLiteral("60"));
    EXPECT_EQ(kfre->itemText(idc::CKidneyFailureRisk::Sex), QStringLiteral("Female"));

    // An EKFC eGFR with a creatinine the hint line doubts stays out of the set.
    SessionPatient().clear();
    auto ekfc = openForm(46);
    applyAll(*ekfc, {step(idc::CEkfc::Age, "60"), step(idc::CEkfc::Sex, "#0"),
                     step(idc::CEkfc::Creatinine, "1.0"), "calculate"});
    ASSERT_FALSE(ekfc->itemText(idc::CEkfc::Egfr).isEmpty());
    EXPECT_EQ(SessionPatient().find(PatientKind::Egfr), nullptr) << "1.0 umol/l is a unit slip";
    applyAll(*ekfc, {step(idc::CEkfc::Creatinine, "88.4"), "calculate"});
    ASSERT_NE(SessionPatient().find(PatientKind::Egfr), nullptr);
    EXPECT_EQ(SessionPatient().find(PatientKind::Egfr)->text, QStringLiteral("78"));
}

TEST_F(PatientCarry, OnlyValuesTakenAsTheyStandEnterTheSet)
{
    auto bmi = openForm(0);
    // 700 kg is beyond any patient; "17O" is no number.
    applyAll(*bmi, {step(idc::BMIDlg::Weight, "700"), step(idc::BMIDlg::Height, "17O"), "calculate"});
    EXPECT_EQ(SessionPatient().find(PatientKind::Weight), nullptr);
    EXPECT_EQ(SessionPatient().find(PatientKind::Height), nullptr);
    // An implausible value is most likely a unit slip: not carried on either.
    applyAll(*bmi, {step(idc::BMIDlg::Weight, "70"), step(idc::BMIDlg::Height, "1.75"), "calculate"});
    EXPECT_NE(SessionPatient().find(PatientKind::Weight), nullptr);
    EXPECT_EQ(SessionPatient().find(PatientKind::Height), nullptr);
    // A sex list's default pick left alone is no value of the patient; a pick is.
    auto cockcroft = openForm(2);
    applyAll(*cockcroft,
             {step(idc::CCockCroftDlg::Age, "60"), step(idc::CCockCroftDlg::Creatinine, "90"), "calculate"});
    EXPECT_EQ(SessionPatient().find(PatientKind::Sex), nullptr);
    applyAll(*cockcroft, {step(idc::CCockCroftDlg::Gender, "#1"), "calculate"});
    ASSERT_NE(SessionPatient().find(PatientKind::Sex), nullptr);
    EXPECT_EQ(SessionPatient().find(PatientKind::Sex)->text, QStringLiteral("Female"));
}

TEST_F(PatientCarry, SharingOffNeitherFillsNorKeeps)
{
    enterPatient();
    ASSERT_FALSE(HasFatalFailure());
    SessionPatient().sharing = false;
    auto cockcroft = openForm(2);
    EXPECT_EQ(cockcroft->itemText(idc::CCockCroftDlg::Weight), QString());
    EXPECT_EQ(cockcroft->carriedFrom(idc::CCockCroftDlg::Weight), QString());
    applyAll(*cockcroft, {step(idc::CCockCroftDlg::Weight, "55"), "calculate"});
    EXPECT_EQ(SessionPatient().find(PatientKind::Weight)->text, QStringLiteral("70"));
}

TEST(PatientValues, CarriedTextKeepsFourSignificantDigits)
{
    EXPECT_EQ(CarriedText(97.2399, 1.0), QStringLiteral("97.24"));
    EXPECT_EQ(CarriedText(97.24, 0.0113122175), QStringLiteral("1.1"));
    EXPECT_EQ(CarriedText(70.0, 2.2046), QStringLiteral("154.3"));
    EXPECT_EQ(CarriedText(12345.0, 1.0), QStringLiteral("12345"));
    EXPECT_EQ(CarriedText(0.0, 1.0), QStringLiteral("0"));
    EXPECT_EQ(CarriedText(0.0125, 1.0), QStringLiteral("0.0125"));
}

} // namespace

// The bedside scores: MAP, P/F and GCS are results of their own forms, which SOFA and qSOFA take in
// their units, with the laboratory values one score hands the next. Controls: item k is 2001 + k.
TEST_F(PatientCarry, ScoresTakeTheResultsOfMapPfAndGcsAndTheLaboratoryValues)
{
    auto map = openForm(34); // mmHg: the slots were never saved
    applyAll(*map, {"2001=120", "2003=80", "calculate"});
    ASSERT_EQ(map->itemText(2005), QStringLiteral("93.3"));
    auto pf = openForm(30, SavedChoices{1});
    applyAll(*pf, {"1281=80", "1283=40", "calculate"});
    ASSERT_EQ(pf->itemText(1284), QStringLiteral("200"));
    auto gcs = openForm(41);
    applyAll(*gcs, {"2001=#1", "2002=#1", "2003=#1"});
    ASSERT_EQ(gcs->itemText(2005), QStringLiteral("12"));
    auto pugh = openForm(43);
    applyAll(*pugh, {"2001=2.5", "2002=3.0", "2003=1.5", "2004=#1", "2005=#0"});
    ASSERT_EQ(pugh->itemText(2006), QStringLiteral("8"));

    const std::vector<Carried> rows{
        {40, 2001, "200", PatientKind::PfRatio},
        {40, 2004, "2.5", PatientKind::Bilirubin},
        {40, 2005, "93.3", PatientKind::MeanArterialPressure},
        {40, 2007, "12", PatientKind::Gcs},
        {39, 2003, "120", PatientKind::SystolicPressure},
        {42, 2005, "120", PatientKind::SystolicPressure},
        {44, 2001, "2.5", PatientKind::Bilirubin},
        {44, 2003, "1.5", PatientKind::Inr},
        {44, 2005, "3", PatientKind::Albumin},
    };
    for (const Carried& row : rows) {
        SCOPED_TRACE(testing::Message() << "form " << row.catalogueId << " item " << row.item);
        auto form = openForm(row.catalogueId);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->itemText(row.item), QString::fromUtf8(row.shows));
        EXPECT_FALSE(from(row.kind).isEmpty());
        EXPECT_EQ(form->carriedFrom(row.item), from(row.kind));
    }
    // A GCS under 15 ticks qSOFA's altered mentation, marked as carried.
    auto qsofa = openForm(39);
    auto* mentation = qsofa->item<QCheckBox>(2002);
    ASSERT_NE(mentation, nullptr);
    EXPECT_TRUE(mentation->isChecked());
    EXPECT_EQ(qsofa->carriedFrom(2002), from(PatientKind::Gcs));
}

TEST_F(PatientCarry, TheBodySurfaceAreaFeedsFickAndTheMeasuredClearance)
{
    auto bsa = openForm(1);
    ASSERT_NE(bsa, nullptr);
    applyAll(*bsa, {step(idc::BSADlg::Weight, "70"), step(idc::BSADlg::Height, "175"),
                    step(idc::BSADlg::Equation, "#2"), "calculate"});
    ASSERT_EQ(bsa->itemText(idc::BSADlg::Result).trimmed(), QStringLiteral("1.84"));
    const std::vector<Carried> rows{
        {22, idc::CQCardFick::Bsa, "1.84", PatientKind::BodySurfaceArea},
        {12, idc::CMeasuredCreatClearence::BodySurface, "1.84", PatientKind::BodySurfaceArea},
    };
    for (const Carried& row : rows) {
        SCOPED_TRACE(testing::Message() << "form " << row.catalogueId);
        auto form = openForm(row.catalogueId);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->itemText(row.item), QString::fromUtf8(row.shows));
        EXPECT_FALSE(from(row.kind).isEmpty());
        EXPECT_EQ(form->carriedFrom(row.item), from(row.kind));
    }
}

TEST_F(PatientCarry, AScoreBoxInAnotherUnitThanItsFirstIsNotHandedOn)
{
    // A bilirubin typed in umol/l (the list's second unit, which has no record) is not carried: only
    // values in the first unit are, so the next form never reads it in the wrong unit.
    auto pugh = openForm(43);
    applyAll(*pugh, {"2501=#1", "2001=42.8", "2002=3.0", "2003=1.5", "2004=#1", "2005=#0"});
    ASSERT_EQ(pugh->itemText(2006), QStringLiteral("8"));
    EXPECT_EQ(SessionPatient().find(PatientKind::Bilirubin), nullptr);
    EXPECT_NE(SessionPatient().find(PatientKind::Inr), nullptr);
}
