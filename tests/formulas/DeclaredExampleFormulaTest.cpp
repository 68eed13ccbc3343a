// Each declared calculator's worked example through its formula alone: the inputs the form would
// hand over after the example's steps (its saved choices, its opening defaults), and the texts the
// catalogue row expects. The form and quorvane-cli run the same example in their own tests.
#include "catalogue/Calculators.h"
#include "formulas/AbsoluteNeutrophilCount.h"
#include "formulas/AgeBetweenDates.h"
#include "formulas/AlbuminCorrectedAnionGap.h"
#include "formulas/AlbuminCreatinineRatio.h"
#include "formulas/AllowableBloodLoss.h"
#include "formulas/AlveolarArterialGradient.h"
#include "formulas/BasalEnergyExpenditure.h"
#include "formulas/BodyMassIndex.h"
#include "formulas/BodySurfaceArea.h"
#include "formulas/ChildrenGfr.h"
#include "formulas/CkdEpi2021.h"
#include "formulas/CockcroftGault.h"
#include "formulas/CorrectedCalcium.h"
#include "formulas/CorrectedSodiumGlucose.h"
#include "formulas/CorrectedSodiumLipids.h"
#include "formulas/CorrectedSodiumProtein.h"
#include "formulas/CystatinGfr.h"
#include "formulas/Ekfc.h"
#include "formulas/FickCardiacOutput.h"
#include "formulas/FractionalExcretionSodium.h"
#include "formulas/FractionalExcretionUrea.h"
#include "formulas/FreeWaterDeficit.h"
#include "formulas/IdealBodyWeight.h"
#include "formulas/KidneyFailureRisk.h"
#include "formulas/Mdrd4.h"
#include "formulas/Mdrd6.h"
#include "formulas/MeanArterialPressure.h"
#include "formulas/MeasuredCreatinineClearance.h"
#include "formulas/MifflinStJeor.h"
#include "formulas/OsmolarGap.h"
#include "formulas/PaO2FiO2Ratio.h"
#include "formulas/PredictedBodyWeight.h"
#include "formulas/QTcBazett.h"
#include "formulas/QTcFormulas.h"
#include "formulas/Scores.h"
#include "formulas/SerumAnionGap.h"
#include "formulas/UrinaryAnionGap.h"
#include "formulas/WinterFormula.h"
#include "platform/core/VariantTime.h"
#include "tests/common/TestSupport.h"

#include <QDateTime>
#include <QHash>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// A row's worked example as the form would read it.
class Example {
public:
    // Parses the steps once, so that the lookups below need only a control id.
    explicit Example(const CalculatorDescriptor& row)
        : m_row(row)
    {
        for (const char* step : row.example.steps) {
            const QString s = QString::fromUtf8(step);
            // Only the first '=' splits a step, so the value may contain another: "1089=130"
            // becomes id 1089 with the text "130".
            const qsizetype equals = s.indexOf(QLatin1Char('='));
            // A second step for the same id replaces the first. A step such as "1080=" stores an
            // empty text, and because the id is then present, text() returns that empty text and
            // not the opening default; this is how a row can describe a box that was cleared.
            m_steps.insert(s.left(equals).toInt(), s.mid(equals + 1));
        }
    }

