#include "formulas/Sex.h"

QStringList SexListEntries()
{
    return {SexName(Sex::Male), SexName(Sex::Female)};
}

Sex SexOfPick(int position)
{
    switch (position) {
    case 0:
        return Sex::Male;
    case 1:
        return Sex::Female;
    default:
        return Sex::None;
    }
}

QString SexName(Sex sex)
{
    switch (sex) {
    case Sex::Male:
        return QStringLiteral("Male");
    case Sex::Female:
        return QStringLiteral("Female");
    case Sex::None:
        break;
    }
    return {};
}

Sex SexOfName(const QString& name)
{
    for (const Sex sex : {Sex::Male, Sex::Female}) {
        if (name == SexName(sex))
            return sex;
    }
    return Sex::None;
}
