// The calculators that have a table path, each beside the form it stands for: the same labels,
// records, ranges and results as the form's declaration, and its Calculate against a sheet.
#include "table/TablePath.h"

#include "formulas/BMIDlg.h"
#include "formulas/CCkdEpi2021.h"
#include "quantities/Result.h"

#include <map>

namespace table {

namespace {

Path bodyMassIndex()
{
    return {
        .id = 0,
        .inputs = {{QStringLiteral("Weight"), std::make_shared<WeightResult>(), &plausible::kWeight, {0}, true},
                   {QStringLiteral("Height"), std::make_shared<HeightResult>(), &plausible::kHeight, {0}, true}},
        .choices = {},
        .results = {{QStringLiteral("BMI"), QStringLiteral("kg/m2"), &BmiCategory}},
        .calculate =
            [](Sheet& s) { s.show(0, BodyMassIndex(s.text(0), s.unit(0), s.text(1), s.unit(1))); },
    };
}

Path ckdEpi2021()
{
    return {
        .id = 23,
        .inputs = {{QStringLiteral("Age"), nullptr, &plausible::kAdultAge, {0, 1}, true},
                   {QStringLiteral("Creatinine"), std::make_shared<PlasmaCreatinineResult>(),
                    &plausible::kSerumCreatinine, {0, 1}, true},
                   {QStringLiteral("Albumin/creatinine ratio"), std::make_shared<AlbuminCreatinineRatioResult>(),
                    &plausible::kAlbuminCreatinineRatio, {1}, false}},
        .choices = {{QStringLiteral("Sex"), {QStringLiteral("Male"), QStringLiteral("Female")}}},
        .results = {{QStringLiteral("eGFR"), QStringLiteral("ml/min/1.73m2"), &GfrCategory},
                    {QStringLiteral("KDIGO"), QString()}},
        .calculate =
            [](Sheet& s) {
                s.show(0, CkdEpi2021({.age = s.text(0),
                                      .sex = s.pickedSex(0),
                                      .creatinine = s.text(1),
                                      .creatinineUnit = s.unit(1)}));
                // The risk follows the eGFR as shown, as the form's grid does.
                s.show(1, KdigoPlaceOf(s.shown(0), s.text(2), s.unit(2)).text);
            },
    };
}

const std::map<int, Path>& paths()
{
    static const std::map<int, Path> all = [] {
        std::map<int, Path> m;
        for (Path p : {bodyMassIndex(), ckdEpi2021()})
            m.emplace(p.id, Prepared(std::move(p)));
        return m;
    }();
    return all;
}

} // namespace

const Path* FindPath(int id)
{
    const auto found = paths().find(id);
    return found == paths().end() ? nullptr : &found->second;
}

} // namespace table
