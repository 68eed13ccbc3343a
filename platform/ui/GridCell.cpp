#include "platform/ui/GridCell.h"

namespace platform {

namespace {

CObject* makeCell()
{
    return new CGridCell;
}

CObject* makeComboCell()
{
    return new CGridCellCombo;
}

} // namespace

const RuntimeClass CGridCellBase::classCGridCellBase{"CGridCellBase", 0xFFFF, &CObject::classCObject,
                                                     nullptr};
const RuntimeClass CGridCell::classCGridCell{"CGridCell", 0xFFFF, &CGridCellBase::classCGridCellBase,
                                             &makeCell};
const RuntimeClass CGridCellCombo::classCGridCellCombo{"CGridCellCombo", 0xFFFF, &CGridCell::classCGridCell,
                                                       &makeComboCell};

namespace {
const RuntimeClassRegistration registerBase(&CGridCellBase::classCGridCellBase);
const RuntimeClassRegistration registerCell(&CGridCell::classCGridCell);
const RuntimeClassRegistration registerCombo(&CGridCellCombo::classCGridCellCombo);
} // namespace

const RuntimeClass* CGridCellBase::GetRuntimeClass() const
{
    return &classCGridCellBase;
}

void CGridCellBase::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    updateFlags();
}

void CGridCellBase::SetFixed(bool fixed)
{
    m_fixed = fixed;
    updateFlags();
}

void CGridCellBase::copyStateFrom(const CGridCellBase& other)
{
    setText(other.text());
    m_readOnly = other.m_readOnly;
    m_fixed = other.m_fixed;
    updateFlags();
}

void CGridCellBase::updateFlags()
{
    Qt::ItemFlags f = Qt::ItemIsEnabled;
    if (!m_fixed) {
        f |= Qt::ItemIsSelectable;
        if (!m_readOnly)
            f |= Qt::ItemIsEditable;
    }
    setFlags(f);
}

const RuntimeClass* CGridCell::GetRuntimeClass() const
{
    return &classCGridCell;
}

QTableWidgetItem* CGridCell::clone() const
{
    auto* copy = new CGridCell;
    copy->copyStateFrom(*this);
    return copy;
}

const RuntimeClass* CGridCellCombo::GetRuntimeClass() const
{
    return &classCGridCellCombo;
}

QTableWidgetItem* CGridCellCombo::clone() const
{
    auto* copy = new CGridCellCombo;
    copy->copyStateFrom(*this);
    copy->m_options = m_options;
    return copy;
}

} // namespace platform