    // What box `id` holds: the typed text, or what the form opens with.
    QString text(int id, const QString& initial = QString()) const { return m_steps.value(id, initial); }
    // The entry of list `id`: the one a step picks, or the one the form opens with.
    int pick(int id, int initial) const
    {
        // A list step carries a '#': "1013=#1" picks entry 1. With no step for the list, or a
        // value lacking the '#', the answer is `initial`.
        const QString v = m_steps.value(id);
        return v.startsWith(QLatin1Char('#')) ? v.mid(1).toInt() : initial;
    }
    // Saved choices are found by slot and not by control id, so each adapter has to pair the two
    // itself. A slot past the end reads as 0, which lets a row leave out trailing zeros: with the
    // single saved choice 1, saved(0) is 1 and saved(2) is 0.
    int saved(int slot) const
    {
        const auto& s = m_row.example.saved;
        return slot < int(s.size()) ? s.begin()[slot] : 0;
    }
    // A unit list whose record saved slot `slot` keeps.
    int unit(int id, int slot) const { return pick(id, saved(slot)); }
    // Only the exact text "on" counts as ticked; a control without a step is unticked.
    bool on(int id) const { return m_steps.value(id) == QLatin1String("on"); }
    QString name() const { return QString::fromUtf8(m_row.name); }
    // The step must hold the date in ISO form, such as 2001-03-04. It is turned into a number of
    // days because AgeText takes its two dates as numbers, unlike the formulas fed with box texts.
    double days(int id) const
    {
        return platform::VariantDate::fromDateTime(QDateTime::fromString(text(id), Qt::ISODate)).days;
    }

private:
    // Held by reference, so the descriptor must outlive the Example. The test passes an entry of
    // kCalculators, and the adapters return their texts by value, so nothing refers to the Example
    // after the call.
    const CalculatorDescriptor& m_row;
    QHash<int, QString> m_steps;
};

using Shown = std::map<int, QString>; // result field -> text
using Adapter = std::function<Shown(const Example&)>;

QString value(const FormulaResult& single)
{
    return single.shown();
}

// A score row: item k is control 2001 + k (unticked, unpicked, empty unless a step says otherwise),
// its sums the controls after the last item.
Shown scoreShown(const Example& e)
{
    constexpr int kFirstItem = 2001;
    // One adapter serves every row whose class is "ScoreForm", so the class cannot tell the scores
    // apart; the definition is looked up by the row's name, which therefore has to match the one
    // FindScore knows.
    const score::Definition* definition = score::FindScore(e.name());
    // With no definition the map stays empty, and the test then reports the first field the row
    // expects as not found.
    if (!definition)
        return {};
    std::vector<score::Answer> answers;
    // The answers pushed here carry no item id; their position is the only link, so answers[k]
    // must belong to items[k].
    for (std::size_t k = 0; k < definition->items.size(); ++k) {
        const int id = kFirstItem + int(k);
        // There is no default case. A new item kind needs its own case that pushes one answer,
        // otherwise all later answers would move up by one place and be read against the wrong
        // items.
        switch (definition->items[k].kind) {
        case score::Item::Kind::Check:
            answers.push_back({e.on(id) ? 1 : 0});
            break;
        case score::Item::Kind::Pick:
            // -1 means that no entry was picked, which keeps an untouched list apart from one set
            // to entry 0.
            answers.push_back({e.pick(id, -1)});
            break;
        case score::Item::Kind::Number:
            // A number item has no entry, hence -1, but a typed text and the entry of its unit
            // list, whose id is that of the box plus 500: box 2003 has its list at 2503. The list
            // opens on entry 0, and max() turns a negative pick such as "#-1" into 0.
            answers.push_back({-1, e.text(id), std::max(0, e.pick(id + 500, 0))});
            break;
        }
    }
    const std::vector<std::optional<double>> sums = score::Sums(*definition, answers, nullptr);
    Shown shown;
    // The sums are numbered on from the items: with five items at 2001 to 2005 the first sum is
    // field 2006 and the second 2007. Adding or removing an item therefore moves the result fields
    // that the catalogue row must name.
    for (std::size_t s = 0; s < sums.size(); ++s)
        shown[kFirstItem + int(definition->items.size() + s)] =
            sums[s] ? score::SumText(*sums[s]) : QString();
    // A sum without a value still has its field, with an empty text, so a row can expect an empty
    // result and not fail on a missing field.
    return shown;
}

