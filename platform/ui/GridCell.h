// Cells of the grid control: a plain text cell and a cell edited through a drop-down list of options.
#pragma once

#include "platform/core/RuntimeClass.h"

#include <QStringList>
#include <QTableWidgetItem>

namespace platform {

// What every cell offers the grid. A cell is a table item, so the grid keeps it as Qt keeps items;
// its run-time class lets the grid make a cell of a given kind by class.
class CGridCellBase : public QTableWidgetItem, public CObject {
public:
    static constexpr int kItemType = QTableWidgetItem::UserType + 0x47;

    const RuntimeClass* GetRuntimeClass() const override;
    static const RuntimeClass classCGridCellBase;

    QString GetText() const { return text(); }
    void SetText(const QString& text) { setText(text); }

    // A read-only cell shows its text but never opens an editor.
    bool IsReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);

    // Fixed cells are headers: drawn as such, never selected or edited. The grid sets this.
    bool IsFixed() const { return m_fixed; }
    void SetFixed(bool fixed);

protected:
    explicit CGridCellBase(int type = kItemType)
        : QTableWidgetItem(type)
    {
        updateFlags();
    }
    void copyStateFrom(const CGridCellBase& other);

private:
    void updateFlags();

    bool m_readOnly = false;
    bool m_fixed = false;
};

class CGridCell : public CGridCellBase {
public:
    CGridCell() = default;

    const RuntimeClass* GetRuntimeClass() const override;
    static const RuntimeClass classCGridCell;

    QTableWidgetItem* clone() const override;
};

// Edited with an editable drop-down list: the user picks an option or types any text.
class CGridCellCombo : public CGridCell {
public:
    CGridCellCombo() = default;

    const RuntimeClass* GetRuntimeClass() const override;
    static const RuntimeClass classCGridCellCombo;

    QTableWidgetItem* clone() const override;

    void SetOptions(const QStringList& options) { m_options = options; }
    const QStringList& GetOptions() const { return m_options; }

private:
    QStringList m_options;
};

} // namespace platform
