// The modal sheet "Properties" of one catalogue entry: the grid page, the icon page and the
// background page, in that order.
#pragma once

#include "platform/ui/PropertySheet.h"
#include "properties/CPropertiesDlg.h"
#include "skins/CSelectYourBackground.h"
#include "skins/CSelectYourIcon.h"

class CPropertiesOfDlg : public platform::PropertySheet {
    Q_OBJECT
public:
    CPropertiesOfDlg(const QString& caption, QWidget* parent = nullptr, int startPage = 0);

    CPropertiesDlg& propertiesPage() { return m_propertiesPage; }
    CSelectYourIcon& iconPage() { return m_iconPage; }
    CSelectYourBackground& backgroundPage() { return m_backgroundPage; }

private:
    CSelectYourBackground m_backgroundPage;
    CSelectYourIcon m_iconPage;
    CPropertiesDlg m_propertiesPage;
};