// Maps a row's form class to the function that reads its controls and calls its formula. Control
// ids have a meaning only within one form: 1089 is an age in one entry and a sodium in another,
// and several forms share result field 1117. An entry must therefore use the ids and saved slots
// of its own form.
const std::map<std::string, Adapter>& adapters()
{
    // Built on the first call and kept for the rest of the run, so the iterators from separate
    // adapters() calls belong to the same map and can be compared.
    static const std::map<std::string, Adapter> all{
        {"ScoreForm", scoreShown},
        {"BMIDlg",
         [](const Example& e) {
             // The second argument of unit() is the saved slot: list 1011 opens on slot 0 and list
             // 1013 on slot 1. If the row saves 0 and 1 and no step touches 1013, its unit is
             // entry 1; a step "1013=#0" overrides that.
             return Shown{
                 {1110, value(BodyMassIndex(e.text(1010), e.unit(1011, 0), e.text(1012), e.unit(1013, 1)))}};
         }},
        {"BSADlg",
         [](const Example& e) {
             // The choice in list 1026 is also remembered, in slot 2, so it opens on the saved
             // entry and not on a fixed one.
             return Shown{{1034, value(BodySurfaceArea(e.text(1010), e.unit(1011, 0), e.text(1012),
                                                       e.unit(1013, 1), e.pick(1026, e.saved(2))))}};
         }},
        {"CCockCroftDlg",
         [](const Example& e) {
             // The sex list starts at -1, nothing picked, and is not taken from the saved choices.
             // An example that needs a sex must have a step for it.
             return Shown{{1046, value(CockcroftClearance({.age = e.text(1037),
                                                           .weight = e.text(1010),
                                                           .creatinine = e.text(1039),
                                                           .weightUnit = e.unit(1040, 0),
                                                           .creatinineUnit = e.unit(1041, 1),
                                                           .sex = SexOfPick(e.pick(1047, -1))}))}};
         }},
        {"ANCDlg",
         [](const Example& e) {
             return Shown{{1061, value(AbsoluteNeutrophilCount(e.text(1048), e.text(1049), e.text(1050)))}};
         }},
        {"UrinaryAnionGapDlg",
         [](const Example& e) {
             return Shown{{1072, UrinaryAnionGap(e.text(1062), e.text(1063), e.text(1064)).shown()}};
         }},
        {"SerumAnionGapDlg",
         [](const Example& e) {
             // The box ids run downwards here, 1076 to 1074, against the order of the arguments.
             // The arguments are plain texts, so a swap would still compile and show up only as a
             // wrong gap.
             return Shown{{1072, SerumAnionGap(e.text(1076), e.text(1075), e.text(1074)).shown()}};
         }},
        {"CAlveolarArterialGrad",
         [](const Example& e) {
             // Altitude, FiO2 and respiratory quotient open filled in, so an example with no steps
             // for them is calculated with 0, 21 and 0.8. The other boxes open empty. These
             // defaults repeat what the form shows and have to change together with it.
             return Shown{
                 {1087, AlveolarArterialGradient({.pao2 = e.text(1077),
                                                  .pao2Unit = e.unit(1084, 0),
                                                  .paco2 = e.text(1078),
                                                  .paco2Unit = e.unit(1085, 1),
                                                  .altitude = e.text(1079, QStringLiteral("0")),
                                                  .altitudeUnit = e.unit(1086, 2),
                                                  .fio2 = e.text(1080, QStringLiteral("21")),
                                                  .respiratoryQuotient = e.text(1081, QStringLiteral("0.8")),
                                                  .resultUnit = e.unit(1088, 3)})
                            .shown()}};
         }},
        {"CBasalEnergyExpen",
         [](const Example& e) {
             // The correction box opens on 1, so an example that leaves it alone hands over "1"
             // and not an empty text.
             return Shown{{1096, BasalEnergyExpenditure({.age = e.text(1089),
                                                         .weight = e.text(1090),
                                                         .weightUnit = e.unit(1094, 0),
                                                         .height = e.text(1091),
                                                         .heightUnit = e.unit(1095, 1),
                                                         .sex = SexOfPick(e.pick(1092, -1)),
                                                         .correction = e.text(1093, QStringLiteral("1")),
                                                         .energyUnit = e.unit(1097, 2)})
                                     .shown()}};
         }},
        {"CCorrectedCaAlbumin",
         [](const Example& e) {
             // Three lists, three slots: the first two go with boxes 1089 and 1090 in that order,
             // and the last, 1094, has slot 2.
             return Shown{{1117, CorrectedCalciumAlbumin(e.text(1089), e.unit(1092, 0), e.text(1090),
                                                         e.unit(1093, 1), e.unit(1094, 2))
                                     .shown()}};
         }},
        {"CCorrectedSodiumProtein",
         [](const Example& e) {
             // This entry and the lipid and glucose ones read the same controls, 1089, 1090 and
             // list 1093 with slot 0, and fill the same field. They differ only in the formula
             // called, so the class name alone decides which correction is tested.
             return Shown{
                 {1117, CorrectedSodiumProtein(e.text(1089), e.text(1090), e.unit(1093, 0)).shown()}};
         }},
        {"CCorrectedSodiumLipid",
         [](const Example& e) {
             return Shown{{1117, CorrectedSodiumLipid(e.text(1089), e.text(1090), e.unit(1093, 0)).shown()}};
         }},
        {"CCorrectedSodiumGlucose",
         [](const Example& e) {
             return Shown{
                 {1117, CorrectedSodiumGlucose(e.text(1089), e.text(1090), e.unit(1093, 0)).shown()}};
         }},
        {"CMeasuredCreatClearence",
         [](const Example& e) {
             // Collection time and body surface area open on 24 and 1.72; the two creatinines and
             // the urine volume must come from steps.
             return Shown{{1125, MeasuredClearance({.time = e.text(1120, QStringLiteral("24")),
                                                    .urineVolume = e.text(1121),
                                                    .urinaryCreatinine = e.text(1122),
                                                    .plasmaCreatinine = e.text(1123),
                                                    .bodySurfaceArea = e.text(1124, QStringLiteral("1.72")),
                                                    .urinaryCreatinineUnit = e.unit(1126, 0),
                                                    .plasmaCreatinineUnit = e.unit(1127, 1),
                                                    .clearanceUnit = e.unit(1128, 2)})
                                     .shown()}};
         }},
        {"CFENa",
         [](const Example& e) {
             // The boxes alternate between plasma and urine: 1089 and 1090 are the sodiums, 1091
             // and 1092 the creatinines. The input takes both plasma values first, so the ids are
             // out of sequence on purpose.
             return Shown{{1130, FractionalExcretionOfSodium({.plasmaSodium = e.text(1089),
                                                              .plasmaCreatinine = e.text(1091),
                                                              .urinarySodium = e.text(1090),
                                                              .urinaryCreatinine = e.text(1092),
                                                              .plasmaCreatinineUnit = e.unit(1094, 0),
                                                              .urinaryCreatinineUnit = e.unit(1095, 1)})
                                     .shown()}};
         }},
        {"CIdealBodyWeight",
         [](const Example& e) {
             // Slots do not follow the ids here: slot 0 belongs to list 1095 and slot 1 to list
             // 1094.
             return Shown{{1133, IdealBodyWeight(e.text(1089), e.unit(1095, 0), SexOfPick(e.pick(1092, -1)),
                                                 e.unit(1094, 1))
                                     .shown()}};
         }},
        {"CMicroalbuminuria",
         [](const Example& e) {
             // The slots follow the order albumin, creatinine, result, while the list ids are
             // 1094, 1092 and 1095. Sorting them by id would give two lists each other's saved
             // unit.
             return Shown{{1135, AlbuminCreatinineRatio({.albumin = e.text(1089),
                                                         .creatinine = e.text(1090),
                                                         .albuminUnit = e.unit(1094, 0),
                                                         .creatinineUnit = e.unit(1092, 1),
                                                         .resultUnit = e.unit(1095, 2)})
                                     .shown()}};
         }},
        {"CPlasmaOsmolarGap",
         [](const Example& e) {
             // The nitrogen list opens on "BUN" when the flag in slot 2 is set; the unit list follows it.
             const int choice = e.pick(1092, e.saved(2) != 0 ? 0 : 1);
             // List 1094 serves both nitrogen choices, so only the active one reads it. With BUN
             // (choice 0) it sets bunUnit, opening on slot 0, and ureaUnit is 0. With urea it sets
             // ureaUnit, opening on entry 0, while bunUnit keeps the saved entry. Given a saved 1
             // in slot 0 and the steps "1092=#1" and "1094=#0", bunUnit is 1 and ureaUnit 0.
             const FormulaResult t = PlasmaOsmolarGap({.sodium = e.text(1089),
                                                       .nitrogen = e.text(1090),
                                                       .glucose = e.text(1091),
                                                       .measured = e.text(1093),
                                                       .nitrogenChoice = choice,
                                                       .bunUnit = choice == 0 ? e.unit(1094, 0) : e.saved(0),
                                                       .ureaUnit = choice != 0 ? e.pick(1094, 0) : 0,
                                                       .glucoseUnit = e.unit(1095, 1)});
             // One call fills both fields, so the calculated osmolarity and the gap come from the
             // same inputs.
             return Shown{{1137, t.shown(PlasmaOsmolarGapResult::Calculated)},
                          {1138, t.shown(PlasmaOsmolarGapResult::Gap)}};
         }},
        {"CLevey",
         [](const Example& e) {
             // This nitrogen list opens on entry 0, BUN, whatever is saved; the osmolar gap form
             // takes its opening entry from a flag instead.
             const int choice = e.pick(1094, 0);
             // Unit list 1098 is shared by the two nitrogen choices in the same way as in the
             // osmolar gap entry. Slot 0 is the BUN unit, so creatinine uses slot 1 and albumin
             // slot 2.
             return Shown{{1144, SixVariableGfr({.age = e.text(1089),
                                                 .creatinine = e.text(1090),
                                                 .nitrogen = e.text(1091),
                                                 .albumin = e.text(1093),
                                                 .creatinineUnit = e.unit(1092, 1),
                                                 .nitrogenChoice = choice,
                                                 .bunUnit = choice == 0 ? e.unit(1098, 0) : e.saved(0),
                                                 .ureaUnit = choice != 0 ? e.pick(1098, 0) : 0,
                                                 .albuminUnit = e.unit(1095, 2),
                                                 .sex = SexOfPick(e.pick(1097, -1)),
                                                 .black = e.on(1143)})
                                     .shown()}};
         }},
        {"CLevey4Var",
         [](const Example& e) {
             // The ids are those of the six-variable form, but creatinine list 1092 has slot 0
             // here and slot 1 there, as this form saves no nitrogen unit.
             return Shown{{1144, FourVariableGfr({.age = e.text(1089),
                                                  .creatinine = e.text(1090),
                                                  .creatinineUnit = e.unit(1092, 0),
                                                  .sex = SexOfPick(e.pick(1097, -1)),
                                                  .black = e.on(1143)})
                                     .shown()}};
         }},
        {"CQTc",
         [](const Example& e) {
             return Shown{{1146, CorrectedQT({.qt = e.text(1089),
                                              .qtUnit = e.unit(1092, 0),
                                              .rr = e.text(1090),
                                              .rrUnit = e.unit(1094, 1),
                                              .resultUnit = e.unit(1095, 2)})
                                     .shown()}};
         }},
        {"CAgeCalculator",
         [](const Example& e) {
             // The order of the dates matters: 1169 is the first argument and 1170 the second.
             return Shown{{1172, AgeText(e.days(1169), e.days(1170)).shown()}};
         }},
        {"CAllowableBloodLoss",
         [](const Example& e) {
             // The age group is a remembered choice in slot 1, after the weight unit in slot 0.
             // Result field 1092 comes in the middle of the control ids, so it is easily mistaken
             // for an input.
             return Shown{{1092, AllowableBloodLoss({.startingHct = e.text(1089),
                                                     .allowableHct = e.text(1091),
                                                     .weight = e.text(1090),
                                                     .weightUnit = e.unit(1094, 0),
                                                     .ageGroup = e.pick(1095, e.saved(1))})
                                     .shown()}};
         }},
        {"CQCardFick",
         [](const Example& e) {
             // The form opens with 200 mL/min, in both modes; the check box asks for the index.
             return Shown{
                 {1093, CardiacOutputFick({.vo2 = e.text(1089, QStringLiteral("200")),
                                           .hb = e.text(1091),
                                           .hbUnit = e.pick(1095, 0),
                                           .sao2 = e.text(1090),
                                           .svo2 = e.text(1092),
                                           .mode = e.on(1148) ? FickMode::PerSquareMetre : FickMode::Absolute,
                                           .bsa = e.text(1094)})
                            .shown()}};
         }},
        {"CCkdEpi2021",
         [](const Example& e) {
             return Shown{{1207, CkdEpi2021({.age = e.text(1201),
                                             .sex = SexOfPick(e.pick(1202, -1)),
                                             .creatinine = e.text(1203),
                                             .creatinineUnit = e.unit(1204, 0)})
                                     .shown()}};
         }},
        {"CCystatinGfr",
         [](const Example& e) {
             // Both markers are always passed on, and a box without a step arrives as an empty
             // text. The two results have separate fields, so a row can expect one to be empty and
             // the other filled.
             const FormulaResult out = CystatinGfr({.age = e.text(1211),
                                                    .sex = SexOfPick(e.pick(1212, -1)),
                                                    .cystatin = e.text(1213),
                                                    .creatinine = e.text(1214),
                                                    .creatinineUnit = e.unit(1215, 0)});
             return Shown{{1216, out.shown(CystatinGfrResult::Cystatin)},
                          {1217, out.shown(CystatinGfrResult::Combined)}};
         }},
        {"CQTcFormulas",
         [](const Example& e) {
             // Heart rate and RR interval are both handed over as typed; which of them is used is
             // left to the formula, not decided here.
             const FormulaResult out = QTcFormulas({.qt = e.text(1221),
                                                    .qtUnit = e.unit(1222, 0),
                                                    .rate = e.text(1223),
                                                    .rr = e.text(1224),
                                                    .rrUnit = e.unit(1225, 1)});
             return Shown{{1226, out.shown(QTcFormulasResult::Bazett)},
                          {1227, out.shown(QTcFormulasResult::Fridericia)},
                          {1228, out.shown(QTcFormulasResult::Framingham)},
                          {1229, out.shown(QTcFormulasResult::Hodges)}};
         }},
        {"CMifflinStJeor",
         [](const Example& e) {
             return Shown{{1237, MifflinStJeor({.weight = e.text(1231),
                                                .weightUnit = e.unit(1232, 0),
                                                .height = e.text(1233),
                                                .heightUnit = e.unit(1234, 1),
                                                .age = e.text(1235),
                                                .sex = SexOfPick(e.pick(1236, -1)),
                                                .resultUnit = e.unit(1238, 2)})
                                     .shown()}};
         }},
        {"CPredictedBodyWeight",
         [](const Example& e) {
             // Result field 1246 is followed by 1248, since 1247 is the list for the result unit.
             // The height comes before the sex in the input although its box has the higher id.
             const FormulaResult out = PredictedBodyWeight({.height = e.text(1242),
                                                            .heightUnit = e.unit(1243, 0),
                                                            .sex = SexOfPick(e.pick(1241, -1)),
                                                            .weight = e.text(1244),
                                                            .weightUnit = e.unit(1245, 1),
                                                            .resultUnit = e.unit(1247, 2)});
             return Shown{{1246, out.shown(PredictedBodyWeightResult::Predicted)},
                          {1248, out.shown(PredictedBodyWeightResult::Tidal6)},
                          {1249, out.shown(PredictedBodyWeightResult::Tidal8)},
                          {1250, out.shown(PredictedBodyWeightResult::Adjusted)}};
         }},
        {"CAnionGapAlbumin",
         [](const Example& e) {
             // Only the albumin has a unit list; the three electrolytes are passed as bare texts.
             const FormulaResult out = AnionGapAlbumin({.sodium = e.text(1261),
                                                        .chloride = e.text(1262),
                                                        .bicarbonate = e.text(1263),
                                                        .albumin = e.text(1264),
                                                        .albuminUnit = e.unit(1265, 0)});
             return Shown{{1266, out.shown(AnionGapAlbuminResult::Gap)},
                          {1267, out.shown(AnionGapAlbuminResult::Corrected)},
                          {1268, out.shown(AnionGapAlbuminResult::Ratio)}};
         }},
        {"CFEUrea",
         [](const Example& e) {
             // Each box has its unit list at the next id, 1271 with 1272 and so on, and the four
             // slots follow the same order. The result unit has no list.
             return Shown{{1279, FEUrea({.plasmaUrea = e.text(1271),
                                         .plasmaUreaUnit = e.unit(1272, 0),
                                         .urineUrea = e.text(1273),
                                         .urineUreaUnit = e.unit(1274, 1),
                                         .plasmaCreatinine = e.text(1275),
                                         .plasmaCreatinineUnit = e.unit(1276, 2),
                                         .urineCreatinine = e.text(1277),
                                         .urineCreatinineUnit = e.unit(1278, 3)})
                                     .shown()}};
         }},
        {"CMeanArterialPressure",
         [](const Example& e) {
             // From here several forms number their controls from 2001, as the score forms do.
             // There is no clash, because an Example holds the steps of one row only.
             return Shown{{2005, MeanArterialPressure({.systolic = e.text(2001),
                                                       .systolicUnit = e.unit(2002, 0),
                                                       .diastolic = e.text(2003),
                                                       .diastolicUnit = e.unit(2004, 1),
                                                       .resultUnit = e.unit(2006, 2)})
                                     .shown()}};
         }},
        {"CKidneyFailureRisk",
         [](const Example& e) {
             // An untouched region list gives kfre::none and not entry 0, so that a forgotten step
             // is not taken for a real region.
             const FormulaResult out = KidneyFailureRisk({.age = e.text(2001),
                                                          .sex = SexOfPick(e.pick(2002, -1)),
                                                          .egfr = e.text(2003),
                                                          .acr = e.text(2004),
                                                          .acrUnit = e.unit(2005, 0),
                                                          .region = e.pick(2006, kfre::none)});
             return Shown{{2007, out.shown(KidneyFailureRiskResult::TwoYear)},
                          {2008, out.shown(KidneyFailureRiskResult::FiveYear)}};
         }},
        {"CEkfc",
         [](const Example& e) {
             return Shown{{2005, Ekfc({.age = e.text(2001),
                                       .sex = SexOfPick(e.pick(2002, -1)),
                                       .creatinine = e.text(2003),
                                       .creatinineUnit = e.unit(2004, 0)})
                                     .shown()}};
         }},
        {"CChildrenGfr",
         [](const Example& e) {
             // One set of inputs gives both estimates, and each has its own field, so a row can
             // check either or both.
             const FormulaResult out = ChildrenGfr({.age = e.text(2001),
                                                    .sex = SexOfPick(e.pick(2002, -1)),
                                                    .height = e.text(2003),
                                                    .heightUnit = e.unit(2004, 0),
                                                    .creatinine = e.text(2005),
                                                    .creatinineUnit = e.unit(2006, 1)});
             return Shown{{2007, out.shown(ChildrenGfrResult::Schwartz)},
                          {2008, out.shown(ChildrenGfrResult::U25)}};
         }},
        {"CFreeWaterDeficit",
         [](const Example& e) {
             // The target sodium opens on 140, while the infusate opens on infusate::none; an
             // example that expects a change per infusate therefore needs a step for list 2007.
             const FormulaResult out = FreeWaterDeficit({.weight = e.text(2001),
                                                         .weightUnit = e.unit(2002, 0),
                                                         .age = e.text(2003),
                                                         .sex = SexOfPick(e.pick(2004, -1)),
                                                         .sodium = e.text(2005),
                                                         .target = e.text(2006, QStringLiteral("140")),
                                                         .infusate = e.pick(2007, infusate::none)});
             return Shown{{2008, out.shown(FreeWaterDeficitResult::TotalBodyWater)},
                          {2009, out.shown(FreeWaterDeficitResult::Deficit)},
                          {2010, out.shown(FreeWaterDeficitResult::Change)}};
         }},
        {"CWinterFormula",
         [](const Example& e) {
             const FormulaResult out = WinterFormula({.bicarbonate = e.text(2001),
                                                      .paco2 = e.text(2002),
                                                      .paco2Unit = e.unit(2003, 0),
                                                      .resultUnit = e.unit(2005, 1)});
             // Field 2005 is absent here because it is the list of the result unit, placed between
             // the expected value and its range.
             return Shown{{2004, out.shown(WinterFormulaResult::Expected)},
                          {2006, out.shown(WinterFormulaResult::Range)},
                          {2007, out.shown(WinterFormulaResult::Measured)}};
         }},
        {"CPaO2FiO2",
         [](const Example& e) {
             // FiO2 has no opening value in this form, unlike the alveolar-arterial gradient,
             // where the box opens on 21; here the example has to type it.
             return Shown{
                 {1284,
                  PaO2FiO2Ratio({.pao2 = e.text(1281), .pao2Unit = e.unit(1282, 0), .fio2 = e.text(1283)})
                      .shown()}};
         }},
    };
    return all;
}

