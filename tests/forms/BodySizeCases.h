// The worked values of the body size calculators, shared by the computation, widget and
// command-line tests so that all three prove the same numbers.
#pragma once

#include <QString>
#include <QStringList>
#include <ostream>
#include <string>

namespace bodysize {

enum Form { Bmi = 0, Bsa = 1, Ibw = 14 };

struct Case {
    const char* name;
    Form form;
    const char* weight; // BMI and BSA
    int weightUnit;     // 0 kg, 1 lb
    const char* height;
    int heightUnit; // 0 cm, 1 inchs, 2 feet
    int choice;     // BSA: equation 0 Dubois, 1 Haycock, 2 Mosteller; IBW: gender 0 male, 1 female
    int resultUnit; // IBW: 0 kg, 1 lb
    const char* expected;
    // What the form shows when it differs from the computation: a required input that is missing
    // empties the result.
    const char* formShows = nullptr;
};

inline const char* shownByForm(const Case& c)
{
    return c.formShows ? c.formShows : c.expected;
}

inline const Case kCases[] = {
    {"Bmi70kg175cm", Bmi, "70", 0, "175", 0, 0, 0, "22.9"},
    {"Bmi100kg160cm", Bmi, "100", 0, "160", 0, 0, 0, "39.1"},
    {"Bmi154lb69inchs", Bmi, "154", 1, "69", 1, 0, 0, "22.7"}, // 2.54 cm to the inch
    {"BsaDubois70kg175cm", Bsa, "70", 0, "175", 0, 0, 0, "1.85"},
    {"BsaHaycock70kg175cm", Bsa, "70", 0, "175", 0, 1, 0, "1.85"},
    {"BsaMosteller70kg175cm", Bsa, "70", 0, "175", 0, 2, 0, "1.84"},
    {"BsaDubois80kg180cm", Bsa, "80", 0, "180", 0, 0, 0, "2.00"},
    {"BsaHaycock80kg180cm", Bsa, "80", 0, "180", 0, 1, 0, "2.01"},
    {"BsaMosteller80kg180cm", Bsa, "80", 0, "180", 0, 2, 0, "2.00"},
    {"IbwMale175cm", Ibw, "", 0, "175", 0, 0, 0, "68 "},
    {"IbwFemale175cm", Ibw, "", 0, "175", 0, 1, 0, "63 "},
    {"IbwMale175cmInLb", Ibw, "", 0, "175", 0, 0, 1, "150 "},
    {"IbwMale160cm", Ibw, "", 0, "160", 0, 0, 0, "57 "},
    {"IbwFemale160cm", Ibw, "", 0, "160", 0, 1, 0, "54 "},
    {"IbwMale70inchs", Ibw, "", 0, "70", 1, 0, 0, "70 "},
    {"IbwMaleEmptyHeight", Ibw, "", 0, "", 0, 0, 0, "-59 ", ""},
    {"IbwFemaleEmptyHeight", Ibw, "", 0, "", 0, 1, 0, "-50 ", ""},
};

// The field that shows the result.
inline int resultItem(Form form)
{
    return form == Bmi ? 1110 : form == Bsa ? 1034 : 1133;
}

// The case as steps of the command-line tool (and of the widget tests).
inline QStringList steps(const Case& c)
{
    const auto set = [](int item, const QString& value) {
        return QStringLiteral("%1=%2").arg(item).arg(value);
    };
    const auto pick = [](int item, int entry) { return QStringLiteral("%1=#%2").arg(item).arg(entry); };
    if (c.form == Ibw)
        return {set(1089, QString::fromLatin1(c.height)), pick(1095, c.heightUnit), pick(1092, c.choice),
                pick(1094, c.resultUnit), QStringLiteral("calculate")};
    QStringList s{set(1010, QString::fromLatin1(c.weight)), pick(1011, c.weightUnit),
                  set(1012, QString::fromLatin1(c.height)), pick(1013, c.heightUnit)};
    if (c.form == Bsa)
        s << pick(1026, c.choice);
    s << QStringLiteral("calculate");
    return s;
}

inline std::string caseName(const Case& c)
{
    return c.name;
}

inline void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace bodysize
