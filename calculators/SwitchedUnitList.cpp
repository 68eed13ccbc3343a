#include "calculators/SwitchedUnitList.h"

#include "quantities/Result.h"

#include <QComboBox>

QString SelectedUnitName(const Result& record)
{
    const int unit = record.selectedUnit;
    return unit >= 0 && unit < int(record.unitNames.size()) ? record.unitNames[std::size_t(unit)] : QString();
}

void RefillUnitList(QComboBox& list, const Result& record)
{
    list.clear();
    for (const QString& name : record.unitNames)
        if (!name.isEmpty())
            list.addItem(name);
    const int unit = record.selectedUnit;
    list.setCurrentIndex(unit >= 0 && unit < list.count() ? unit : -1);
}