// The parameter is an index into kCalculators and not the row itself, which keeps the test name
// and the row tied to the same number.
class DeclaredExampleFormula : public ::testing::TestWithParam<int> {};

// Takes one catalogue row from its steps to the formula's texts and compares them with the texts
// the row promises.
TEST_P(DeclaredExampleFormula, FormulaGivesTheWorkedExample)
{
    const CalculatorDescriptor& row = kCalculators[GetParam()];
    const auto adapter = adapters().find(row.formClass);
    // ASSERT and not EXPECT, because the iterator is dereferenced next. A calculator added to the
    // catalogue fails here until it has an entry in adapters(), even if its example lists no
    // results.
    ASSERT_NE(adapter, adapters().end()) << row.formClass << ": add the formula's row to this table";
    const Shown shown = adapter->second(Example(row));
    // Driven by the expected results: a field that the adapter returns but the row does not name
    // goes unchecked. A row naming only 1137 passes whatever 1138 shows.
    for (const ExampleResult& result : row.example.results) {
        const auto field = shown.find(result.field);
        // A missing field ends the test for this row, as there is no text to compare. A wrong
        // text, checked with EXPECT below, lets the remaining fields be compared too.
        ASSERT_NE(field, shown.end()) << "field " << result.field;
        EXPECT_EQ(field->second, QString::fromUtf8(result.shown)) << "field " << result.field;
    }
}

// Range leaves out its upper end, so the indices run from 0 to kCalculatorRows - 1, one test per
// catalogue row, and new rows are covered without a change here.
INSTANTIATE_TEST_SUITE_P(Table, DeclaredExampleFormula, ::testing::Range(0, kCalculatorRows),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The name comes from the row's index, so a failing test points to
                             // its calculator and not just to a number.
                             return testsupport::calculatorTestName(info.param);
                         });

} // namespace
