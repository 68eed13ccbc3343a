#include "properties/CPropertiesOfDlg.h"

CPropertiesOfDlg::CPropertiesOfDlg(const QString& caption, QWidget* parent, int startPage)
    : PropertySheet(caption, parent, startPage)
{
    AddPage(&m_propertiesPage);
    AddPage(&m_iconPage);
    AddPage(&m_backgroundPage);
}
